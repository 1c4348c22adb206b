#pragma once

#include <cstdint>
#include <string>

#include "host/HostForm.hpp"
#include "metamodel/EnumPropertySerializers.hpp"
#include "platform/qd0/meta/MetaRegistry.hpp"

// The methods of the host class of an enumeration `E`: three targets, and the invokers that call them.
namespace ti {

template <qd::zero::Enumeration E>
qd::zero::meta::Enum metaEnumOf() {
    using namespace qd::zero;
    return meta::Enum(meta::MetaRegistry::getInstance()->getType(EnumTraits<E>::kQualifiedName));
}

template <class E>
std::int32_t enumGetValue(std::int32_t value) {
    return value;
}

/// This and `enumGetPublicIdentifier` give an empty text for a value that is no literal.
template <class E>
std::u16string enumGetLiteral(std::int32_t value) {
    return qd::zero::meta::enum_text::writeName(metaEnumOf<E>(), value);
}

template <class E>
std::u16string enumGetPublicIdentifier(std::int32_t value) {
    return qd::zero::meta::enum_text::writePublicId(metaEnumOf<E>(), value);
}

/// Calls the target with the first value of the method's object, or with 0 if there is none, it is empty or it is of
/// another class.
template <class E, class Result>
Result callEnumTarget(const zobl::factory::impl::Invoker& invoker, int* producedOutputs, int inputCount,
                      qaArray_tag* const* inputs) {
    const qaArray_tag* self = inputCount > 0 ? inputs[0] : nullptr;
    const auto values = qd::zero::ti::getEnumValues(self, HostForm<E>::typeName());
    if (*producedOutputs == 0) *producedOutputs = 1;
    return reinterpret_cast<Result (*)(std::int32_t)>(invoker.target)(values.empty() ? 0 : values.front());
}

template <class E>
void invokeEnumIntMethod(const zobl::factory::impl::Invoker& invoker, std::size_t /*count*/, int* producedOutputs,
                         qaArray_tag** outputs, int inputCount, qaArray_tag* const* inputs) {
    const std::intptr_t value = callEnumTarget<E, std::int32_t>(invoker, producedOutputs, inputCount, inputs);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the host reads an integer output from the slot itself.
    outputs[0] = reinterpret_cast<qaArray_tag*>(value);
}

template <class E>
void invokeEnumTextMethod(const zobl::factory::impl::Invoker& invoker, std::size_t /*count*/, int* producedOutputs,
                          qaArray_tag** outputs, int inputCount, qaArray_tag* const* inputs) {
    const std::u16string text = callEnumTarget<E, std::u16string>(invoker, producedOutputs, inputCount, inputs);
    outputs[0] = qaCreateString_UTF16(text.c_str());
}

}  // namespace ti
