// The entries of an ElementSequence: finding them, changing them without upkeep, and resolving proxies among them.
#pragma once

#include <algorithm>
#include <utility>

#include "collections/ElementSequence.hpp"

namespace qd::zero {

template <class T>
ElementSequence<T>::ElementSequence(ModelElement::Impl* owner, bool unique, meta::Property property,
                                    meta::Property opposite)
    : TypedReferenceCollection<T, std::vector<T>>(owner, std::move(property), std::move(opposite)), m_unique(unique) {
    this->setGenericInterface(std::make_unique<GenericSequence>(*this));
}

template <class T>
void ElementSequence<T>::attachFilter(std::unique_ptr<SaturatedBloomFilter> filter) noexcept {
    for (const T& entry : m_values) filter->add(entry->getUuid());
    m_filter = std::move(filter);
}

template <class T>
std::vector<ModelElement> ElementSequence<T>::getAllValues() const {
    std::vector<ModelElement> elements;
    elements.reserve(m_values.size());
    for (const T& entry : *this) {
        if (!entry->isProxy()) elements.push_back(entry);
    }
    return elements;
}

template <class T>
void ElementSequence<T>::basicAdd(const ModelElement& element) {
    this->edit([&] { insertEntry(m_values.size(), T(element)); });
}

template <class T>
void ElementSequence<T>::basicRemove(const ModelElement& element) {
    const std::size_t index = findStored(element);
    if (index != kAbsent) this->edit([&] { eraseEntry(index); });
}

template <class T>
void ElementSequence<T>::basicReplaceByProxy(const ModelElement& element, const ModelElement& proxy) {
    const std::size_t index = findStored(element);
    if (index != kAbsent) this->edit([&] { replaceEntry(index, T(proxy)); });
}

template <class T>
bool ElementSequence<T>::basicContainsProxyTo(const ModelElement& element) {
    if (m_proxyCount == 0 || this->getOwner() == nullptr) return false;
    if (!isAcceptable(element, T::metaClass()) || element->isProxy()) return false;
    const std::size_t index =
        findIf([&](const T& entry) { return entry->isProxy() && this->peekResolveProxy(entry) == element; });
    if (index != kAbsent) replaceEntry(index, T(element));
    return index != kAbsent;
}

template <class T>
void ElementSequence<T>::replaceProxy(const ModelElement& element, std::size_t index) {
    checkIndex(index, m_values.size());
    auto transaction = this->beginTransaction();
    replaceEntry(index, T(element));
    this->linkElement(*m_values[index]);
    transaction.commit({});
}

template <class T>
void ElementSequence<T>::resolveProxyAt(T* slot) const {
    const ModelElement element = this->resolveProxy(*slot);
    if (!isAcceptable(element, T::metaClass()) || element->isProxy()) return;
    if (this->isComposite() || this->refersBack(element)) replaceEntry(indexOf(slot), T(element));
}

template <class T>
void ElementSequence<T>::resolveProxies(bool localOnly) const {
    for (std::size_t index = 0; m_proxyCount != 0 && index < m_values.size(); ++index) {
        const auto id = m_values[index]->getProxyId();
        if (id && !(localOnly && id->model)) resolveProxyAt(&m_values[index]);
    }
}

template <class T>
template <class Predicate>
std::size_t ElementSequence<T>::findIf(const Predicate& matches) const {
    const auto entry = std::ranges::find_if(m_values, matches);
    return entry == m_values.end() ? kAbsent : indexOf(&*entry);
}

template <class T>
std::size_t ElementSequence<T>::findStored(const ModelElement& element) const {
    if (element.isEmpty()) return kAbsent;
    if (this->getOwner() != nullptr && element->entryCount(this->isComposite()).isZero()) return kAbsent;
    return findIf([&](const T& entry) { return entry == element; });
}

/// The entry that denotes the same element as `element`, where at least one of the two is a proxy.
template <class T>
std::size_t ElementSequence<T>::findThroughProxy(const T& element) const {
    if (m_proxyCount == 0 && !element->isProxy()) return kAbsent;
    const ModelElement target = this->peekResolveProxy(element);
    return findIf([&](const T& entry) {
        if (!entry->isProxy()) return element->isProxy() && entry == target;
        return entry->getProxyId() == element->getProxyId() || this->peekResolveProxy(entry) == target;
    });
}

/// The entry that keeps a unique sequence from taking `element`.
template <class T>
std::size_t ElementSequence<T>::findDuplicate(const T& element) const {
    if (!m_unique) return kAbsent;
    const std::size_t index = findStored(element);
    return index != kAbsent ? index : findThroughProxy(element);
}

template <class T>
void ElementSequence<T>::insertEntry(std::size_t index, T entry) {
    putIn(index, std::move(entry));
    this->recordUndo([this, index] { takeOut(index); });
}

template <class T>
void ElementSequence<T>::eraseEntry(std::size_t index) {
    // The vector keeps its capacity, so the undo does not allocate.
    this->recordUndo([this, index, old = takeOut(index)]() mutable { putIn(index, std::move(old)); });
}

template <class T>
void ElementSequence<T>::replaceEntry(std::size_t index, T entry) const {
    this->recordUndo([this, index, old = swapIn(index, std::move(entry))]() mutable { swapIn(index, std::move(old)); });
}

template <class T>
void ElementSequence<T>::putIn(std::size_t index, T entry) {
    count(*m_values.insert(m_values.begin() + static_cast<std::ptrdiff_t>(index), std::move(entry)));
}

template <class T>
T ElementSequence<T>::takeOut(std::size_t index) noexcept {
    T entry = std::move(m_values[index]);
    ElementHandle::closeGap(m_values.data() + index, m_values.data() + m_values.size());
    m_values.pop_back();
    discount(entry);
    return entry;
}

template <class T>
T ElementSequence<T>::swapIn(std::size_t index, T entry) const noexcept {
    discount(m_values[index]);
    count(entry);
    return std::exchange(m_values[index], std::move(entry));
}

template <class T>
void ElementSequence<T>::count(const T& entry) const noexcept {
    if (entry->isProxy()) ++m_proxyCount;
    if (this->getOwner() != nullptr) entry->entryCount(this->isComposite()).increment();
    if (m_filter) m_filter->add(entry->getUuid());
}

template <class T>
void ElementSequence<T>::discount(const T& entry) const noexcept {
    if (entry->isProxy()) --m_proxyCount;
    if (this->getOwner() != nullptr) entry->entryCount(this->isComposite()).decrement();
    if (m_filter) m_filter->remove(entry->getUuid());
}

template <class T>
void ElementSequence<T>::swapValues(std::vector<T>& values) noexcept {
    for (const T& entry : m_values) discount(entry);
    m_values.swap(values);
    for (const T& entry : m_values) count(entry);
}

}  // namespace qd::zero
