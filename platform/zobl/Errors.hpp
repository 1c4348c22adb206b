#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/qa/Array.hpp"
#include "platform/qa/Error.hpp"

namespace component_TESKEL::catalog_class {

/// The object of a call stands for nothing, or for something that has been destroyed.
struct key_InvalidHandle : mavrik_core::BaseMsgID {
    key_InvalidHandle() : BaseMsgID("TESKEL:class", "InvalidHandle") {}
};

}  // namespace component_TESKEL::catalog_class

namespace zobl {

/// Raises one of the object system's own errors, of catalog "TESKEL:class".
[[noreturn]] inline void raiseError(std::string_view key, std::initializer_list<std::string_view> arguments) {
    mavrik_core::BaseMsgID message("TESKEL:class", key);
    for (const std::string_view argument : arguments) message.arguments.emplace_back(std::string(argument));
    qaErrMsgId(message);
}

[[noreturn]] inline void raiseWrongType(std::string_view expected, const qaArray_tag* value) {
    raiseError("WrongType", {expected, qaGetClassName(value)});
}

}  // namespace zobl
