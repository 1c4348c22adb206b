#pragma once

#include <cstddef>

// A program that links FailingAllocator.cpp has its `operator new` replaced by one that counts, and fails on demand.
namespace test {

/// For as long as it lives, every allocation after the first `allowed` ones throws `std::bad_alloc`.
class OutOfMemory {
public:
    explicit OutOfMemory(long allowed) noexcept;
    OutOfMemory(const OutOfMemory&) = delete;
    OutOfMemory& operator=(const OutOfMemory&) = delete;
    ~OutOfMemory();
};

/// How many blocks have been allocated and not freed.
long liveAllocations() noexcept;

}  // namespace test
