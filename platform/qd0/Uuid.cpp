/*
 * Converts UUIDs to and from their hyphenated text. Reading first checks the layout as a whole,
 * then takes the digits in pairs, and parseUuid() only turns its empty result into an exception.
 */
#include "platform/qd0/Uuid.hpp"

#include <algorithm>
#include <array>
#include <charconv>

#include <boost/uuid/uuid_io.hpp>

#include "platform/gw/Utf.hpp"
#include "platform/qd0/Messages.hpp"

namespace qd::zero {

std::u16string uuidToText(const boost::uuids::uuid& id) { return gw::i18n::utf8_to_ustring(to_string(id)); }

// Boost's readers will not do: one accepts braces and missing hyphens, the other turns a lack of memory into bad text.
boost::optional<boost::uuids::uuid> uuidFromText(std::u16string_view text) noexcept {
    constexpr std::u16string_view kShape = u"xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    const auto fits = [](char16_t shape, char16_t unit) { return shape == u'-' ? unit == u'-' : unit < 0x80; };
    // Also compares the lengths, so the indexing below stays inside the text. Letting only ASCII
    // through means that the casts to char lose nothing.
    if (!std::ranges::equal(kShape, text, fits)) return boost::none;

    boost::uuids::uuid id{};
    std::size_t next = 0;
    for (std::uint8_t& byte : id) {
        if (kShape[next] == u'-') ++next;
        const std::array digits{static_cast<char>(text[next]), static_cast<char>(text[next + 1])};
        const char* end = digits.data() + digits.size();
        // The shape check does not test for hex digits; this does. "7f" gives 127, while "4g"
        // stops after one character and is refused.
        if (std::from_chars(digits.data(), end, byte, 16).ptr != end) return boost::none;
        next += digits.size();
    }
    return id;
}

boost::uuids::uuid parseUuid(std::u16string_view text) {
    const auto id = uuidFromText(text);
    if (!id) reportException<qd0::messages::InvalidValue>();
    return *id;
}

}  // namespace qd::zero
