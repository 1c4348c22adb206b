// The built-in class "int32", from which enumeration classes derive.
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/zobl/Errors.hpp"
#include "platform/zobl/Method.hpp"
#include "platform/zobl/Object.hpp"
#include "platform/zobl/Package.hpp"
#include "platform/zobl/Types.hpp"

namespace zobl {
namespace {

constexpr const char* kName = "int32";

/// Rounds and saturates; NaN gives 0.
std::int32_t toInteger(double real) noexcept {
    using Limits = std::numeric_limits<std::int32_t>;
    return std::isnan(real)
               ? 0
               : static_cast<std::int32_t>(std::clamp<double>(std::round(real), Limits::min(), Limits::max()));
}

qaArray_tag::Integers toIntegers(const qaArray_tag* value) {
    if (const auto* integers = vkGetUnderlyingArray(value)->as<qaArray_tag::Integers>()) return *integers;
    const auto* reals = value->as<qaArray_tag::Reals>();
    if (reals == nullptr) raiseWrongType(kName, value);
    qaArray_tag::Integers integers(reals->size());
    std::ranges::transform(*reals, integers.begin(), toInteger);
    return integers;
}

class Int32Constructor final : public factory::ZoblMethod {
public:
    Int32Constructor() : ZoblMethod(kName, factory::MethodAttributes()) {
        factory::impl::Invoker::createSignature("", kName, std::array{kAnyType}, signature());
    }

    void invoke(std::size_t /*count*/, int* /*producedOutputs*/, qaArray_tag** outputs, int /*inputCount*/,
                qaArray_tag* const* inputs) override {
        std::get<qaArray_tag::Objects>(outputs[0]->data).underlying =
            std::make_shared<qaArray_tag>(qaArray_tag{toIntegers(inputs[0])});
    }
};

class Int32Info final : public factory::NonHandleClassInfo<std::int32_t, std::int32_t> {
public:
    Int32Info() : NonHandleClassInfo(kName) {}

    void defineClass(ZOBClass* hostClass, const ZOBClient* /*client*/) override {
        hostClass->addMethod(std::make_unique<Int32Constructor>());
    }
};

[[maybe_unused]] const bool kRegistered =
    (ZOBPackage::getPackage({})->addClass(std::make_unique<Int32Info>(), 2), true);

}  // namespace
}  // namespace zobl
