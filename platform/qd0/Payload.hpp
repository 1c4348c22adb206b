#pragma once

#include <concepts>
#include <cstdint>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <boost/optional.hpp>
#include <boost/uuid/uuid.hpp>

#include "platform/qd0/Handle.hpp"

namespace qd::zero {

/// Specialised by each metamodel for its enumerations, with a `std::u16string_view kQualifiedName`.
template <class E>
struct EnumTraits;

template <class E>
concept Enumeration = std::is_enum_v<E> && requires {
    EnumTraits<E>::kQualifiedName;
};

template <class T>
concept OptionalEnumeration =
    Enumeration<typename T::value_type> && std::same_as<T, boost::optional<typename T::value_type>>;

template <class T>
concept EnumerationVector = Enumeration<typename T::value_type> && std::same_as<T, std::vector<typename T::value_type>>;

template <class T>
concept EnumerationSet = Enumeration<typename T::value_type> && std::same_as<T, std::set<typename T::value_type>>;

template <class T>
concept EnumerationContainer = EnumerationVector<T> || EnumerationSet<T>;

/// What a `Value` keeps on the heap for a `T`: all enumerations travel as one integer type, widened with their sign.
template <class T>
using Payload = std::conditional_t<std::is_enum_v<T>, unsigned long, T>;

template <class T>
std::uint64_t hashPayload(const T& payload) {
    if constexpr (std::same_as<T, boost::uuids::uuid> || std::same_as<T, boost::posix_time::ptime>) {
        return services::hashers::QD0Hasher<T>{}(payload);
    } else if constexpr (std::integral<T>) {
        return payload;
    } else if constexpr (EnumerationContainer<T>) {
        return services::hashers::combineRange(payload);
    } else {
        return std::hash<T>{}(payload);
    }
}

}  // namespace qd::zero
