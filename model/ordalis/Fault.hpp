#pragma once

#include "model/ordalis/Trigger.hpp"

namespace ordalis {

class FailureMode;
class Fault;
class FaultContainer;

struct FaultDescription : detail::Description<Fault, qd::zero::ModelElement, &Meta::m_Fault> {
    static constexpr bool kAbstract = true;

    using Name = detail::Attribute<1, &Meta::m_Fault_faultName, std::u16string>;
    using Text = detail::Attribute<2, &Meta::m_Fault_faultDescription, std::u16string>;
    using IsDependent = detail::Attribute<3, &Meta::m_Fault_isDependent, bool>;
    using Probability = detail::Attribute<4, &Meta::m_Fault_probability, double>;
    using Logic = detail::Attribute<5, &Meta::m_Fault_dependencyLogic, std::u16string>;
    using TriggerOn = detail::SingleContainment<6, &Meta::m_Fault_triggerOn, Trigger>;
    using Domain = detail::Attribute<7, &Meta::m_Fault_domain, DomainType>;
    using ResyncUuid = detail::Attribute<8, &Meta::m_Fault_resyncUUID, boost::uuids::uuid>;
    using LastUpdated = detail::Attribute<9, &Meta::m_Fault_lastUpdated, boost::posix_time::ptime>;
    using Mode = detail::SingleReference<10, &Meta::m_Fault_failureMode, FailureMode>;
    using Container = detail::ContainerSide<11, &Meta::m_Fault_faultContainer, FaultContainer>;
    using Properties = detail::PropertyList<Name, Text, IsDependent, Probability, Logic, TriggerOn, Domain, ResyncUuid,
                                            LastUpdated, Mode, Container>;
};

/// The handle of `Fault` or of a subclass, with the query terms of a fault attached to that very class.
template <class D>
class FaultHandle : public detail::DescribedHandle<D> {
    using Base = detail::DescribedHandle<D>;
    using Own = FaultDescription;

public:
    using Base::Base;

    static const auto& faultName() { return Base::template term<Own::Name>(); }
    static const auto& faultDescription() { return Base::template term<Own::Text>(); }
    static const auto& isDependent() { return Base::template term<Own::IsDependent>(); }
    static const auto& probability() { return Base::template term<Own::Probability>(); }
    static const auto& dependencyLogic() { return Base::template term<Own::Logic>(); }
    static const auto& domain() { return Base::template term<Own::Domain>(); }
    static const auto& resyncUUID() { return Base::template term<Own::ResyncUuid>(); }
    static const auto& lastUpdated() { return Base::template term<Own::LastUpdated>(); }
    static const auto& triggerOn() { return Base::template term<Own::TriggerOn>(); }
    static const auto& failureMode() { return Base::template term<Own::Mode>(); }
    static const auto& faultContainer() { return Base::template term<Own::Container>(); }
};

/// One way in which an entity of the design can fail. Abstract: there is a subclass for each simulation domain.
class Fault : public FaultHandle<FaultDescription> {
public:
    class Impl;
    class Constrainables;
    using FaultHandle::FaultHandle;
};

extern template class detail::DescribedElement<FaultDescription>;

/// See `detail::DescribedElement` for what the accessors promise and raise.
class Fault::Impl : public detail::DescribedElement<FaultDescription> {
public:
    class BuilderImpl;
    template <class B>
    class BuilderBase;

    const std::u16string& getFaultName() const { return field<Own::Name>().get(); }
    const std::u16string& getFaultDescription() const { return field<Own::Text>().get(); }
    bool getIsDependent() const { return field<Own::IsDependent>().get(); }
    double getProbability() const { return field<Own::Probability>().get(); }
    const std::u16string& getDependencyLogic() const { return field<Own::Logic>().get(); }
    DomainType getDomain() const { return field<Own::Domain>().get(); }
    const boost::uuids::uuid& getResyncUUID() const { return field<Own::ResyncUuid>().get(); }
    const boost::posix_time::ptime& getLastUpdated() const { return field<Own::LastUpdated>().get(); }

    void setFaultName(const std::u16string& name) { field<Own::Name>().set(*this, name); }
    void setFaultDescription(const std::u16string& text) { field<Own::Text>().set(*this, text); }
    void setIsDependent(bool dependent) { field<Own::IsDependent>().set(*this, dependent); }
    void setProbability(double probability) { field<Own::Probability>().set(*this, probability); }
    void setDependencyLogic(const std::u16string& logic) { field<Own::Logic>().set(*this, logic); }
    void setDomain(const DomainType& domain) { field<Own::Domain>().set(*this, domain); }
    void setResyncUUID(const boost::uuids::uuid& id) { field<Own::ResyncUuid>().set(*this, id); }
    void setLastUpdated(const boost::posix_time::ptime& time) { field<Own::LastUpdated>().set(*this, time); }

    /// The fault owns its trigger. One that is replaced stays alive, at the top level.
    Trigger getTriggerOn() const { return field<Own::TriggerOn>().get(*this); }
    bool hasTriggerOn() const { return field<Own::TriggerOn>().has(*this); }
    void setTriggerOn(const Trigger& trigger) { field<Own::TriggerOn>().set(*this, trigger); }
    void basicSetTriggerOn(const Trigger& trigger) { field<Own::TriggerOn>().basicSet(*this, trigger); }
    Trigger createIntoTriggerOn(Trigger::BuilderWrapper builder, const boost::uuids::uuid& id) {
        return field<Own::TriggerOn>().createInto(*this, builder, id);
    }

    /// The failure mode may lie in a linked model. A proxy for it is returned until it resolves to a failure mode that
    /// lists this fault.
    FailureMode getFailureMode() const;
    bool hasFailureMode() const { return field<Own::Mode>().has(*this); }
    void setFailureMode(const FailureMode& mode);
    void basicSetFailureMode(const FailureMode& mode);

    /// Setting it moves the fault to the end of that container or, if it is empty, to the top level.
    FaultContainer getFaultContainer() const;
    void setFaultContainer(const FaultContainer& owner);
    void basicSetFaultContainer(const FaultContainer& owner);

protected:
    Impl(const qd::zero::Model& model, const boost::uuids::uuid& id) : DescribedElement(model, id) {}
    Impl(PendingValues& pending, const boost::uuids::uuid& id) : DescribedElement(pending, id) {}
};

class Fault::Impl::BuilderImpl : public PendingValues {
public:
    using PendingValues::PendingValues;

    std::u16string getFaultName() const { return get<Own::Name>(); }
    std::u16string getFaultDescription() const { return get<Own::Text>(); }
    bool getIsDependent() const { return get<Own::IsDependent>(); }
    double getProbability() const { return get<Own::Probability>(); }
    std::u16string getDependencyLogic() const { return get<Own::Logic>(); }
    DomainType getDomain() const { return get<Own::Domain>(); }
    boost::uuids::uuid getResyncUUID() const { return get<Own::ResyncUuid>(); }
    boost::posix_time::ptime getLastUpdated() const { return get<Own::LastUpdated>(); }

    /// Creates the pending trigger, if there is one.
    Trigger getTriggerOn() const { return Trigger(slot<Own::TriggerOn>().child.create(builder())); }

    void doSetFaultName(const std::u16string& name) { slot<Own::Name>().store(name); }
    void doSetFaultDescription(const std::u16string& text) { slot<Own::Text>().store(text); }
    void doSetIsDependent(bool dependent) { slot<Own::IsDependent>().store(dependent); }
    void doSetProbability(double probability) { slot<Own::Probability>().store(probability); }
    void doSetDependencyLogic(const std::u16string& logic) { slot<Own::Logic>().store(logic); }
    void doSetDomain(const DomainType& domain) { slot<Own::Domain>().store(domain); }
    void doSetResyncUUID(const boost::uuids::uuid& id) { slot<Own::ResyncUuid>().store(id); }
    void doSetLastUpdated(const boost::posix_time::ptime& time) { slot<Own::LastUpdated>().store(time); }
    void doSetTriggerOn(detail::BuilderPointer trigger) { slot<Own::TriggerOn>().store(std::move(trigger)); }
    void doSetFailureMode(const FailureMode& mode);
};

/// The setters that the builder `B` of each kind of fault has.
template <class B>
class Fault::Impl::BuilderBase : public detail::DescribedBuilder<FaultDescription, B> {
    using Base = detail::DescribedBuilder<FaultDescription, B>;
    using Own = FaultDescription;

public:
    B& setFaultName(const std::u16string& name) { return Base::template store<Own::Name>(name); }
    B& setFaultDescription(const std::u16string& text) { return Base::template store<Own::Text>(text); }
    B& setIsDependent(bool dependent) { return Base::template store<Own::IsDependent>(dependent); }
    B& setProbability(double probability) { return Base::template store<Own::Probability>(probability); }
    B& setDependencyLogic(const std::u16string& logic) { return Base::template store<Own::Logic>(logic); }
    B& setDomain(const DomainType& domain) { return Base::template store<Own::Domain>(domain); }
    B& setResyncUUID(const boost::uuids::uuid& id) { return Base::template store<Own::ResyncUuid>(id); }
    B& setLastUpdated(const boost::posix_time::ptime& time) { return Base::template store<Own::LastUpdated>(time); }
    B& setTriggerOn(Trigger::BuilderWrapper trigger) { return Base::template store<Own::TriggerOn>(trigger->clone()); }
    B& setFailureMode(const FailureMode& mode) { return Base::template store<Own::Mode>(mode); }

protected:
    using Base::Base;
};

class Fault::Constrainables : public detail::DescribedConstrainables<FaultDescription> {
public:
    using DescribedConstrainables::DescribedConstrainables;

    Member<Own::Name> faultName = member<Own::Name>();
    Member<Own::Text> faultDescription = member<Own::Text>();
    Member<Own::IsDependent> isDependent = member<Own::IsDependent>();
    Member<Own::Probability> probability = member<Own::Probability>();
    Member<Own::Logic> dependencyLogic = member<Own::Logic>();
    Member<Own::Domain> domain = member<Own::Domain>();
    Member<Own::ResyncUuid> resyncUUID = member<Own::ResyncUuid>();
    Member<Own::LastUpdated> lastUpdated = member<Own::LastUpdated>();
    Member<Own::TriggerOn> triggerOn = member<Own::TriggerOn>();
    Member<Own::Mode> failureMode = member<Own::Mode>();
    Member<Own::Container> faultContainer = member<Own::Container>();
};

}  // namespace ordalis
