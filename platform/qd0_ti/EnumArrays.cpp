#include "platform/qd0_ti/EnumArrays.hpp"

#include <algorithm>

#include "platform/zobl/Object.hpp"

namespace qd::zero::ti {

qaArray_tag* createEnumArray(const char* className, std::span<const std::int32_t> values) {
    const zobl::ZOBInterned name = zobl::internal::makeInterned(className);
    if (values.empty()) return vkCreateZOBLEmpty(name);
    const qaArrayPtr matrix(qaCreateNumericMatrix(1, values.size(), qaINT32_CLASS, qaREAL));
    std::ranges::copy(values, std::get<qaArray_tag::Integers>(matrix->data).begin());
    return vkCreateBuiltinBasedArrayFromUnderlyingArray(name, matrix.get());
}

std::span<const std::int32_t> getEnumValues(const qaArray_tag* array, const char* className) noexcept {
    if (array == nullptr) return {};
    const auto* values = vkGetUnderlyingArray(array)->as<qaArray_tag::Integers>();
    if (values == nullptr || !vkIsZOBL(array) || !qaIsClass(array, className)) return {};
    return *values;
}

qaArray_tag* FromAnyAsStringTypeConverter::convert(const qaArray_tag* value) const {
    if (qaIsClass(value, m_className)) return new qaArray_tag(*value);
    const auto names = qaGetTexts(value);
    if (!names) reportException(qd0::messages::CannotCastIncompatibleTypes(std::string(qaGetClassName(value))));

    const meta::Enum::Impl::Literals literals = m_enumeration->getLiterals();
    std::vector<std::int32_t> values;
    for (const std::u16string& name : *names) {
        const meta::EnumLiteral literal = literals[name];
        if (!literal) reportException<qd0::messages::InvalidValue>();
        values.push_back(literal->getValue());
    }
    return createEnumArray(m_className, values);
}

}  // namespace qd::zero::ti
