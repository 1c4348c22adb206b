#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/qd0_ti/Binding.hpp"
#include "platform/qd0_ti/EnumArrays.hpp"
#include "platform/qd0_ti/ValueMarshaler.hpp"

namespace qd::zero::ti {

/// True for the arrays that may hold the names of literals: characters, strings and cells.
bool mayHoldText(const qaArray_tag* array) noexcept;

/// The values in an object of the class, or those that text names if the host can convert it. Raises
/// `CannotCastIncompatibleTypes` for any other array that is not empty, and `InvalidValue` for a name of no literal.
std::vector<std::int32_t> readValues(const qaArray_tag* array, const char* className);

/// What a marshaler of `E` does whatever the form of its arrays.
template <class E>
class PolicyBasedValueMarshaler : public ValueMarshaler {
public:
    PolicyBasedValueMarshaler(meta::Type type, std::string classNameOverride)
        : m_type(std::move(type)), m_classNameOverride(std::move(classNameOverride)) {}

    meta::Type getType() const override { return m_type; }

    const char* getClassName() const override {
        return m_classNameOverride.empty() ? hostNameOf(m_type) : m_classNameOverride.c_str();
    }

    /// The absence of a value gives the empty object.
    qaArray_tag* fromValue(const Value& value) const override {
        value.checkCompatible<boost::optional<E>>();
        return value.getMeta().kind == ValueKind::NONE ? fromValueVector({}) : fromValueVector({value});
    }

    Value toUnmanagedSequenceValue(const qaArray_tag* array) const override {
        return Value::combine<std::vector<E>>(m_type, toValueVector(array));
    }

    Value toUnmanagedSetValue(const qaArray_tag* array) const override {
        return Value::combine<std::set<E>>(m_type, toValueVector(array));
    }

private:
    meta::Type m_type;
    std::string m_classNameOverride;
};

/// Carries the enumeration `E` to the host as an object of its class, and takes back such an object or text.
template <Enumeration E>
class PolicyBasedEnumValueMarshaler final : public PolicyBasedValueMarshaler<E> {
public:
    using PolicyBasedValueMarshaler<E>::PolicyBasedValueMarshaler;

    bool isCorrectType(const qaArray_tag* array) const override {
        return array != nullptr && (ValueMarshaler::isCorrectType(array) || mayHoldText(array));
    }

    qaArray_tag* fromValueVector(const std::vector<Value>& values) const override {
        std::vector<std::int32_t> numbers;
        numbers.reserve(values.size());
        for (const Value& value : values) numbers.push_back(static_cast<std::int32_t>(value.getValue<E>()));
        return createEnumArray(this->getClassName(), numbers);
    }

    qaArray_tag* fromCollection(const AbstractPrimitiveCollection& collection) const override {
        return fromValueVector(collection.getAllValues());
    }

    /// An empty array gives the absence of a value. Several values are refused before any is tested.
    Value toValue(const qaArray_tag* array) const override {
        const std::vector<std::int32_t> numbers = readValues(array, this->getClassName());
        if (numbers.size() > 1) this->refuse();
        return numbers.empty() ? Value(ValueMeta(this->getType(), ValueKind::NONE)) : toValues(numbers).front();
    }

    std::vector<Value> toValueVector(const qaArray_tag* array) const override {
        if (!isCorrectType(array)) this->refuse();
        return toValues(readValues(array, this->getClassName()));
    }

private:
    /// Raises `InvalidValue` for a number that is no literal.
    std::vector<Value> toValues(const std::vector<std::int32_t>& numbers) const {
        const meta::Enum enumeration(this->getType());
        std::vector<Value> values;
        values.reserve(numbers.size());
        for (const std::int32_t number : numbers) {
            enumeration->checkLiteral(number);
            values.push_back(Value::createPrimitiveValue(enumeration, static_cast<E>(number)));
        }
        return values;
    }
};

}  // namespace qd::zero::ti
