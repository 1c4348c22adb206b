/*
 * Replaces the global allocation functions, so that the throwing and the nothrow form share one
 * count of live blocks and one budget. `OutOfMemory` sets the budget, and its destructor lifts it.
 */
#include "tests/support/FailingAllocator.hpp"

#include <cstdlib>
#include <new>

namespace {

constexpr long kUnlimited = -1;
long remaining = kUnlimited;
long live = 0;

}  // namespace

test::OutOfMemory::OutOfMemory(long allowed) noexcept { remaining = allowed; }

test::OutOfMemory::~OutOfMemory() { remaining = kUnlimited; }

long test::liveAllocations() noexcept { return live; }

void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    if (remaining == 0) return nullptr;
    if (remaining > 0) --remaining;
    ++live;
    // `std::malloc(0)` may return null, which would look like a failed allocation.
    return std::malloc(size != 0 ? size : 1);
}

void* operator new(std::size_t size) {
    void* memory = operator new(size, std::nothrow);
    if (memory == nullptr) throw std::bad_alloc();
    return memory;
}

void operator delete(void* memory) noexcept {
    if (memory != nullptr) --live;
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept { operator delete(memory); }
