#pragma once

#include <compare>
#include <string_view>

namespace zobl {

namespace internal {
struct IdEmptyPolicy {};
}  // namespace internal

/// A name of which the process has one copy, for good, so that it compares as a pointer.
template <class Policy>
class ZOBInternedBase {
public:
    /// The null name.
    ZOBInternedBase() noexcept = default;
    explicit ZOBInternedBase(const char* internedText) noexcept : m_text(internedText) {}

    const char* c_str() const noexcept { return m_text != nullptr ? m_text : ""; }
    friend auto operator<=>(const ZOBInternedBase&, const ZOBInternedBase&) = default;

private:
    const char* m_text = nullptr;
};

using ZOBInterned = ZOBInternedBase<internal::IdEmptyPolicy>;

namespace internal {

/// The empty text gives the null name.
ZOBInterned makeInterned(std::string_view text);

}  // namespace internal
}  // namespace zobl
