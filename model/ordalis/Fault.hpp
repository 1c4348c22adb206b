#pragma once

#include "model/ordalis/Trigger.hpp"

namespace ordalis {

class FailureMode;
class Fault;
class FaultContainer;

struct FaultDescription : detail::Description<Fault, qd::zero::ModelElement, &Meta::m_Fault> {
    static constexpr bool kAbstract = true;

    using faultName = detail::Attribute<1, &Meta::m_Fault_faultName, std::u16string>;
    using faultDescription = detail::Attribute<2, &Meta::m_Fault_faultDescription, std::u16string>;
    using isDependent = detail::Attribute<3, &Meta::m_Fault_isDependent, bool>;
    using probability = detail::Attribute<4, &Meta::m_Fault_probability, double>;
    using dependencyLogic = detail::Attribute<5, &Meta::m_Fault_dependencyLogic, std::u16string>;
    using triggerOn = detail::SingleContainment<6, &Meta::m_Fault_triggerOn, Trigger>;
    using domain = detail::Attribute<7, &Meta::m_Fault_domain, DomainType>;
    using resyncUUID = detail::Attribute<8, &Meta::m_Fault_resyncUUID, boost::uuids::uuid>;
    using lastUpdated = detail::Attribute<9, &Meta::m_Fault_lastUpdated, boost::posix_time::ptime>;
    using failureMode = detail::SingleReference<10, &Meta::m_Fault_failureMode, FailureMode>;
    using faultContainer = detail::ContainerSide<11, &Meta::m_Fault_faultContainer, FaultContainer>;
    using Properties = detail::PropertyList<faultName, faultDescription, isDependent, probability, dependencyLogic,
                                            triggerOn, domain, resyncUUID, lastUpdated, failureMode, faultContainer>;
};

/// The handle of `Fault` or of a subclass, with the query terms of a fault attached to that very class.
template <class D>
class FaultHandle : public detail::DescribedHandle<D> {
    using Base = detail::DescribedHandle<D>;
    using Own = FaultDescription;

public:
    using Base::Base;

    static const auto& faultName() { return Base::template term<Own::faultName>(); }
    static const auto& faultDescription() { return Base::template term<Own::faultDescription>(); }
    static const auto& isDependent() { return Base::template term<Own::isDependent>(); }
    static const auto& probability() { return Base::template term<Own::probability>(); }
    static const auto& dependencyLogic() { return Base::template term<Own::dependencyLogic>(); }
    static const auto& domain() { return Base::template term<Own::domain>(); }
    static const auto& resyncUUID() { return Base::template term<Own::resyncUUID>(); }
    static const auto& lastUpdated() { return Base::template term<Own::lastUpdated>(); }
    static const auto& triggerOn() { return Base::template term<Own::triggerOn>(); }
    static const auto& failureMode() { return Base::template term<Own::failureMode>(); }
    static const auto& faultContainer() { return Base::template term<Own::faultContainer>(); }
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

    const std::u16string& getFaultName() const { return field<Own::faultName>().get(); }
    const std::u16string& getFaultDescription() const { return field<Own::faultDescription>().get(); }
    bool getIsDependent() const { return field<Own::isDependent>().get(); }
    double getProbability() const { return field<Own::probability>().get(); }
    const std::u16string& getDependencyLogic() const { return field<Own::dependencyLogic>().get(); }
    DomainType getDomain() const { return field<Own::domain>().get(); }
    const boost::uuids::uuid& getResyncUUID() const { return field<Own::resyncUUID>().get(); }
    const boost::posix_time::ptime& getLastUpdated() const { return field<Own::lastUpdated>().get(); }

    void setFaultName(const std::u16string& name) { field<Own::faultName>().set(*this, name); }
    void setFaultDescription(const std::u16string& text) { field<Own::faultDescription>().set(*this, text); }
    void setIsDependent(bool dependent) { field<Own::isDependent>().set(*this, dependent); }
    void setProbability(double probability) { field<Own::probability>().set(*this, probability); }
    void setDependencyLogic(const std::u16string& logic) { field<Own::dependencyLogic>().set(*this, logic); }
    void setDomain(const DomainType& domain) { field<Own::domain>().set(*this, domain); }
    void setResyncUUID(const boost::uuids::uuid& id) { field<Own::resyncUUID>().set(*this, id); }
    void setLastUpdated(const boost::posix_time::ptime& time) { field<Own::lastUpdated>().set(*this, time); }

    /// The fault owns its trigger. One that is replaced stays alive, at the top level.
    Trigger getTriggerOn() const { return field<Own::triggerOn>().get(*this); }
    bool hasTriggerOn() const { return field<Own::triggerOn>().has(*this); }
    void setTriggerOn(const Trigger& trigger) { field<Own::triggerOn>().set(*this, trigger); }
    void basicSetTriggerOn(const Trigger& trigger) { field<Own::triggerOn>().basicSet(*this, trigger); }
    Trigger createIntoTriggerOn(Trigger::BuilderWrapper builder, const boost::uuids::uuid& id) {
        return field<Own::triggerOn>().createInto(*this, builder, id);
    }

    /// The failure mode may lie in a linked model. A proxy for it is returned until it resolves to a failure mode that
    /// lists this fault.
    FailureMode getFailureMode() const;
    bool hasFailureMode() const { return field<Own::failureMode>().has(*this); }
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

    std::u16string getFaultName() const { return get<Own::faultName>(); }
    std::u16string getFaultDescription() const { return get<Own::faultDescription>(); }
    bool getIsDependent() const { return get<Own::isDependent>(); }
    double getProbability() const { return get<Own::probability>(); }
    std::u16string getDependencyLogic() const { return get<Own::dependencyLogic>(); }
    DomainType getDomain() const { return get<Own::domain>(); }
    boost::uuids::uuid getResyncUUID() const { return get<Own::resyncUUID>(); }
    boost::posix_time::ptime getLastUpdated() const { return get<Own::lastUpdated>(); }

    /// Creates the pending trigger, if there is one.
    Trigger getTriggerOn() const { return Trigger(slot<Own::triggerOn>().child.create(builder())); }

    void doSetFaultName(const std::u16string& name) { slot<Own::faultName>().store(name); }
    void doSetFaultDescription(const std::u16string& text) { slot<Own::faultDescription>().store(text); }
    void doSetIsDependent(bool dependent) { slot<Own::isDependent>().store(dependent); }
    void doSetProbability(double probability) { slot<Own::probability>().store(probability); }
    void doSetDependencyLogic(const std::u16string& logic) { slot<Own::dependencyLogic>().store(logic); }
    void doSetDomain(const DomainType& domain) { slot<Own::domain>().store(domain); }
    void doSetResyncUUID(const boost::uuids::uuid& id) { slot<Own::resyncUUID>().store(id); }
    void doSetLastUpdated(const boost::posix_time::ptime& time) { slot<Own::lastUpdated>().store(time); }
    void doSetTriggerOn(detail::BuilderPointer trigger) { slot<Own::triggerOn>().store(std::move(trigger)); }
    void doSetFailureMode(const FailureMode& mode);
};

/// The setters that the builder `B` of each kind of fault has.
template <class B>
class Fault::Impl::BuilderBase : public detail::DescribedBuilder<FaultDescription, B> {
    using Base = detail::DescribedBuilder<FaultDescription, B>;
    using Own = FaultDescription;

public:
    B& setFaultName(const std::u16string& name) { return Base::template store<Own::faultName>(name); }
    B& setFaultDescription(const std::u16string& text) { return Base::template store<Own::faultDescription>(text); }
    B& setIsDependent(bool dependent) { return Base::template store<Own::isDependent>(dependent); }
    B& setProbability(double probability) { return Base::template store<Own::probability>(probability); }
    B& setDependencyLogic(const std::u16string& logic) { return Base::template store<Own::dependencyLogic>(logic); }
    B& setDomain(const DomainType& domain) { return Base::template store<Own::domain>(domain); }
    B& setResyncUUID(const boost::uuids::uuid& id) { return Base::template store<Own::resyncUUID>(id); }
    B& setLastUpdated(const boost::posix_time::ptime& time) { return Base::template store<Own::lastUpdated>(time); }
    B& setTriggerOn(Trigger::BuilderWrapper trigger) { return Base::template store<Own::triggerOn>(trigger->clone()); }
    B& setFailureMode(const FailureMode& mode) { return Base::template store<Own::failureMode>(mode); }

protected:
    using Base::Base;
};

class Fault::Constrainables : public detail::DescribedConstrainables<FaultDescription> {
public:
    using DescribedConstrainables::DescribedConstrainables;

    Member<Own::faultName> faultName = member<Own::faultName>();
    Member<Own::faultDescription> faultDescription = member<Own::faultDescription>();
    Member<Own::isDependent> isDependent = member<Own::isDependent>();
    Member<Own::probability> probability = member<Own::probability>();
    Member<Own::dependencyLogic> dependencyLogic = member<Own::dependencyLogic>();
    Member<Own::domain> domain = member<Own::domain>();
    Member<Own::resyncUUID> resyncUUID = member<Own::resyncUUID>();
    Member<Own::lastUpdated> lastUpdated = member<Own::lastUpdated>();
    Member<Own::triggerOn> triggerOn = member<Own::triggerOn>();
    Member<Own::failureMode> failureMode = member<Own::failureMode>();
    Member<Own::faultContainer> faultContainer = member<Own::faultContainer>();
};

}  // namespace ordalis
