#pragma once

#include "model/ordalis/Fault.hpp"

namespace ordalis {

class FaultContainer;
class FaultContainerSet;

struct FaultContainerDescription
    : detail::Description<FaultContainer, qd::zero::ModelElement, &Meta::m_FaultContainer> {
    using isEnabled = detail::Attribute<1, &Meta::m_FaultContainer_isEnabled, bool>;
    using faultedEntityID = detail::Attribute<2, &Meta::m_FaultContainer_faultedEntityID, std::u16string>;
    using faultedEntityName = detail::Attribute<3, &Meta::m_FaultContainer_faultedEntityName, std::u16string>;
    using activeFaultUUID = detail::Attribute<4, &Meta::m_FaultContainer_activeFaultUUID, boost::uuids::uuid>;
    using faults = detail::ManyContainment<5, &Meta::m_FaultContainer_faults, Fault>;
    using faultContainerSet = detail::ContainerSide<6, &Meta::m_FaultContainer_faultContainerSet, FaultContainerSet>;
    using Properties =
        detail::PropertyList<isEnabled, faultedEntityID, faultedEntityName, activeFaultUUID, faults, faultContainerSet>;
};

/// The faults of one entity of the design.
class FaultContainer : public detail::DescribedHandle<FaultContainerDescription> {
public:
    class Impl;
    class Builder;
    class Constrainables;
    using DescribedHandle::DescribedHandle;

    static const auto& isEnabled() { return term<Own::isEnabled>(); }
    static const auto& faultedEntityID() { return term<Own::faultedEntityID>(); }
    static const auto& faultedEntityName() { return term<Own::faultedEntityName>(); }
    static const auto& activeFaultUUID() { return term<Own::activeFaultUUID>(); }
    static const auto& faultContainerSet() { return term<Own::faultContainerSet>(); }
    static const auto& faults() { return term<Own::faults>(); }
};

/// See `detail::DescribedElement` for what the accessors promise and raise.
class FaultContainer::Impl final : public detail::DescribedElement<FaultContainerDescription> {
public:
    class BuilderImpl;
    using DescribedElement::DescribedElement;

    bool getIsEnabled() const { return field<Own::isEnabled>().get(); }
    const std::u16string& getFaultedEntityID() const { return field<Own::faultedEntityID>().get(); }
    const std::u16string& getFaultedEntityName() const { return field<Own::faultedEntityName>().get(); }
    const boost::uuids::uuid& getActiveFaultUUID() const { return field<Own::activeFaultUUID>().get(); }

    void setIsEnabled(bool enabled) { field<Own::isEnabled>().set(*this, enabled); }
    void setFaultedEntityID(const std::u16string& id) { field<Own::faultedEntityID>().set(*this, id); }
    void setFaultedEntityName(const std::u16string& name) { field<Own::faultedEntityName>().set(*this, name); }
    void setActiveFaultUUID(const boost::uuids::uuid& id) { field<Own::activeFaultUUID>().set(*this, id); }

    const Own::faults::Sequence& getFaults() const { return field<Own::faults>().get(*this); }
    Own::faults::Sequence& getFaultsMutable() { return field<Own::faults>().get(*this); }
    bool hasFaults() const { return field<Own::faults>().has(*this); }
    Fault createIntoFaults(Fault::BuilderWrapper builder, const boost::uuids::uuid& id) {
        return field<Own::faults>().createInto(*this, builder, id);
    }

    /// Setting it moves the container to the end of that set or, if it is empty, to the top level.
    FaultContainerSet getFaultContainerSet() const;
    void setFaultContainerSet(const FaultContainerSet& owner);
    void basicSetFaultContainerSet(const FaultContainerSet& owner);
};

class FaultContainer::Impl::BuilderImpl : public PendingValues {
public:
    using PendingValues::PendingValues;

    bool getIsEnabled() const { return get<Own::isEnabled>(); }
    std::u16string getFaultedEntityID() const { return get<Own::faultedEntityID>(); }
    std::u16string getFaultedEntityName() const { return get<Own::faultedEntityName>(); }
    boost::uuids::uuid getActiveFaultUUID() const { return get<Own::activeFaultUUID>(); }

    void doSetIsEnabled(bool enabled) { slot<Own::isEnabled>().store(enabled); }
    void doSetFaultedEntityID(const std::u16string& id) { slot<Own::faultedEntityID>().store(id); }
    void doSetFaultedEntityName(const std::u16string& name) { slot<Own::faultedEntityName>().store(name); }
    void doSetActiveFaultUUID(const boost::uuids::uuid& id) { slot<Own::activeFaultUUID>().store(id); }
    void doAddFaults(detail::BuilderPointer fault) { slot<Own::faults>().store(std::move(fault)); }
    void doClearFaults() { slot<Own::faults>().clear(); }
};

class FaultContainer::Builder final : public detail::ConcreteBuilder<FaultContainer> {
public:
    using ConcreteBuilder::ConcreteBuilder;

    Builder& setIsEnabled(bool enabled) { return store<Own::isEnabled>(enabled); }
    Builder& setFaultedEntityID(const std::u16string& id) { return store<Own::faultedEntityID>(id); }
    Builder& setFaultedEntityName(const std::u16string& name) { return store<Own::faultedEntityName>(name); }
    Builder& setActiveFaultUUID(const boost::uuids::uuid& id) { return store<Own::activeFaultUUID>(id); }
    Builder& addFaults(Fault::BuilderWrapper fault) { return store<Own::faults>(fault->clone()); }
};

class FaultContainer::Constrainables : public detail::DescribedConstrainables<FaultContainerDescription> {
public:
    using DescribedConstrainables::DescribedConstrainables;

    Member<Own::isEnabled> isEnabled = member<Own::isEnabled>();
    Member<Own::faultedEntityID> faultedEntityID = member<Own::faultedEntityID>();
    Member<Own::faultedEntityName> faultedEntityName = member<Own::faultedEntityName>();
    Member<Own::activeFaultUUID> activeFaultUUID = member<Own::activeFaultUUID>();
    Member<Own::faultContainerSet> faultContainerSet = member<Own::faultContainerSet>();
    Member<Own::faults> faults = member<Own::faults>();
};

}  // namespace ordalis
