#pragma once

#include <cstdint>
#include <limits>

namespace qd::zero {

/// A count in one byte. Once full it stays full, so it may fail to be zero but is never zero wrongly.
class SaturatingCount {
public:
    bool isZero() const noexcept { return m_count == 0; }

    void increment() noexcept {
        if (m_count != kFull) ++m_count;
    }
    void decrement() noexcept {
        if (m_count != kFull) --m_count;
    }

private:
    static constexpr std::uint8_t kFull = std::numeric_limits<std::uint8_t>::max();

    std::uint8_t m_count = 0;
};

}  // namespace qd::zero
