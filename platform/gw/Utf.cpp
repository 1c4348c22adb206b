/*
 * Converts between UTF-8 and UTF-16 with one template that decodes and encodes a code point at a
 * time, and puts U+FFFD in place of malformed input instead of failing.
 */
#include "platform/gw/Utf.hpp"

#include <iterator>

#include <boost/locale/utf.hpp>

namespace gw::i18n {
namespace {

namespace utf = boost::locale::utf;

template <class To, class From>
std::basic_string<To> transcode(std::basic_string_view<From> text) {
    constexpr utf::code_point kReplacement = 0xFFFD;
    std::basic_string<To> result;
    result.reserve(text.size());
    for (auto next = text.begin(); next != text.end();) {
        const auto start = next;
        utf::code_point point = utf::utf_traits<From>::decode(next, text.end());
        // For the bytes C3 41, the decoder reads both before it reports an error. Going back to
        // one past the start gives U+FFFD and then the letter A.
        if (point == utf::illegal || point == utf::incomplete) {
            point = kReplacement;
            next = start + 1;  // The decoder may have swallowed the good character that follows.
        }
        utf::utf_traits<To>::encode(point, std::back_inserter(result));
    }
    return result;
}

}  // namespace

std::string ustring_to_utf8(std::u16string_view text) { return transcode<char>(text); }

std::u16string utf8_to_ustring(std::string_view text) { return transcode<char16_t>(text); }

}  // namespace gw::i18n
