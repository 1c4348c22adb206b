#pragma once

#include <string>
#include <string_view>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "platform/qd0/meta/Handles.hpp"

struct qaArray_tag;

namespace qd::zero::meta {

/// The registry's primitive types, at hand without a look-up. The registry fills them when it is made, before any
/// value can have a type, so reading them needs no lock. They outlive every exit handler.
struct StandardTypes {
    static PrimitiveType& stringMeta;
    static PrimitiveType& uuidMeta;
    static PrimitiveType& booleanMeta;
    static PrimitiveType& realMeta;
    static PrimitiveType& dateTimeMeta;
    static PrimitiveType& qaArrayMeta;

    /// Empty until the first metamodel that needs it fills it, under the registry's mutex.
    static PrimitiveType& integerMeta;

    /// The type of the values that are read as `T`.
    template <class T>
    static const PrimitiveType& of() noexcept {
        if constexpr (std::same_as<T, std::u16string>) {
            return stringMeta;
        } else if constexpr (std::same_as<T, boost::uuids::uuid>) {
            return uuidMeta;
        } else if constexpr (std::same_as<T, bool>) {
            return booleanMeta;
        } else if constexpr (std::same_as<T, double>) {
            return realMeta;
        } else if constexpr (std::same_as<T, boost::posix_time::ptime>) {
            return dateTimeMeta;
        } else {
            static_assert(std::same_as<T, qaArray_tag*>, "no value is read as this type");
            return qaArrayMeta;
        }
    }
};

namespace internal {

/// The primitive type of this name, or an empty handle.
PrimitiveType getPrimitiveTypeFromMetaRegistry(std::u16string_view name);

}  // namespace internal
}  // namespace qd::zero::meta
