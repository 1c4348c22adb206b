// The edits of an ElementSequence that test their element and keep the other end of the link in step.
#pragma once

#include <algorithm>
#include <span>
#include <utility>

#include "collections/ElementSequence.hpp"

namespace qd::zero {

template <class T>
bool ElementSequence<T>::contains(const T& element) const {
    if (!element || element->isProxy()) return false;
    const meta::Property& opposite = this->getOpposite();
    if (this->getOwner() != nullptr && !opposite.isEmpty() && !opposite->isMany()) {
        // A child knows its container without reflection, which would build a value to say the same.
        if (this->isComposite()) {
            return element->container().get() == this->getOwner() &&
                   element->isContainedThrough(this->getCollectionProperty());
        }
        const Value end = element->getPropertyValue(opposite, ModelElement::Impl::ReflectionPrivateTag::PUBLIC_ACCESS);
        return end.getValue<ModelElement>().get() == this->getOwner();
    }
    return (!m_filter || m_filter->contains(element->getUuid())) && basicContains(element);
}

template <class T>
void ElementSequence<T>::add(const T& element) {
    if (!element) return;
    ModelElement::Impl& added = *element;  // The handle may be an entry that is about to move.
    this->checkCompatibleModel(&added);
    if (m_unique) {
        if (contains(element)) return;
        const std::size_t index = findThroughProxy(element);
        if (index != kAbsent) return claimProxyAt(index, element);
    }
    AbstractOwnedCollection::Operation operation(*this);
    basicAdd(element);
    this->linkElement(added);
    operation.commit();
}

template <class T>
auto ElementSequence<T>::insert(ElementReference position, const T& element) -> ElementReference {
    if (!element) return end();
    this->checkCompatibleModel(element.get());
    std::size_t index = findDuplicate(element);
    if (index != kAbsent) {
        claimProxyAt(index, element);
    } else {
        index = indexOf(position.m_slot);
        this->edit([&] {
            insertEntry(index, element);
            this->linkElement(*m_values[index]);
        });
    }
    return at(index);
}

/// A unique sequence that is offered the element behind one of its proxies takes it in that proxy's place.
template <class T>
void ElementSequence<T>::claimProxyAt(std::size_t index, const T& element) {
    if (m_values[index]->isProxy() && !element->isProxy()) this->edit([&] { replaceProxy(element, index); });
}

template <class T>
void ElementSequence<T>::assign(T* slot, const T& element) {
    const std::size_t index = indexOf(slot);
    if (resolvedAt(index) == element) return;
    if (!element) reportException<qd0::messages::CannotAddNonExistentObject>();
    if (m_unique) {
        const std::size_t alias = findThroughProxy(element);
        if (contains(element) || (alias != kAbsent && alias != index)) {
            reportException<qd0::messages::CannotAddSecondObject>();
        }
    }
    setAt(slot, element);
}

template <class T>
void ElementSequence<T>::setAt(T* position, const T& element) {
    const std::size_t index = indexOf(position);
    T replacement = element;  // The handle may be an entry of the sequence that the element is about to leave.
    this->checkCompatibleModel(replacement.get());
    this->edit([&] {
        if (resolvedAt(index) == replacement) return;
        this->linkElement(*replacement);
        if (!m_values[index]->isProxy()) unlinkRange(index, index + 1);
        replaceEntry(index, std::move(replacement));
    });
}

template <class T>
auto ElementSequence<T>::erase(ElementReference position) -> ElementReference {
    const std::size_t index = indexOf(position.m_slot);
    erase(position, position + 1);
    return at(index);
}

template <class T>
void ElementSequence<T>::erase(ElementReference first, ElementReference last) {
    const std::size_t from = indexOf(first.m_slot);
    const std::size_t to = indexOf(last.m_slot);
    this->edit([&] {
        unlinkRange(from, to);
        if (to - from == 1) return eraseEntry(from);
        // Move the range to the end, where dropping its entries shifts nothing.
        const auto rotateLeft = [this, from](std::size_t steps) {
            std::rotate(m_values.data() + from, m_values.data() + from + steps, m_values.data() + m_values.size());
        };
        rotateLeft(to - from);
        this->recordUndo([rotateLeft, followers = m_values.size() - to] { rotateLeft(followers); });
        for (std::size_t left = to - from; left != 0; --left) eraseEntry(m_values.size() - 1);
    });
}

/// An element with another entry outside the range stays linked.
template <class T>
void ElementSequence<T>::unlinkRange(std::size_t first, std::size_t last) {
    if (!this->needsUpkeep()) return;
    const std::span<const T> entries(m_values);
    for (std::size_t index = first; index != last; ++index) {
        const T& element = resolvedAt(index);
        const auto holds = [&](std::span<const T> part) { return std::ranges::find(part, element) != part.end(); };
        if (m_unique || !(holds(entries.first(first)) || holds(entries.subspan(last)))) this->unlinkElement(*element);
    }
}

template <class T>
void ElementSequence<T>::exchange(std::size_t left, std::size_t right) {
    this->edit([&] {
        const auto swap = [this, left, right] { std::swap(m_values[left], m_values[right]); };
        swap();
        this->recordUndo(swap);
    });
}

}  // namespace qd::zero
