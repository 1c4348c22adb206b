#pragma once

#include <cstdint>
#include <string_view>

#include "platform/qd0/Payload.hpp"

namespace ordalis {

/// The simulation domain that a fault acts in.
enum class DomainType : std::int32_t { KANDOR = 1, VELLORA = 2, TORVIK = 3 };

/// How a trigger compares its signal with its value.
enum class RelOp : std::int32_t { GT = 1, LT = 2 };

/// What sets off a fault.
enum class TriggerType : std::int32_t { PERMANENT = 1, MANUAL = 2, TIMED = 3, SIGNAL = 4 };

}  // namespace ordalis

template <>
struct qd::zero::EnumTraits<ordalis::DomainType> {
    static constexpr std::u16string_view kQualifiedName = u"ordalis.DomainType";
};

template <>
struct qd::zero::EnumTraits<ordalis::RelOp> {
    static constexpr std::u16string_view kQualifiedName = u"ordalis.RelOp";
};

template <>
struct qd::zero::EnumTraits<ordalis::TriggerType> {
    static constexpr std::u16string_view kQualifiedName = u"ordalis.TriggerType";
};
