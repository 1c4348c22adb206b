/*
 * Finds elements by UUID in one flat table with linear probing. An element sits at the home slot
 * of its hash or in the run of taken slots after it, so a search ends at the first empty slot.
 * Growing in time keeps such a slot, and erasing closes gaps.
 */
#include "platform/qd0/ElementIndex.hpp"

#include <algorithm>
#include <bit>
#include <utility>

#include "platform/qd0/Hash.hpp"

namespace qd::zero {
namespace {

constexpr services::hashers::QD0Hasher<boost::uuids::uuid> hashOf;

}  // namespace

ElementImpl* ElementIndex::find(const boost::uuids::uuid& id) const noexcept {
    if (m_slots.empty()) return nullptr;
    const std::uint64_t hash = hashOf(id);
    for (std::size_t position = home(hash);; position = next(position)) {
        const Slot& slot = m_slots[position];
        if (slot.element == nullptr || (slot.hash == hash && slot.element->getUuid() == id)) return slot.element;
    }
}

void ElementIndex::insert(ElementImpl& element) {
    // Of 64 slots, the 52nd element still fits (255 < 256) and the 53rd doubles the table first.
    if (5 * m_size >= 4 * m_slots.size()) grow();
    place({hashOf(element.getUuid()), &element});
    ++m_size;
}

void ElementIndex::erase(const ElementImpl& element) noexcept {
    std::size_t gap = home(hashOf(element.getUuid()));
    while (m_slots[gap].element != &element) gap = next(gap);

    // Move up each follower whose way from its home leads across the gap.
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t position = next(gap); m_slots[position].element != nullptr; position = next(position)) {
        // Say the gap is 5 and the follower is at 7. With home 4 its distance 3 is at least 2, so
        // it moves; with home 6 the distance is 1 and it stays. The mask keeps distances right
        // across the table's end.
        if (((position - home(m_slots[position].hash)) & mask) >= ((position - gap) & mask)) {
            m_slots[std::exchange(gap, position)] = m_slots[position];
        }
    }
    m_slots[gap] = {};
    --m_size;
}

std::vector<ElementIndex::Slot> ElementIndex::takeAll() noexcept {
    std::vector<Slot> slots = std::exchange(m_slots, {});
    m_size = 0;
    std::erase_if(slots, [](const Slot& slot) { return slot.element == nullptr; });
    std::ranges::sort(slots, {}, &Slot::element);
    return slots;
}

void ElementIndex::place(const Slot& slot) noexcept {
    std::size_t position = home(slot.hash);
    while (m_slots[position].element != nullptr) position = next(position);
    m_slots[position] = slot;
}

void ElementIndex::grow() {
    const std::size_t count = std::max<std::size_t>(64, 2 * m_slots.size());
    const std::vector<Slot> previous = std::exchange(m_slots, std::vector<Slot>(count));
    // With a 64-bit size, 64 slots give a shift of 58, which leaves 6 bits.
    m_shift = std::countl_zero(count - 1);
    for (const Slot& slot : previous) {
        if (slot.element != nullptr) place(slot);
    }
}

}  // namespace qd::zero
