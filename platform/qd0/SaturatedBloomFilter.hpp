#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "platform/qd0/Hash.hpp"

namespace qd::zero {

/// Knows for certain that a UUID is absent, and only guesses that one is present. A counter that has filled up stays
/// full, so no removal can make a present UUID seem absent.
class SaturatedBloomFilter {
public:
    void add(const boost::uuids::uuid& id) noexcept {
        for (const std::size_t slot : slotsOf(id)) {
            if (m_counters[slot] != kFull) ++m_counters[slot];
        }
    }

    /// The UUID must have been added.
    void remove(const boost::uuids::uuid& id) noexcept {
        for (const std::size_t slot : slotsOf(id)) {
            if (m_counters[slot] != kFull) --m_counters[slot];
        }
    }

    bool contains(const boost::uuids::uuid& id) const noexcept {
        return std::ranges::all_of(slotsOf(id), [this](std::size_t slot) { return m_counters[slot] != 0; });
    }

private:
    static constexpr std::size_t kSlots = 4096;
    static constexpr std::uint8_t kFull = std::numeric_limits<std::uint8_t>::max();

    static std::array<std::size_t, 2> slotsOf(const boost::uuids::uuid& id) noexcept {
        const std::uint64_t hash = services::hashers::QD0Hasher<boost::uuids::uuid>{}(id);
        return {(hash >> 32) % kSlots, (hash >> 48) % kSlots};
    }

    std::array<std::uint8_t, kSlots> m_counters{};
};

}  // namespace qd::zero
