#pragma once

#include "model/ordalis/Fault.hpp"

namespace ordalis {

class FaultContainer;
class FaultContainerSet;

struct FaultContainerDescription
    : detail::Description<FaultContainer, qd::zero::ModelElement, &Meta::m_FaultContainer> {
    using IsEnabled = detail::Attribute<1, &Meta::m_FaultContainer_isEnabled, bool>;
    using EntityId = detail::Attribute<2, &Meta::m_FaultContainer_faultedEntityID, std::u16string>;
    using EntityName = detail::Attribute<3, &Meta::m_FaultContainer_faultedEntityName, std::u16string>;
    using ActiveFault = detail::Attribute<4, &Meta::m_FaultContainer_activeFaultUUID, boost::uuids::uuid>;
    using Faults = detail::ManyContainment<5, &Meta::m_FaultContainer_faults, Fault>;
    using Set = detail::ContainerSide<6, &Meta::m_FaultContainer_faultContainerSet, FaultContainerSet>;
    using Properties = detail::PropertyList<IsEnabled, EntityId, EntityName, ActiveFault, Faults, Set>;
};

/// The faults of one entity of the design.
class FaultContainer : public detail::DescribedHandle<FaultContainerDescription> {
public:
    class Impl;
    class Builder;
    class Constrainables;
    using DescribedHandle::DescribedHandle;

    static const auto& isEnabled() { return term<Own::IsEnabled>(); }
    static const auto& faultedEntityID() { return term<Own::EntityId>(); }
    static const auto& faultedEntityName() { return term<Own::EntityName>(); }
    static const auto& activeFaultUUID() { return term<Own::ActiveFault>(); }
    static const auto& faultContainerSet() { return term<Own::Set>(); }
    static const auto& faults() { return term<Own::Faults>(); }
};

/// See `detail::DescribedElement` for what the accessors promise and raise.
class FaultContainer::Impl final : public detail::DescribedElement<FaultContainerDescription> {
public:
    class BuilderImpl;
    using DescribedElement::DescribedElement;

    bool getIsEnabled() const { return field<Own::IsEnabled>().get(); }
    const std::u16string& getFaultedEntityID() const { return field<Own::EntityId>().get(); }
    const std::u16string& getFaultedEntityName() const { return field<Own::EntityName>().get(); }
    const boost::uuids::uuid& getActiveFaultUUID() const { return field<Own::ActiveFault>().get(); }

    void setIsEnabled(bool enabled) { field<Own::IsEnabled>().set(*this, enabled); }
    void setFaultedEntityID(const std::u16string& id) { field<Own::EntityId>().set(*this, id); }
    void setFaultedEntityName(const std::u16string& name) { field<Own::EntityName>().set(*this, name); }
    void setActiveFaultUUID(const boost::uuids::uuid& id) { field<Own::ActiveFault>().set(*this, id); }

    const Own::Faults::Sequence& getFaults() const { return field<Own::Faults>().get(*this); }
    Own::Faults::Sequence& getFaultsMutable() { return field<Own::Faults>().get(*this); }
    bool hasFaults() const { return field<Own::Faults>().has(*this); }
    Fault createIntoFaults(Fault::BuilderWrapper builder, const boost::uuids::uuid& id) {
        return field<Own::Faults>().createInto(*this, builder, id);
    }

    /// Setting it moves the container to the end of that set or, if it is empty, to the top level.
    FaultContainerSet getFaultContainerSet() const;
    void setFaultContainerSet(const FaultContainerSet& owner);
    void basicSetFaultContainerSet(const FaultContainerSet& owner);
};

class FaultContainer::Impl::BuilderImpl : public PendingValues {
public:
    using PendingValues::PendingValues;

    bool getIsEnabled() const { return get<Own::IsEnabled>(); }
    std::u16string getFaultedEntityID() const { return get<Own::EntityId>(); }
    std::u16string getFaultedEntityName() const { return get<Own::EntityName>(); }
    boost::uuids::uuid getActiveFaultUUID() const { return get<Own::ActiveFault>(); }

    void doSetIsEnabled(bool enabled) { slot<Own::IsEnabled>().store(enabled); }
    void doSetFaultedEntityID(const std::u16string& id) { slot<Own::EntityId>().store(id); }
    void doSetFaultedEntityName(const std::u16string& name) { slot<Own::EntityName>().store(name); }
    void doSetActiveFaultUUID(const boost::uuids::uuid& id) { slot<Own::ActiveFault>().store(id); }
    void doAddFaults(detail::BuilderPointer fault) { slot<Own::Faults>().store(std::move(fault)); }
    void doClearFaults() { slot<Own::Faults>().clear(); }
};

class FaultContainer::Builder final : public detail::ConcreteBuilder<FaultContainer> {
public:
    using ConcreteBuilder::ConcreteBuilder;

    Builder& setIsEnabled(bool enabled) { return store<Own::IsEnabled>(enabled); }
    Builder& setFaultedEntityID(const std::u16string& id) { return store<Own::EntityId>(id); }
    Builder& setFaultedEntityName(const std::u16string& name) { return store<Own::EntityName>(name); }
    Builder& setActiveFaultUUID(const boost::uuids::uuid& id) { return store<Own::ActiveFault>(id); }
    Builder& addFaults(Fault::BuilderWrapper fault) { return store<Own::Faults>(fault->clone()); }
};

class FaultContainer::Constrainables : public detail::DescribedConstrainables<FaultContainerDescription> {
public:
    using DescribedConstrainables::DescribedConstrainables;

    Member<Own::IsEnabled> isEnabled = member<Own::IsEnabled>();
    Member<Own::EntityId> faultedEntityID = member<Own::EntityId>();
    Member<Own::EntityName> faultedEntityName = member<Own::EntityName>();
    Member<Own::ActiveFault> activeFaultUUID = member<Own::ActiveFault>();
    Member<Own::Set> faultContainerSet = member<Own::Set>();
    Member<Own::Faults> faults = member<Own::Faults>();
};

}  // namespace ordalis
