#pragma once

#include <algorithm>

#include "collections/ElementSequence.hpp"

namespace qd::zero {

/// The view of a sequence for callers that do not know `T`. It tests classes and indexes, and the sequence does the
/// rest.
template <class T>
class ElementSequence<T>::GenericSequence final : public GenericSequenceInterface {
public:
    explicit GenericSequence(ElementSequence& sequence) noexcept : m_sequence(sequence) {}

    std::size_t size() const override { return m_sequence.size(); }

    void genericAdd(const ModelElement& element) override {
        if (checkAcceptable(element, T::metaClass())) m_sequence.add(T(element));
    }

    /// If a unique sequence holds the element elsewhere, it changes places with the one at `index`.
    void genericEnsureAt(const ModelElement& element, std::size_t index) override {
        if (!checkAcceptable(element, T::metaClass())) return;
        const T typed(element);
        checkIndex(index, m_sequence.findDuplicate(typed) == kAbsent ? size() + 1 : size());
        auto transaction = m_sequence.beginEdit();
        const ElementReference position = m_sequence.insert(m_sequence.at(index), typed);
        m_sequence.exchange(m_sequence.indexOf(position.m_slot), index);
        transaction.commit({});
    }

    void genericRemove(const ModelElement& element) override {
        if (!checkAcceptable(element, T::metaClass())) return;
        const auto position = std::find(m_sequence.begin(), m_sequence.end(), element);
        if (position != m_sequence.end()) m_sequence.erase(position);
    }

    void genericClear() override { m_sequence.erase(m_sequence.begin(), m_sequence.end()); }
    void basicClear() override { m_sequence.basicClear(); }

    bool genericContains(const ModelElement& element) const override {
        return isAcceptable(element, T::metaClass()) && m_sequence.contains(T(element));
    }

    ModelElement genericAt(std::size_t index) const override {
        return m_sequence.copyResolved(position(index, size()));
    }

    void genericInsert(const ModelElement& element, std::size_t index) override {
        if (checkAcceptable(element, T::metaClass())) m_sequence.insert(position(index, size() + 1), T(element));
    }

    void genericReplace(const ModelElement& element, std::size_t index) override {
        if (checkAcceptable(element, T::metaClass())) position(index, size()).assign(T(element));
    }

    void genericRemoveAt(std::size_t index) override { m_sequence.erase(position(index, size())); }

    std::int32_t genericIndexOf(const ModelElement& element) const override {
        const std::size_t index = isAcceptable(element, T::metaClass()) ? m_sequence.findStored(element) : kAbsent;
        return index == kAbsent ? -1 : static_cast<std::int32_t>(index);
    }

private:
    ElementReference position(std::size_t index, std::size_t limit) const {
        checkIndex(index, limit);
        return m_sequence.at(index);
    }

    ElementSequence& m_sequence;
};

}  // namespace qd::zero
