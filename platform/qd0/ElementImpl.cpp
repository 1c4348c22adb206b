/*
 * Makes random UUIDs and frees an element with its last reference. Each thread seeds its own
 * generator on first use, so making a UUID needs no locking.
 */
#include "platform/qd0/ElementImpl.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <random>

namespace qd::zero {
namespace {

std::mt19937_64 seededEngine() {
    std::random_device device;
    std::array<std::random_device::result_type, 8> entropy{};
    std::ranges::generate(entropy, std::ref(device));
    std::seed_seq seed(entropy.begin(), entropy.end());
    return std::mt19937_64(seed);
}

}  // namespace

void (*ElementImpl::m_callback)(ElementImpl&, AbstractOwnedCollection&) = nullptr;

boost::uuids::uuid ElementImpl::generateNewUuid() {
    thread_local std::mt19937_64 engine = seededEngine();
    auto id = std::bit_cast<boost::uuids::uuid>(std::array{engine(), engine()});
    // For example, 0xB7 becomes 0x47 here, and 0x3C becomes 0xBC in the next step.
    id.data[6] = static_cast<std::uint8_t>((id.data[6] & 0x0F) | 0x40);  // version
    id.data[8] = static_cast<std::uint8_t>((id.data[8] & 0x3F) | 0x80);  // variant
    return id;
}

void ElementImpl::removeRef() const noexcept {
    // fetch_sub returns the count before the decrement, so 1 means that this was the last
    // reference.
    if (m_references.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

}  // namespace qd::zero
