#pragma once

#include <string>
#include <string_view>

namespace gw::i18n {

/// UTF-16 to UTF-8. An unpaired surrogate becomes U+FFFD.
std::string ustring_to_utf8(std::u16string_view text);

/// UTF-8 to UTF-16. A malformed sequence becomes U+FFFD.
std::u16string utf8_to_ustring(std::string_view text);

}  // namespace gw::i18n
