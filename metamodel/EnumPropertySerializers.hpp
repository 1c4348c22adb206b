#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/qd0/meta/Enum.hpp"
#include "platform/qd0/meta/PropertySerializer.hpp"

namespace qd::zero::meta {

/// The three text forms of a literal value, whatever its enumeration. Reading raises `boost::bad_lexical_cast` unless
/// the text names a literal. Writing a value that is no literal gives its number, or an empty name.
namespace enum_text {

std::u16string writeName(const Enum& enumeration, std::int32_t value);
std::int32_t readName(const Enum& enumeration, const std::u16string& text);

std::u16string writeNumber(const Enum& enumeration, std::int32_t value);
std::int32_t readNumber(const Enum& enumeration, const std::u16string& text);

std::u16string writePublicId(const Enum& enumeration, std::int32_t value);
std::int32_t readPublicId(const Enum& enumeration, const std::u16string& text);

}  // namespace enum_text

/// Turns values of the enumeration `E` into text and back. A value or `type` of another enumeration raises
/// `CannotCastIncompatibleTypes`.
template <Enumeration E>
class DefaultPropertySerializer : public PropertySerializer {
public:
    explicit DefaultPropertySerializer(Enum enumeration) noexcept : m_enumeration(std::move(enumeration)) {}

    std::u16string serializeValue(const Value& value) const override {
        return serializeTypedValue(value.getValue<E>());
    }

    Value parseValue(const std::u16string& text, const Type& type) const override {
        return Value::createPrimitiveValue(type, parseTypedValue(text));
    }

    /// The empty text does not stand for the absence of a value: it is refused like any bad text.
    Value parseOptionalValue(const std::u16string& text, const Type& type) const override {
        return parseValue(text, type);
    }

    Value createEmptyOptionalValue(const Type& type) const override { return Value(ValueMeta(type, ValueKind::NONE)); }

    /// Holds 0, which is no literal.
    Value createDefaultValue(const Type& type) const override { return Value::createPrimitiveValue(type, E{}); }

    Value combineAsUnmanagedSequenceValue(const Type& type, const std::vector<Value>& values) const override {
        return Value::combine<std::vector<E>>(type, values);
    }

    Value combineAsUnmanagedSetValue(const Type& type, const std::vector<Value>& values) const override {
        return Value::combine<std::set<E>>(type, values);
    }

    virtual std::u16string serializeTypedValue(E value) const = 0;
    virtual E parseTypedValue(const std::u16string& text) const = 0;

protected:
    const Enum& enumeration() const noexcept { return m_enumeration; }

private:
    Enum m_enumeration;
};

/// The serializer for the text form that `Write` and `Read` make up.
template <Enumeration E, auto Write, auto Read>
class EnumPropertySerializer final : public DefaultPropertySerializer<E> {
public:
    using DefaultPropertySerializer<E>::DefaultPropertySerializer;

    std::u16string serializeTypedValue(E value) const override {
        return Write(this->enumeration(), static_cast<std::int32_t>(value));
    }

    E parseTypedValue(const std::u16string& text) const override {
        return static_cast<E>(Read(this->enumeration(), text));
    }
};

template <Enumeration E>
using EnumPropertySerializerAsName = EnumPropertySerializer<E, enum_text::writeName, enum_text::readName>;

template <Enumeration E>
using EnumPropertySerializerAsValue = EnumPropertySerializer<E, enum_text::writeNumber, enum_text::readNumber>;

template <Enumeration E>
using EnumPropertySerializerAsPublicId = EnumPropertySerializer<E, enum_text::writePublicId, enum_text::readPublicId>;

}  // namespace qd::zero::meta
