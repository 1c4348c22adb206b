#include "metamodel/EnumPropertySerializers.hpp"

#include <boost/lexical_cast.hpp>

namespace qd::zero::meta::enum_text {
namespace {

std::int32_t valueOf(const EnumLiteral& literal) {
    if (!literal) throw boost::bad_lexical_cast();
    return literal->getValue();
}

}  // namespace

std::u16string writeName(const Enum& enumeration, std::int32_t value) {
    const EnumLiteral literal = enumeration->findLiteralByValue(value);
    return literal ? literal->getName() : u"";
}

std::int32_t readName(const Enum& enumeration, const std::u16string& text) {
    return valueOf(enumeration->getLiterals()[text]);
}

std::u16string writeNumber(const Enum& /*enumeration*/, std::int32_t value) {
    return gw::i18n::utf8_to_ustring(boost::lexical_cast<std::string>(value));
}

std::int32_t readNumber(const Enum& enumeration, const std::u16string& text) {
    return valueOf(enumeration->findLiteralByValue(boost::lexical_cast<int>(gw::i18n::ustring_to_utf8(text))));
}

std::u16string writePublicId(const Enum& enumeration, std::int32_t value) {
    const EnumLiteral literal = enumeration->findLiteralByValue(value);
    return literal ? literal->getPublicName() : u"";
}

std::int32_t readPublicId(const Enum& enumeration, const std::u16string& text) {
    return valueOf(enumeration->findLiteralByPublicIdentifier(text));
}

}  // namespace qd::zero::meta::enum_text
