#pragma once

#include <memory>
#include <span>
#include <string>

#include "platform/zobl/MemberInfo.hpp"

namespace zobl {

inline constexpr const char* kAnyType = "any";
inline constexpr const char* kCharType = "char";
inline constexpr const char* kTextType = "ZoblFactoryString scalar";
inline constexpr const char* kLogicalType = "logical scalar";
inline constexpr const char* kRealType = "double scalar";
inline constexpr const char* kIntegerType = "int32 scalar";

class ZOBTypeConversion {
public:
    virtual ~ZOBTypeConversion() = default;

    /// A new array of the target type. Raises an error if the value has no such form.
    virtual qaArray_tag* convert(const qaArray_tag* value) const = 0;
};

/// The conversions that the host applies to a value before a property gets it.
class ZOBTypeRepository {
public:
    /// Null if there is none.
    static const ZOBTypeConversion* getConversion(const ZOBInterned& from, const ZOBInterned& to);
    static std::unique_ptr<ZOBTypeConversion> removeConversion(const ZOBInterned& from, const ZOBInterned& to);

    /// There must be none yet.
    static void addConversion(const ZOBInterned& from, const ZOBInterned& to,
                              std::unique_ptr<ZOBTypeConversion> conversion);
};

/// Raises "WrongType" unless `value` is of the type. Whether an object of a handle class stands for something suitable
/// is left to the code that looks up its binding.
void checkType(ZOBDataTypePtr type, const qaArray_tag* value);

/// Raises "WrongInputCount" or "WrongType" unless the inputs fit the method's signature.
void checkCall(const ZOBMethodInfo& method, std::span<qaArray_tag* const> inputs);

namespace factory {

/// Each raises "WrongType" for anything but one text, one logical or one number.
const std::u16string& extractString(const qaArray_tag* value);
bool extractLogical(const qaArray_tag* value);
double extractReal(const qaArray_tag* value);

namespace detail {

/// Installs the conversion to the text type, unless it is there.
void initStringDataTypes();

}  // namespace detail
}  // namespace factory
}  // namespace zobl
