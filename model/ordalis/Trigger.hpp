#pragma once

#include "model/Described.hpp"

namespace ordalis {

class Trigger;

struct TriggerDescription : detail::Description<Trigger, qd::zero::ModelElement, &Meta::m_Trigger> {
    using Type = detail::Attribute<1, &Meta::m_Trigger_type, TriggerType>;
    using Signal = detail::Attribute<2, &Meta::m_Trigger_signal, std::u16string>;
    using Value = detail::Attribute<3, &Meta::m_Trigger_value, double>;
    using RelOp = detail::Attribute<4, &Meta::m_Trigger_relOp, ordalis::RelOp>;
    using Properties = detail::PropertyList<Type, Signal, Value, RelOp>;
};

/// Says how and when a fault sets in. Its fault is its `container()`.
class Trigger : public detail::DescribedHandle<TriggerDescription> {
public:
    class Impl;
    class Builder;
    class Constrainables;
    using DescribedHandle::DescribedHandle;

    static const auto& type() { return term<Own::Type>(); }
    static const auto& signal() { return term<Own::Signal>(); }
    static const auto& value() { return term<Own::Value>(); }
    static const auto& relOp() { return term<Own::RelOp>(); }
};

/// See `detail::DescribedElement` for what the accessors promise and raise.
class Trigger::Impl final : public detail::DescribedElement<TriggerDescription> {
public:
    class BuilderImpl;
    using DescribedElement::DescribedElement;

    TriggerType getType() const { return field<Own::Type>().get(); }
    const std::u16string& getSignal() const { return field<Own::Signal>().get(); }
    double getValue() const { return field<Own::Value>().get(); }
    RelOp getRelOp() const { return field<Own::RelOp>().get(); }

    void setType(const TriggerType& type) { field<Own::Type>().set(*this, type); }
    void setSignal(const std::u16string& signal) { field<Own::Signal>().set(*this, signal); }
    void setValue(double value) { field<Own::Value>().set(*this, value); }
    void setRelOp(const RelOp& relOp) { field<Own::RelOp>().set(*this, relOp); }
};

class Trigger::Impl::BuilderImpl : public PendingValues {
public:
    using PendingValues::PendingValues;

    TriggerType getType() const { return get<Own::Type>(); }
    std::u16string getSignal() const { return get<Own::Signal>(); }
    double getValue() const { return get<Own::Value>(); }
    RelOp getRelOp() const { return get<Own::RelOp>(); }

    void doSetType(const TriggerType& type) { slot<Own::Type>().store(type); }
    void doSetSignal(const std::u16string& signal) { slot<Own::Signal>().store(signal); }
    void doSetValue(double value) { slot<Own::Value>().store(value); }
    void doSetRelOp(const RelOp& relOp) { slot<Own::RelOp>().store(relOp); }
};

class Trigger::Builder final : public detail::ConcreteBuilder<Trigger> {
public:
    using ConcreteBuilder::ConcreteBuilder;

    Builder& setType(const TriggerType& type) { return store<Own::Type>(type); }
    Builder& setSignal(const std::u16string& signal) { return store<Own::Signal>(signal); }
    Builder& setValue(double value) { return store<Own::Value>(value); }
    Builder& setRelOp(const RelOp& relOp) { return store<Own::RelOp>(relOp); }
};

class Trigger::Constrainables : public detail::DescribedConstrainables<TriggerDescription> {
public:
    using DescribedConstrainables::DescribedConstrainables;

    Member<Own::Type> type = member<Own::Type>();
    Member<Own::Signal> signal = member<Own::Signal>();
    Member<Own::Value> value = member<Own::Value>();
    Member<Own::RelOp> relOp = member<Own::RelOp>();
};

}  // namespace ordalis
