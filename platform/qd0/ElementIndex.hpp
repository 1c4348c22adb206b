#pragma once

#include <cstddef>
#include <vector>

#include "platform/qd0/ElementImpl.hpp"

namespace qd::zero {

/// The live elements of a model by UUID: an open-addressed table of bare pointers, since each element has its key.
///
/// It never shrinks, so putting back an erased element cannot fail.
class ElementIndex {
public:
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
        for (ElementImpl* element : m_slots) {
            if (element != nullptr) visit(*element);
        }
    }

private:
    std::size_t home(const boost::uuids::uuid& id) const noexcept;
    std::size_t next(std::size_t slot) const noexcept { return (slot + 1) & (m_slots.size() - 1); }
    void place(ElementImpl& element) noexcept;
    void grow();

    std::vector<ElementImpl*> m_slots;  ///< None, or a power of two of which at most half are taken.
    std::size_t m_size = 0;
    int m_shift = 0;  ///< Turns a hash into a slot.
};

}  // namespace qd::zero
