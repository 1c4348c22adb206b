#pragma once

#include <type_traits>

#include "model/Description.hpp"

namespace ordalis::detail {

/// What an attribute starts as: an enumeration as its first literal, a time stamp as the epoch, all else as zero.
template <class T>
T initialValue() {
    if constexpr (std::is_enum_v<T>) {
        return T{1};
    } else if constexpr (std::same_as<T, boost::posix_time::ptime>) {
        return T(boost::gregorian::date(1970, 1, 1));
    } else {
        return T{};
    }
}

/// A property that holds one plain value.
template <PropertyIndex Index, Property Meta::*Member, class T>
class Attribute : public Field<Index, Member, T, Role::kAttribute> {
public:
    explicit Attribute(ModelElementImpl& /*owner*/) {}

    const T& get() const noexcept { return m_value; }

    void set(ModelElementImpl& owner, const T& value) {
        owner.refuseChange();
        if (m_value == value) return;
        checkLiteral(value);
        T copy = value;  // Before anything changes: it may fail.
        auto transaction = owner.getModel()->beginTransaction(false);
        owner.notifyEditing(Index);
        owner.basicAssign(m_value, std::move(copy));
        transaction.commit({});
    }

    // Reflection

    bool has(const ModelElementImpl& /*owner*/) const noexcept { return true; }
    Value read(const ModelElementImpl& /*owner*/, const Tag& /*tag*/) const { return toValue(m_value); }
    void write(ModelElementImpl& owner, const Value& value, const Tag& /*tag*/) { set(owner, value.getValue<T>()); }

    // Change tracking

    struct OldValue {
        T value{};

        Value read(const ModelElementImpl::Storage& /*storage*/) const { return toValue(value); }
    };

    void save(const ModelElementImpl& /*owner*/, ModelElementImpl::Storage& /*storage*/, OldValue& old) const {
        old.value = m_value;
    }
    void restore(ModelElementImpl& /*owner*/, const OldValue& old) { m_value = old.value; }
    bool isUnchanged(const OldValue& old) const { return m_value == old.value; }

    // Building

    struct Pending {
        T value = initialValue<T>();

        void store(const T& newValue) {
            checkLiteral(newValue);
            value = newValue;
        }
    };

    void build(ModelElementImpl& /*owner*/, const ModelElement::Builder& /*builder*/, const Pending& pending) {
        m_value = pending.value;
    }

private:
    static Value toValue(const T& value) { return Value::createPrimitiveValue(Attribute::property(), value); }

    static void checkLiteral([[maybe_unused]] const T& value) {
        if constexpr (std::is_enum_v<T>) {
            qd::zero::meta::Enum(Attribute::property()->getType())->checkLiteral(static_cast<std::int32_t>(value));
        }
    }

    T m_value = initialValue<T>();
};

}  // namespace ordalis::detail
