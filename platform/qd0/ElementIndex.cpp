#include "platform/qd0/ElementIndex.hpp"

#include <algorithm>
#include <bit>
#include <utility>

#include "platform/qd0/Hash.hpp"

namespace qd::zero {

std::size_t ElementIndex::home(const boost::uuids::uuid& id) const noexcept {
    // The top bits: they are the best mixed, and they keep the elements in order when the table doubles.
    return services::hashers::QD0Hasher<boost::uuids::uuid>{}(id) >> m_shift;
}

ElementImpl* ElementIndex::find(const boost::uuids::uuid& id) const noexcept {
    if (m_slots.empty()) return nullptr;
    std::size_t slot = home(id);
    while (m_slots[slot] != nullptr && m_slots[slot]->getUuid() != id) slot = next(slot);
    return m_slots[slot];
}

void ElementIndex::insert(ElementImpl& element) {
    if (2 * m_size == m_slots.size()) grow();
    place(element);
    ++m_size;
}

void ElementIndex::erase(const ElementImpl& element) noexcept {
    std::size_t gap = home(element.getUuid());
    while (m_slots[gap] != &element) gap = next(gap);

    // Move up each follower whose way from its home leads across the gap.
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t slot = next(gap); m_slots[slot] != nullptr; slot = next(slot)) {
        if (((slot - home(m_slots[slot]->getUuid())) & mask) >= ((slot - gap) & mask)) {
            m_slots[std::exchange(gap, slot)] = m_slots[slot];
        }
    }
    m_slots[gap] = nullptr;
    --m_size;
}

void ElementIndex::place(ElementImpl& element) noexcept {
    std::size_t slot = home(element.getUuid());
    while (m_slots[slot] != nullptr) slot = next(slot);
    m_slots[slot] = &element;
}

void ElementIndex::grow() {
    const std::size_t slots = std::max<std::size_t>(64, 2 * m_slots.size());
    const std::vector<ElementImpl*> previous = std::exchange(m_slots, std::vector<ElementImpl*>(slots));
    m_shift = std::countl_zero(slots - 1);
    for (ElementImpl* element : previous) {
        if (element != nullptr) place(*element);
    }
}

}  // namespace qd::zero
