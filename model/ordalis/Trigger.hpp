#pragma once

#include "model/Described.hpp"

namespace ordalis {

class Trigger;

struct TriggerDescription : detail::Description<Trigger, qd::zero::ModelElement, &Meta::m_Trigger> {
    using type = detail::Attribute<1, &Meta::m_Trigger_type, TriggerType>;
    using signal = detail::Attribute<2, &Meta::m_Trigger_signal, std::u16string>;
    using value = detail::Attribute<3, &Meta::m_Trigger_value, double>;
    using relOp = detail::Attribute<4, &Meta::m_Trigger_relOp, RelOp>;
    using Properties = detail::PropertyList<type, signal, value, relOp>;
};

/// Says how and when a fault sets in. Its fault is its `container()`.
class Trigger : public detail::DescribedHandle<TriggerDescription> {
public:
    class Impl;
    class Builder;
    class Constrainables;
    using DescribedHandle::DescribedHandle;

    static const auto& type() { return term<Own::type>(); }
    static const auto& signal() { return term<Own::signal>(); }
    static const auto& value() { return term<Own::value>(); }
    static const auto& relOp() { return term<Own::relOp>(); }
};

/// See `detail::DescribedElement` for what the accessors promise and raise.
class Trigger::Impl final : public detail::DescribedElement<TriggerDescription> {
public:
    class BuilderImpl;
    using DescribedElement::DescribedElement;

    TriggerType getType() const { return field<Own::type>().get(); }
    const std::u16string& getSignal() const { return field<Own::signal>().get(); }
    double getValue() const { return field<Own::value>().get(); }
    RelOp getRelOp() const { return field<Own::relOp>().get(); }

    void setType(const TriggerType& type) { field<Own::type>().set(*this, type); }
    void setSignal(const std::u16string& signal) { field<Own::signal>().set(*this, signal); }
    void setValue(double value) { field<Own::value>().set(*this, value); }
    void setRelOp(const RelOp& relOp) { field<Own::relOp>().set(*this, relOp); }
};

class Trigger::Impl::BuilderImpl : public PendingValues {
public:
    using PendingValues::PendingValues;

    TriggerType getType() const { return get<Own::type>(); }
    std::u16string getSignal() const { return get<Own::signal>(); }
    double getValue() const { return get<Own::value>(); }
    RelOp getRelOp() const { return get<Own::relOp>(); }

    void doSetType(const TriggerType& type) { slot<Own::type>().store(type); }
    void doSetSignal(const std::u16string& signal) { slot<Own::signal>().store(signal); }
    void doSetValue(double value) { slot<Own::value>().store(value); }
    void doSetRelOp(const RelOp& relOp) { slot<Own::relOp>().store(relOp); }
};

class Trigger::Builder final : public detail::ConcreteBuilder<Trigger> {
public:
    using ConcreteBuilder::ConcreteBuilder;

    Builder& setType(const TriggerType& type) { return store<Own::type>(type); }
    Builder& setSignal(const std::u16string& signal) { return store<Own::signal>(signal); }
    Builder& setValue(double value) { return store<Own::value>(value); }
    Builder& setRelOp(const RelOp& relOp) { return store<Own::relOp>(relOp); }
};

class Trigger::Constrainables : public detail::DescribedConstrainables<TriggerDescription> {
public:
    using DescribedConstrainables::DescribedConstrainables;

    Member<Own::type> type = member<Own::type>();
    Member<Own::signal> signal = member<Own::signal>();
    Member<Own::value> value = member<Own::value>();
    Member<Own::relOp> relOp = member<Own::relOp>();
};

}  // namespace ordalis
