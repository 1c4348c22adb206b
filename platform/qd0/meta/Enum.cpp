/*
 * Finds the literals of an enumeration by scanning its members in order, with one shared search
 * for values and public names.
 */
#include "platform/qd0/meta/Enum.hpp"

#include <functional>

namespace qd::zero::meta {

Enum::Impl::Literals Enum::Impl::getLiterals() const {
    std::map<std::u16string, EnumLiteral> literals;
    // emplace() keeps the first literal if two have the same name.
    for (const NamedElement& literal : members()) literals.emplace(literal->getName(), literal);
    return Literals(std::move(literals));
}

template <class Key, class Getter>
EnumLiteral Enum::Impl::findLiteral(const Key& key, Getter getter) const {
    for (const NamedElement& member : members()) {
        // The cast is unchecked, so an enumeration may have only literals as members. The first
        // match wins if two share a value.
        if (std::invoke(getter, static_cast<const EnumLiteral::Impl&>(*member)) == key) return EnumLiteral(member);
    }
    return {};
}

EnumLiteral Enum::Impl::findLiteralByValue(std::int32_t value) const {
    return findLiteral(value, &EnumLiteral::Impl::getValue);
}

EnumLiteral Enum::Impl::findLiteralByPublicIdentifier(const std::u16string& identifier) const {
    return findLiteral(identifier, &EnumLiteral::Impl::getPublicName);
}

void Enum::Impl::checkLiteral(std::int32_t value) const {
    if (!findLiteralByValue(value)) reportException<qd0::messages::InvalidValue>();
}

}  // namespace qd::zero::meta
