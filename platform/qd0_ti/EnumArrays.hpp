#pragma once

#include <cstdint>
#include <span>
#include <utility>

#include "platform/qd0/meta/Enum.hpp"
#include "platform/zobl/Class.hpp"
#include "platform/zobl/Types.hpp"

// On the host, enumeration values are an object of the enumeration's class over an int32 array.
namespace qd::zero::ti {

/// A new object over these values; the empty object for none. Raises "UnknownName" if the host lacks the class.
qaArray_tag* createEnumArray(const char* className, std::span<const std::int32_t> values);

/// The values under an object of the class; none for any other array or for null.
std::span<const std::int32_t> getEnumValues(const qaArray_tag* array, const char* className) noexcept;

/// Turns the names of literals into an object of the enumeration's class, and leaves such an object as it is. Raises
/// `InvalidValue` for an unknown name, and `CannotCastIncompatibleTypes` for what is not text.
class FromAnyAsStringTypeConverter final : public zobl::ZOBTypeConversion {
public:
    FromAnyAsStringTypeConverter(const zobl::ZOBClass* hostClass, meta::Enum enumeration) noexcept
        : m_className(hostClass->getInternedName().c_str()), m_enumeration(std::move(enumeration)) {}

    qaArray_tag* convert(const qaArray_tag* value) const override;

private:
    const char* m_className;
    meta::Enum m_enumeration;
};

}  // namespace qd::zero::ti
