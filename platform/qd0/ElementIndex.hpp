#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/qd0/ElementImpl.hpp"

namespace qd::zero {

/// The live elements of a model by UUID, in an open-addressed table. A slot has its element's hash, so growing and
/// erasing touch no element: in a large model each of those would be a cache miss.
///
/// It never shrinks, so putting back an erased element cannot fail.
class ElementIndex {
public:
    struct Slot {
        std::uint64_t hash = 0;
        ElementImpl* element = nullptr;
    };

    std::size_t size() const noexcept { return m_size; }

    /// The element with this UUID, or null.
    ElementImpl* find(const boost::uuids::uuid& id) const noexcept;

    /// The element's UUID must not be in the index.
    void insert(ElementImpl& element);

    /// The element must be in the index.
    void erase(const ElementImpl& element) noexcept;

    /// Calls `visit` with every element, in no particular order. The index must not change meanwhile.
    template <class Visit>
    void forEach(const Visit& visit) const {
        for (const Slot& slot : m_slots) {
            if (slot.element != nullptr) visit(*slot.element);
        }
    }

    /// Empties the index and returns its elements by address, the order in which they are fastest to visit and free.
    std::vector<Slot> takeAll() noexcept;

private:
    /// The top bits: they are the best mixed, and they keep the slots in order when the table doubles.
    std::size_t home(std::uint64_t hash) const noexcept { return hash >> m_shift; }
    std::size_t next(std::size_t position) const noexcept { return (position + 1) & (m_slots.size() - 1); }
    void place(const Slot& slot) noexcept;
    void grow();

    std::vector<Slot> m_slots;  ///< None, or a power of two of which at most four fifths are taken.
    std::size_t m_size = 0;
    int m_shift = 0;
};

}  // namespace qd::zero
