#pragma once

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "collections/TypedReferenceCollectionWithProxies.hpp"
#include "collections/WrapperInterface.hpp"

namespace qd::zero {

/// The elements of an unordered property, each at most once. Its edits keep the other end of the link in step, and
/// one that raises changes nothing.
template <class T>
class UnorderedElementSet final : public TypedReferenceCollectionWithProxies<T, std::unordered_set<T>> {
public:
    using const_iterator = typename std::unordered_set<T>::const_iterator;

    UnorderedElementSet(ModelElement::Impl* owner, meta::Property property, meta::Property opposite = {})
        : TypedReferenceCollectionWithProxies<T, std::unordered_set<T>>(owner, std::move(property),
                                                                        std::move(opposite)) {
        this->setGenericInterface(std::make_unique<WrapperInterface<UnorderedElementSet>>(*this));
    }

    const_iterator begin() const noexcept { return m_values.begin(); }
    const_iterator end() const noexcept { return m_values.end(); }
    const_iterator find(const T& element) const { return m_values.find(element); }

    /// The element's position, and whether it is new. An empty or dead element is ignored and a proxy is kept apart;
    /// both give the end. Raises what `checkCompatibleModel` raises.
    std::pair<const_iterator, bool> insert(const T& element) {
        if (!element) return {end(), false};
        this->checkCompatibleModel(element.get());
        if (element->isProxy()) this->addProxy(element);
        const Borrowed<T> inserted(element.get());  // `element` may be an entry of the collection that it now leaves.
        const bool isNew = !element->isProxy() && !basicContains(element);
        if (isNew) {
            this->edit([&] {
                insertResolved(element);
                this->linkElement(*element);
            });
        }
        return {find(inserted), isNew};
    }

    /// Returns the position after the erased one.
    const_iterator erase(const_iterator position) {
        const auto following = std::next(position);
        erase(position, following);
        return following;
    }

    void erase(const_iterator first, const_iterator last) {
        this->edit([&] {
            std::for_each(first, last, [this](const T& element) { this->unlinkElement(*element); });
            while (first != last) eraseEntry(first++);
        });
    }

    /// Erases all members, and drops the proxies too.
    void clear() {
        auto transaction = this->beginEdit();
        erase(begin(), end());
        this->clearProxies();
        transaction.commit({});
    }

    std::vector<ModelElement> getAllValues() const override { return {begin(), end()}; }
    bool basicContains(const ModelElement& element) const override { return find(T(element)) != end(); }

    void basicAdd(const ModelElement& element) override {
        this->edit([&] { insertResolved(element); });
    }

    void basicRemove(const ModelElement& element) override {
        this->edit([&] {
            const auto position = find(T(element));
            if (position != end()) eraseEntry(position);
        });
    }

    bool insertResolved(const ModelElement& element) override {
        const auto [position, inserted] = m_values.insert(T(element));
        if (inserted) this->recordUndo([this, member = *position] { m_values.erase(member); });
        return inserted;
    }

private:
    using TypedReferenceCollection<T, std::unordered_set<T>>::m_values;

    void eraseEntry(const_iterator position) {
        this->recordUndo([this, entry = m_values.extract(position)]() mutable { m_values.insert(std::move(entry)); });
    }
};

}  // namespace qd::zero
