/*
 * Stores enumeration values in a vector and edits them one at a time, by iterator for typed
 * callers and by `Value` and index for generic ones. The indexed side is a `SequenceInterface`
 * that the sequence owns; it checks the index, converts the value and calls back into the
 * sequence. Edits run inside `edit` and record undos that work by index, so these must run in the
 * reverse order of the edits.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "collections/PrimitiveCollection.hpp"

namespace qd::zero {
namespace internal {

/// A position in a `PrimitiveSequence<E>`. Positions that cannot write are the ones that its edits take.
template <Enumeration E, bool Writes>
using SequenceIteratorPrimitive =
    std::conditional_t<Writes, typename std::vector<E>::iterator, typename std::vector<E>::const_iterator>;

}  // namespace internal

/// Enumeration values in order. A unique sequence ignores a value that it holds already.
template <Enumeration E>
class PrimitiveSequence final : public PrimitiveCollection<E, std::vector<E>> {
public:
    using const_iterator = internal::SequenceIteratorPrimitive<E, false>;
    class SequenceInterface;

    PrimitiveSequence(ModelElement::Impl* owner, meta::Property property, bool unique)
        : PrimitiveCollection<E, std::vector<E>>(owner, std::move(property)),
          m_interface(std::make_unique<SequenceInterface>(*this)),
          m_unique(unique) {}

    bool isUnique() const noexcept { return m_unique; }
    const_iterator begin() const noexcept { return m_values.begin(); }
    const_iterator end() const noexcept { return m_values.end(); }

    void push_back(E value) { insert(end(), value); }

    /// Returns where the value is now.
    const_iterator insert(const_iterator position, E value) {
        // A refused value starts no edit; the caller gets the position of the one already held,
        // which may differ from `position`.
        if (refuses(value)) return find(value);
        // Insertion can reallocate the vector and invalidate `position`, so the undo and the
        // result use the index. Inserting at 1 among 3 values makes 4, and the undo erases at 1.
        const auto index = position - begin();
        this->edit([&] {
            m_values.insert(position, value);
            this->recordUndo([this, index] { m_values.erase(begin() + index); });
        });
        return begin() + index;
    }

    void erase(const_iterator position) {
        this->edit([&] {
            // Index and value are captured before the erasure, since `position` is invalid after
            // it.
            const auto undo = [this, index = position - begin(), old = *position] {
                m_values.insert(begin() + index, old);
            };
            m_values.erase(position);
            this->recordUndo(undo);
        });
    }

    void genericAdd(const Value& value) override { push_back(value.getValue<E>()); }

    void genericRemove(const Value& value) override {
        // Takes out the first match only; a sequence that is not unique may still hold the value.
        const auto position = find(value.getValue<E>());
        if (position != end()) erase(position);
    }

    // The sequence owns the interface, so the pointer must not outlive it.
    GenericPrimitiveInterface* getGenericInterface() const override { return m_interface.get(); }
    AbstractPrimitiveCollection::Kind getKind() const override { return AbstractPrimitiveCollection::Kind::SEQUENCE; }

private:
    using PrimitiveCollection<E, std::vector<E>>::m_values;

    const_iterator find(E value) const noexcept { return std::find(begin(), end(), value); }
    bool refuses(E value) const noexcept { return m_unique && find(value) != end(); }

    void replace(std::size_t index, E value) {
        // In a unique sequence this also covers a value that is already at `index`, so nothing is
        // edited then.
        if (refuses(value)) return;
        this->edit([&] {
            // The exchange writes the new value while the closure is being built and hands it the
            // old one.
            this->recordUndo([this, index, old = std::exchange(m_values[index], value)] { m_values[index] = old; });
        });
    }

    std::unique_ptr<SequenceInterface> m_interface;
    bool m_unique;
};

template <Enumeration E>
class PrimitiveSequence<E>::SequenceInterface final : public GenericPrimitiveSequenceInterface {
public:
    explicit SequenceInterface(PrimitiveSequence& sequence) noexcept : m_sequence(sequence) {}

    Value genericAt(std::size_t position) const override {
        return Value::createPrimitiveValue(m_sequence.getCollectionProperty(), *at(position, m_sequence.size()));
    }

    void genericInsert(const Value& value, std::size_t position) override {
        const E inserted = value.getValue<E>();
        // The limit is one more than the size because inserting at the end is allowed: with 3
        // values, position 3 appends.
        m_sequence.insert(at(position, m_sequence.size() + 1), inserted);
    }

    void genericReplace(const Value& value, std::size_t position) override {
        const E replacement = value.getValue<E>();
        // `replace` indexes the vector unchecked, so the position is tested here first.
        checkIndex(position, m_sequence.size());
        m_sequence.replace(position, replacement);
    }

    void genericRemoveAt(std::size_t position) override { m_sequence.erase(at(position, m_sequence.size())); }

    std::int32_t genericIndexOf(const Value& value) const override {
        const auto position = m_sequence.find(value.getValue<E>());
        return position == m_sequence.end() ? -1 : static_cast<std::int32_t>(position - m_sequence.begin());
    }

private:
    const_iterator at(std::size_t position, std::size_t limit) const {
        checkIndex(position, limit);
        return m_sequence.begin() + static_cast<std::ptrdiff_t>(position);
    }

    PrimitiveSequence& m_sequence;
};

}  // namespace qd::zero
