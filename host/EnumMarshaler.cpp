#include "host/EnumMarshaler.hpp"

#include "host/Lookup.hpp"

namespace qd::zero::ti {
namespace {

qaArrayPtr convertText(const qaArray_tag* array, const char* className) {
    const zobl::ZOBInterned target = zobl::ZOBClass::requireClass(::ti::makeInternedName(className)).getInternedName();
    const auto* conversion = zobl::ZOBTypeRepository::getConversion(::ti::makeInternedName(zobl::kAnyType), target);
    return qaArrayPtr(conversion != nullptr ? conversion->convert(array) : nullptr);
}

}  // namespace

bool mayHoldText(const qaArray_tag* array) noexcept {
    return qaGetClassID(array) == qaCHAR_CLASS || qaIsA(array, "string") || qaGetClassID(array) == qaCELL_CLASS;
}

std::vector<std::int32_t> readValues(const qaArray_tag* array, const char* className) {
    const qaArrayPtr converted = array != nullptr && mayHoldText(array) ? convertText(array, className) : nullptr;
    const qaArray_tag* object = converted ? converted.get() : array;
    if (object == nullptr || !(qaIsEmpty(object) || qaIsClass(object, className))) {
        reportException(qd0::messages::CannotCastIncompatibleTypes(std::string(className)));
    }
    const auto values = getEnumValues(object, className);
    return {values.begin(), values.end()};
}

}  // namespace qd::zero::ti
