#include "platform/zobl/Method.hpp"

#include <algorithm>

namespace zobl::factory::impl {

void Invoker::createSignature(std::string_view inputNames, const char* output, std::span<const char* const> inputs,
                              std::unique_ptr<ZOBMethodSignature>& signature) {
    signature = ZOBMethodSignature::createMethodSignature();
    signature->addOutput(internal::makeInterned(output));
    for (const char* type : inputs) {
        if (type == nullptr) continue;
        const std::string_view name = inputNames.substr(0, inputNames.find(' '));
        inputNames.remove_prefix(std::min(name.size() + 1, inputNames.size()));
        signature->addInput(internal::makeInterned(type), internal::makeInterned(name));
    }
}

}  // namespace zobl::factory::impl
