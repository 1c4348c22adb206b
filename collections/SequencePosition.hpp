#pragma once

#include <cstddef>
#include <type_traits>

#include <boost/stl_interfaces/iterator_interface.hpp>

namespace qd::zero {

/// A position in an `ElementSequence` (or a const one): its iterator, and a reference to the element there.
/// It is valid until the next insertion or erasure.
template <class Sequence, class T>
class SequencePosition
    : public boost::stl_interfaces::iterator_interface<SequencePosition<Sequence, T>, std::random_access_iterator_tag,
                                                       T, const T&, const T*> {
public:
    SequencePosition() noexcept = default;
    SequencePosition(Sequence* sequence, T* slot) noexcept : m_sequence(sequence), m_slot(slot) {}

    /// Resolves a proxy at the position if it can.
    const T& operator*() const { return m_sequence->derefResolved(*this); }

    SequencePosition& operator+=(std::ptrdiff_t distance) noexcept {
        m_slot += distance;
        return *this;
    }
    std::ptrdiff_t operator-(const SequencePosition& other) const noexcept { return m_slot - other.m_slot; }
    friend bool operator==(const SequencePosition& left, const SequencePosition& right) noexcept {
        return left.m_slot == right.m_slot;
    }

    operator SequencePosition<const Sequence, T>() const noexcept requires(!std::is_const_v<Sequence>) {
        return {m_sequence, m_slot};
    }

    /// Replaces the element at the position, unless it is `element` already. Raises `CannotAddNonExistentObject` for
    /// an empty or dead element, and `CannotAddSecondObject` for one that a unique sequence holds elsewhere.
    void assign(const T& element) const requires(!std::is_const_v<Sequence>) { m_sequence->assign(m_slot, element); }

private:
    friend std::remove_const_t<Sequence>;

    Sequence* m_sequence = nullptr;
    T* m_slot = nullptr;
};

}  // namespace qd::zero
