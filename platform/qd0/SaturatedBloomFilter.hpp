#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/qd0/Hash.hpp"
#include "platform/qd0/SaturatingCount.hpp"

namespace qd::zero {

/// Knows for certain that a UUID is absent, and only guesses that one is present.
class SaturatedBloomFilter {
public:
    void add(const boost::uuids::uuid& id) noexcept {
        for (const std::size_t slot : slotsOf(id)) m_counters[slot].increment();
    }

    /// The UUID must have been added.
    void remove(const boost::uuids::uuid& id) noexcept {
        for (const std::size_t slot : slotsOf(id)) m_counters[slot].decrement();
    }

    bool contains(const boost::uuids::uuid& id) const noexcept {
        return std::ranges::none_of(slotsOf(id), [this](std::size_t slot) { return m_counters[slot].isZero(); });
    }

private:
    static constexpr std::size_t kSlots = 4096;

    static std::array<std::size_t, 2> slotsOf(const boost::uuids::uuid& id) noexcept {
        const std::uint64_t hash = services::hashers::QD0Hasher<boost::uuids::uuid>{}(id);
        return {(hash >> 32) % kSlots, (hash >> 48) % kSlots};
    }

    std::array<SaturatingCount, kSlots> m_counters;
};

}  // namespace qd::zero
