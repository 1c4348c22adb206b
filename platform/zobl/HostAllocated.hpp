#pragma once

#include <cstdlib>

#include "platform/corvane/BadAlloc.hpp"

/// Releases what was allocated with `calloc` for the host.
inline void rkFree(void* memory) noexcept { std::free(memory); }

namespace zobl {

/// The base of the descriptions that the host owns: they live in zero-filled memory from `calloc`.
class HostAllocated {
public:
    HostAllocated() = default;
    HostAllocated(const HostAllocated&) = delete;
    HostAllocated& operator=(const HostAllocated&) = delete;
    virtual ~HostAllocated() = default;

    static void* operator new(std::size_t size) {
        void* memory = std::calloc(size, 1);
        if (memory == nullptr) throw corvane::core::except::bad_alloc();
        return memory;
    }
    static void operator delete(void* memory) noexcept { rkFree(memory); }
};

}  // namespace zobl
