#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace mavrik_core {

/// Names a text of a message catalog and carries the arguments for it.
struct BaseMsgID {
    using Argument = std::variant<long, std::string, std::u16string>;

    /// Every argument starts as the integer 0.
    BaseMsgID(std::string_view catalogName, std::string_view messageKey, std::uint32_t argumentCount = 0)
        : arguments(argumentCount), catalog(catalogName), key(messageKey) {}

    std::vector<Argument> arguments;
    std::string catalog;
    std::string key;
};

/// "catalog:key".
std::string identifierOf(const BaseMsgID& message);

/// The English sentence of the message, in UTF-8 and with its arguments; the identifier if no catalog has one.
std::string textOf(const BaseMsgID& message);

}  // namespace mavrik_core
