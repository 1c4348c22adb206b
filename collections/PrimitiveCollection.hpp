/*
 * Keeps the values in `m_values` and swaps the whole container when they are copied from another
 * collection or cleared. Both routes meet in `replaceValues`, which swaps inside `edit` and
 * records the undo.
 */
#pragma once

#include <utility>
#include <vector>

#include "platform/qd0/AbstractPrimitiveCollection.hpp"
#include "platform/qd0/meta/MetaRegistry.hpp"

namespace qd::zero {

/// The values of a many-valued property of the enumeration `E`, in the standard container `C`. They are not tested
/// against the literals.
template <Enumeration E, class C>
class PrimitiveCollection : public AbstractPrimitiveCollection {
public:
    const C& values() const noexcept { return m_values; }

    meta::Type getCollectionType() const override {
        return meta::MetaRegistry::getInstance()->getType(EnumTraits<E>::kQualifiedName);
    }

    bool empty() const override { return m_values.empty(); }
    std::size_t size() const override { return m_values.size(); }

    std::vector<Value> getAllValues() const override {
        const meta::Type type = getCollectionType();
        // If the registry gives no type, the list is empty even when values are stored.
        return type ? Value::createPrimitiveValues(type, m_values) : std::vector<Value>();
    }

    void copyContents(const AbstractOwnedCollection& source) override {
        // The cast is unchecked, so `source` must have the same `E` and `C`.
        replaceValues(static_cast<const PrimitiveCollection&>(source).m_values);
    }

    void clear() override { replaceValues({}); }

protected:
    using AbstractPrimitiveCollection::AbstractPrimitiveCollection;

    C m_values;

private:
    void replaceValues(C replacement) {
        edit([&] {
            m_values.swap(replacement);
            // After the swap `replacement` holds the old values, which move into the undo;
            // swapping again brings them back.
            recordUndo([this, old = std::move(replacement)]() mutable { m_values.swap(old); });
        });
    }
};

}  // namespace qd::zero
