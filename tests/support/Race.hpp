#pragma once

#include <cstddef>
#include <latch>
#include <thread>
#include <vector>

namespace test {

inline constexpr std::size_t kRacers = 8;

/// Runs `work(number)` on several threads that start together, and waits for them.
template <class Work>
void race(const Work& work) {
    std::latch start(kRacers);
    std::vector<std::jthread> threads;
    threads.reserve(kRacers);
    for (std::size_t number = 0; number != kRacers; ++number) {
        threads.emplace_back([&, number] {
            start.arrive_and_wait();
            work(number);
        });
    }
}

}  // namespace test
