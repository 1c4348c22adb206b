/*
 * Checks host values against type names, takes C++ values out of them, and keeps the process-wide
 * table of conversions between types. checkCall hands the inputs of a method to checkType, which
 * relies on the factory functions to raise for text and numbers. The text conversion uses the same
 * extraction, and initStringDataTypes enters it in the table.
 */
#include "platform/zobl/Types.hpp"

#include <map>

#include "platform/zobl/Class.hpp"
#include "platform/zobl/Errors.hpp"

namespace zobl {
namespace {

using Conversions = std::map<std::pair<ZOBInterned, ZOBInterned>, std::unique_ptr<ZOBTypeConversion>>;

// The map is allocated once and never freed, so it can still be used while other static objects
// are being destroyed.
Conversions& conversions() {
    static auto& byTypes = *new Conversions;
    return byTypes;
}

class TextConversion final : public ZOBTypeConversion {
    qaArray_tag* convert(const qaArray_tag* value) const override {
        return new qaArray_tag{factory::extractString(value)};
    }
};

template <class Kind>
const Kind* asScalar(const qaArray_tag* value) noexcept {
    const auto* elements = value->as<Kind>();
    return elements != nullptr && elements->size() == 1 ? elements : nullptr;
}

bool isHandleClass(ZOBDataTypePtr type) {
    // A name without a class gives null and so false, which makes checkType refuse the value.
    const ZOBClass* hostClass = ZOBClass::getClass(internal::makeInterned(type));
    return hostClass != nullptr && hostClass->getInfo().isHandleClass();
}

}  // namespace

const ZOBTypeConversion* ZOBTypeRepository::getConversion(const ZOBInterned& from, const ZOBInterned& to) {
    const auto entry = conversions().find({from, to});
    return entry == conversions().end() ? nullptr : entry->second.get();
}

std::unique_ptr<ZOBTypeConversion> ZOBTypeRepository::removeConversion(const ZOBInterned& from, const ZOBInterned& to) {
    // The node leaves the map before its conversion is moved out, so the caller becomes the owner;
    // a missing entry gives an empty node and null.
    auto entry = conversions().extract({from, to});
    return entry ? std::move(entry.mapped()) : nullptr;
}

void ZOBTypeRepository::addConversion(const ZOBInterned& from, const ZOBInterned& to,
                                      std::unique_ptr<ZOBTypeConversion> conversion) {
    // If the pair is present already, the old conversion stays and the new one is destroyed with
    // the parameter.
    conversions().try_emplace({from, to}, std::move(conversion));
}

void checkType(ZOBDataTypePtr type, const qaArray_tag* value) {
    if (type == kCharType || type == kTextType) {
        factory::extractString(value);
    } else if (type == kRealType) {
        factory::extractReal(value);
    } else if (type != kAnyType && !qaIsA(value, type) && !isHandleClass(type)) {
        raiseWrongType(type, value);
    }
}

void checkCall(const ZOBMethodInfo& method, std::span<qaArray_tag* const> inputs) {
    // Returns before the signature is dereferenced; such a method takes whatever it is given.
    if (method.doesMethodOverrideAllSignatures()) return;
    const ZOBMethodSignature& signature = *method.getMethodSignature();
    const auto& expected = signature.getInputs();
    // With three inputs of which two are optional, one to three pass: 0 + 2 < 3 and 4 > 3 raise.
    // Adding avoids an unsigned subtraction that could wrap.
    if (inputs.size() > expected.size() || inputs.size() + signature.getNumOptionalInputs() < expected.size()) {
        raiseError("WrongInputCount", {method.getName(), std::to_string(inputs.size())});
    }
    for (std::size_t index = 0; index != inputs.size(); ++index) checkType(expected[index].type.c_str(), inputs[index]);
}

const std::u16string& factory::extractString(const qaArray_tag* value) {
    const std::u16string* text = qaGetText(value);
    if (text == nullptr) raiseWrongType("text", value);
    return *text;
}

bool factory::extractLogical(const qaArray_tag* value) {
    const auto* logicals = asScalar<qaArray_tag::Logicals>(value);
    if (logicals == nullptr) raiseWrongType(kLogicalType, value);
    return logicals->front();
}

double factory::extractReal(const qaArray_tag* value) {
    if (const auto* reals = asScalar<qaArray_tag::Reals>(value)) return reals->front();
    if (const auto* integers = asScalar<qaArray_tag::Integers>(value)) return integers->front();
    raiseWrongType(kRealType, value);
}

void factory::detail::initStringDataTypes() {
    const ZOBInterned any = internal::makeInterned(kAnyType);
    const ZOBInterned text = internal::makeInterned(kTextType);
    if (ZOBTypeRepository::getConversion(any, text) != nullptr) return;
    ZOBTypeRepository::addConversion(any, text, std::make_unique<TextConversion>());
}

}  // namespace zobl
