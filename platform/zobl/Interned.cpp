#include "platform/zobl/Interned.hpp"

#include <string>
#include <unordered_set>

namespace zobl {
namespace {

struct TextHash : std::hash<std::string_view> {
    using is_transparent = void;
};

}  // namespace

ZOBInterned internal::makeInterned(std::string_view text) {
    static auto& names = *new std::unordered_set<std::string, TextHash, std::equal_to<>>;
    if (text.empty()) return {};
    const auto known = names.find(text);
    return ZOBInterned((known != names.end() ? known : names.emplace(text).first)->c_str());
}

}  // namespace zobl
