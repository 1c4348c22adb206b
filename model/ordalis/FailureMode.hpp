#pragma once

#include "model/ordalis/Fault.hpp"

namespace ordalis {

class FailureMode;
class FailureModeContainer;

struct FailureModeDescription : detail::Description<FailureMode, qd::zero::ModelElement, &Meta::m_FailureMode> {
    using Subsystem = detail::Attribute<1, &Meta::m_FailureMode_faultSubsystemName, std::u16string>;
    using Id = detail::Attribute<2, &Meta::m_FailureMode_ID, std::u16string>;
    using ResyncUuid = detail::Attribute<3, &Meta::m_FailureMode_resyncUUID, boost::uuids::uuid>;
    using Faults = detail::ManyReference<4, &Meta::m_FailureMode_associatedFaults, Fault>;
    using Container = detail::ContainerSide<5, &Meta::m_FailureMode_modeContainer, FailureModeContainer>;
    using Properties = detail::PropertyList<Subsystem, Id, ResyncUuid, Faults, Container>;
};

/// Groups faults without owning them. They may lie in linked models.
class FailureMode : public detail::DescribedHandle<FailureModeDescription> {
public:
    class Impl;
    class Builder;
    class Constrainables;
    using DescribedHandle::DescribedHandle;

    static const auto& faultSubsystemName() { return term<Own::Subsystem>(); }
    static const auto& iD() { return term<Own::Id>(); }
    static const auto& resyncUUID() { return term<Own::ResyncUuid>(); }
    static const auto& modeContainer() { return term<Own::Container>(); }
    static const auto& associatedFaults() { return term<Own::Faults>(); }
};

/// See `detail::DescribedElement` for what the accessors promise and raise.
class FailureMode::Impl final : public detail::DescribedElement<FailureModeDescription> {
public:
    class BuilderImpl;
    using DescribedElement::DescribedElement;

    const std::u16string& getFaultSubsystemName() const { return field<Own::Subsystem>().get(); }
    const std::u16string& getID() const { return field<Own::Id>().get(); }
    const boost::uuids::uuid& getResyncUUID() const { return field<Own::ResyncUuid>().get(); }

    void setFaultSubsystemName(const std::u16string& name) { field<Own::Subsystem>().set(*this, name); }
    void setID(const std::u16string& id) { field<Own::Id>().set(*this, id); }
    void setResyncUUID(const boost::uuids::uuid& id) { field<Own::ResyncUuid>().set(*this, id); }

    /// A fault that is added leaves its previous failure mode.
    const Own::Faults::Sequence& getAssociatedFaults() const { return field<Own::Faults>().get(*this); }
    Own::Faults::Sequence& getAssociatedFaultsMutable() { return field<Own::Faults>().get(*this); }
    bool hasAssociatedFaults() const { return field<Own::Faults>().has(*this); }

    /// Setting it moves the failure mode to the end of that container or, if it is empty, to the top level.
    FailureModeContainer getModeContainer() const;
    void setModeContainer(const FailureModeContainer& owner);
    void basicSetModeContainer(const FailureModeContainer& owner);

    /// Does not ask whether that container is alive.
    bool hasModeContainer() const { return isContainedThrough(Own::Container::property()->getOpposite()); }
};

class FailureMode::Impl::BuilderImpl : public PendingValues {
public:
    using PendingValues::PendingValues;

    std::u16string getFaultSubsystemName() const { return get<Own::Subsystem>(); }
    std::u16string getID() const { return get<Own::Id>(); }
    boost::uuids::uuid getResyncUUID() const { return get<Own::ResyncUuid>(); }

    void doSetFaultSubsystemName(const std::u16string& name) { slot<Own::Subsystem>().store(name); }
    void doSetID(const std::u16string& id) { slot<Own::Id>().store(id); }
    void doSetResyncUUID(const boost::uuids::uuid& id) { slot<Own::ResyncUuid>().store(id); }
    void doAddAssociatedFaults(const Fault& fault) { slot<Own::Faults>().store(fault); }
    void doClearAssociatedFaults() { slot<Own::Faults>().clear(); }
};

class FailureMode::Builder final : public detail::ConcreteBuilder<FailureMode> {
public:
    using ConcreteBuilder::ConcreteBuilder;

    Builder& setFaultSubsystemName(const std::u16string& name) { return store<Own::Subsystem>(name); }
    Builder& setID(const std::u16string& id) { return store<Own::Id>(id); }
    Builder& setResyncUUID(const boost::uuids::uuid& id) { return store<Own::ResyncUuid>(id); }
    Builder& addAssociatedFaults(const Fault& fault) { return store<Own::Faults>(fault); }
};

class FailureMode::Constrainables : public detail::DescribedConstrainables<FailureModeDescription> {
public:
    using DescribedConstrainables::DescribedConstrainables;

    Member<Own::Subsystem> faultSubsystemName = member<Own::Subsystem>();
    Member<Own::Id> iD = member<Own::Id>();
    Member<Own::ResyncUuid> resyncUUID = member<Own::ResyncUuid>();
    Member<Own::Container> modeContainer = member<Own::Container>();
    Member<Own::Faults> associatedFaults = member<Own::Faults>();
};

}  // namespace ordalis
