#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <boost/uuid/uuid.hpp>

namespace qd::zero::services::hashers {

/// Folds `value` into `seed`. Spelled out because Boost's `hash_combine` differs from release to release.
constexpr std::uint64_t combine(std::uint64_t seed, std::uint64_t value) noexcept {
    constexpr std::uint64_t kMultiplier = 0xc6a4a7935bd1e995;
    value *= kMultiplier;
    value ^= value >> 47;
    value *= kMultiplier;
    return (seed ^ value) * kMultiplier + 0xe6546b64;
}

/// Folds a range of integers or enumeration values in order, each widened according to its sign. Empty gives 0.
template <class Range>
constexpr std::uint64_t combineRange(const Range& values) noexcept {
    std::uint64_t seed = 0;
    for (const auto value : values) seed = combine(seed, static_cast<std::uint64_t>(static_cast<std::int64_t>(value)));
    return seed;
}

template <class T, class Enable = void>
struct QD0Hasher;

template <>
struct QD0Hasher<boost::uuids::uuid, void> {
    std::uint64_t operator()(const boost::uuids::uuid& id) const noexcept {
        const auto [low, high] = std::bit_cast<std::array<std::uint64_t, 2>>(id);
        return combine(combine(0, low), high);
    }
};

template <>
struct QD0Hasher<boost::posix_time::ptime, void> {
    std::uint64_t operator()(const boost::posix_time::ptime& time) const noexcept {
        // A time stamp is its tick count, the special values included.
        return combine(0, std::bit_cast<std::uint64_t>(time));
    }
};

}  // namespace qd::zero::services::hashers
