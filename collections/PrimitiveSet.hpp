/*
 * Inserts and erases distinct enumeration values, each inside `edit` with its undo recorded there.
 * `genericAdd` and `genericRemove` unwrap a `Value` and take the same path.
 */
#pragma once

#include <set>
#include <utility>

#include "collections/PrimitiveCollection.hpp"

namespace qd::zero {

/// Distinct enumeration values in the set type `C`. Every edit is announced, even one that changes nothing.
template <Enumeration E, class C>
class PrimitiveSetBase : public PrimitiveCollection<E, C> {
public:
    void insert(E value) {
        this->edit([&] {
            // Only a real insertion gets an undo; otherwise undoing a repeated insert would erase
            // a value that was there before.
            if (m_values.insert(value).second) this->recordUndo([this, value] { m_values.erase(value); });
        });
    }

    void erase(E value) {
        this->edit([&] {
            // `extract` takes the node out and the undo puts it back. For an absent value the node
            // is empty, and inserting that does nothing.
            this->recordUndo([this, entry = m_values.extract(value)]() mutable { m_values.insert(std::move(entry)); });
        });
    }

    void genericAdd(const Value& value) override { insert(value.getValue<E>()); }
    void genericRemove(const Value& value) override { erase(value.getValue<E>()); }
    AbstractPrimitiveCollection::Kind getKind() const override { return AbstractPrimitiveCollection::Kind::SET; }

protected:
    using PrimitiveCollection<E, C>::PrimitiveCollection;
    using PrimitiveCollection<E, C>::m_values;
};

/// Distinct enumeration values in ascending order.
template <Enumeration E>
class PrimitiveSet final : public PrimitiveSetBase<E, std::set<E>> {
public:
    PrimitiveSet(ModelElement::Impl* owner, meta::Property property)
        : PrimitiveSetBase<E, std::set<E>>(owner, std::move(property)) {}
};

}  // namespace qd::zero
