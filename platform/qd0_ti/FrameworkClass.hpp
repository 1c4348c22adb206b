#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/zobl/ClassInfo.hpp"
#include "platform/zobl/Script.hpp"

namespace qd::zero::ti {

/// A host class of the framework itself, as a table.
struct FrameworkClass {
    using Inputs = std::span<const zobl::script::Value>;

    struct Method {
        const char* name;
        std::vector<const char*> inputTypes;  ///< After the object.

        /// Input 0 is the object; for the constructor, the one under construction.
        zobl::script::Value (*body)(Inputs inputs);
    };

    const char* qualifiedName;
    const char* superclass;  ///< Or null.
    void (*release)(void* native) noexcept;
    std::vector<Method> methods;
};

std::unique_ptr<zobl::ZOBClassInfo> describe(FrameworkClass table);

}  // namespace qd::zero::ti
