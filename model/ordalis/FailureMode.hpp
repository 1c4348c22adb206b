/*
 * Defines the failure mode element: three attributes, a many-valued reference to faults and a link
 * back to its container. The description lists these properties once, and the handle, the element,
 * the builders and the constraint terms all name them through Own. Reads and writes on the element
 * go to the field of that property, with the element passed along where the field needs its owner.
 * A builder instead collects values in slots, from which the fields of a new element are filled.
 */
#pragma once

#include "model/ordalis/Fault.hpp"

namespace ordalis {

// The container's header includes this one, so the container can only be forward-declared here.
// FailureMode itself is declared early because its description takes it as a template argument.
class FailureMode;
class FailureModeContainer;

// Each entry ties a property index to its metamodel member and value type. The indexes run from 1
// to 5, and PropertyList names the entries in the same order; a new property needs both an alias
// and a place in that list.
struct FailureModeDescription : detail::Description<FailureMode, qd::zero::ModelElement, &Meta::m_FailureMode> {
    using faultSubsystemName = detail::Attribute<1, &Meta::m_FailureMode_faultSubsystemName, std::u16string>;
    using ID = detail::Attribute<2, &Meta::m_FailureMode_ID, std::u16string>;
    using resyncUUID = detail::Attribute<3, &Meta::m_FailureMode_resyncUUID, boost::uuids::uuid>;
    using associatedFaults = detail::ManyReference<4, &Meta::m_FailureMode_associatedFaults, Fault>;
    using modeContainer = detail::ContainerSide<5, &Meta::m_FailureMode_modeContainer, FailureModeContainer>;
    using Properties = detail::PropertyList<faultSubsystemName, ID, resyncUUID, associatedFaults, modeContainer>;
};

/// Groups faults without owning them. They may lie in linked models.
class FailureMode : public detail::DescribedHandle<FailureModeDescription> {
public:
    // Nested classes are only declared here, since their bases need the description and their
    // bodies follow the handle.
    class Impl;
    class Builder;
    class Constrainables;
    using DescribedHandle::DescribedHandle;

    static const auto& faultSubsystemName() { return term<Own::faultSubsystemName>(); }
    static const auto& iD() { return term<Own::ID>(); }
    static const auto& resyncUUID() { return term<Own::resyncUUID>(); }
    static const auto& modeContainer() { return term<Own::modeContainer>(); }
    static const auto& associatedFaults() { return term<Own::associatedFaults>(); }
};

/// See `detail::DescribedElement` for what the accessors promise and raise.
class FailureMode::Impl final : public detail::DescribedElement<FailureModeDescription> {
public:
    class BuilderImpl;
    using DescribedElement::DescribedElement;

    const std::u16string& getFaultSubsystemName() const { return field<Own::faultSubsystemName>().get(); }
    const std::u16string& getID() const { return field<Own::ID>().get(); }
    const boost::uuids::uuid& getResyncUUID() const { return field<Own::resyncUUID>().get(); }

    void setFaultSubsystemName(const std::u16string& name) { field<Own::faultSubsystemName>().set(*this, name); }
    void setID(const std::u16string& id) { field<Own::ID>().set(*this, id); }
    void setResyncUUID(const boost::uuids::uuid& id) { field<Own::resyncUUID>().set(*this, id); }

    /// A fault that is added leaves its previous failure mode.
    const Own::associatedFaults::Sequence& getAssociatedFaults() const {
        // The field refuses a proxy owner, then hands out its own sequence rather than a copy, so
        // later changes show through the reference.
        return field<Own::associatedFaults>().get(*this);
    }
    // Edits go straight to the sequence, so there is no separate setter for the whole list.
    Own::associatedFaults::Sequence& getAssociatedFaultsMutable() { return field<Own::associatedFaults>().get(*this); }
    // Unlike the two getters above, this does not refuse a proxy owner; it only asks whether the
    // sequence is empty.
    bool hasAssociatedFaults() const { return field<Own::associatedFaults>().has(*this); }

    /// Setting it moves the failure mode to the end of that container or, if it is empty, to the top level.
    FailureModeContainer getModeContainer() const;
    void setModeContainer(const FailureModeContainer& owner);
    void basicSetModeContainer(const FailureModeContainer& owner);

    /// Does not ask whether that container is alive.
    bool hasModeContainer() const { return isContainedThrough(Own::modeContainer::property()->getOpposite()); }
};

// Holds values by property until an element is built. There is no method for modeContainer, so a
// builder cannot choose the container; the link arises when the failure mode is added to one.
class FailureMode::Impl::BuilderImpl : public PendingValues {
public:
    using PendingValues::PendingValues;

    // Returns a copy, so the result does not depend on later changes to the slot.
    std::u16string getFaultSubsystemName() const { return get<Own::faultSubsystemName>(); }
    std::u16string getID() const { return get<Own::ID>(); }
    boost::uuids::uuid getResyncUUID() const { return get<Own::resyncUUID>(); }

    void doSetFaultSubsystemName(const std::u16string& name) { slot<Own::faultSubsystemName>().store(name); }
    void doSetID(const std::u16string& id) { slot<Own::ID>().store(id); }
    void doSetResyncUUID(const boost::uuids::uuid& id) { slot<Own::resyncUUID>().store(id); }
    // Appends to the pending targets: adding fault A and then fault B keeps both, and build adds
    // them to the sequence in that order.
    void doAddAssociatedFaults(const Fault& fault) { slot<Own::associatedFaults>().store(fault); }
    // Empties the pending list only; faults that are already linked to an element are not
    // affected.
    void doClearAssociatedFaults() { slot<Own::associatedFaults>().clear(); }
};

// Each call returns the builder itself, so calls can be chained.
class FailureMode::Builder final : public detail::ConcreteBuilder<FailureMode> {
public:
    using ConcreteBuilder::ConcreteBuilder;

    Builder& setFaultSubsystemName(const std::u16string& name) { return store<Own::faultSubsystemName>(name); }
    Builder& setID(const std::u16string& id) { return store<Own::ID>(id); }
    Builder& setResyncUUID(const boost::uuids::uuid& id) { return store<Own::resyncUUID>(id); }
    Builder& addAssociatedFaults(const Fault& fault) { return store<Own::associatedFaults>(fault); }
};

// Offers one public member for each property of the description, for use in constraints.
class FailureMode::Constrainables : public detail::DescribedConstrainables<FailureModeDescription> {
public:
    using DescribedConstrainables::DescribedConstrainables;

    // The base is constructed before these initializers run, so they may call its member function.
    Member<Own::faultSubsystemName> faultSubsystemName = member<Own::faultSubsystemName>();
    Member<Own::ID> iD = member<Own::ID>();
    Member<Own::resyncUUID> resyncUUID = member<Own::resyncUUID>();
    Member<Own::modeContainer> modeContainer = member<Own::modeContainer>();
    Member<Own::associatedFaults> associatedFaults = member<Own::associatedFaults>();
};

}  // namespace ordalis
