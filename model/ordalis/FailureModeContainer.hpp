/*
 * Defines the element that owns failure modes and records the UUID and name of a fault model. The
 * description names the three properties, and the handle, element, builders and constraint terms
 * refer to them through Own. Children arrive in two ways: createIntoFailureModes builds one
 * straight into an existing container, while the builder collects child builders and creates the
 * children when the container itself is built.
 */
#pragma once

#include "model/ordalis/FailureMode.hpp"

namespace ordalis {

// Declared ahead of the description, which takes the class as a template argument.
class FailureModeContainer;

// The indexes here count from 1 independently of those in FailureMode. The containment is the
// owning side; FailureMode's modeContainer is the view from the child.
struct FailureModeContainerDescription
    : detail::Description<FailureModeContainer, qd::zero::ModelElement, &Meta::m_FailureModeContainer> {
    using faultModelUUID = detail::Attribute<1, &Meta::m_FailureModeContainer_faultModelUUID, boost::uuids::uuid>;
    using faultModelName = detail::Attribute<2, &Meta::m_FailureModeContainer_faultModelName, std::u16string>;
    using failureModes = detail::ManyContainment<3, &Meta::m_FailureModeContainer_failureModes, FailureMode>;
    using Properties = detail::PropertyList<faultModelUUID, faultModelName, failureModes>;
};

/// The failure modes of one fault model.
class FailureModeContainer : public detail::DescribedHandle<FailureModeContainerDescription> {
public:
    class Impl;
    class Builder;
    class Constrainables;
    using DescribedHandle::DescribedHandle;

    static const auto& faultModelUUID() { return term<Own::faultModelUUID>(); }
    static const auto& faultModelName() { return term<Own::faultModelName>(); }
    static const auto& failureModes() { return term<Own::failureModes>(); }
};

/// See `detail::DescribedElement` for what the accessors promise and raise.
class FailureModeContainer::Impl final : public detail::DescribedElement<FailureModeContainerDescription> {
public:
    class BuilderImpl;
    using DescribedElement::DescribedElement;

    const boost::uuids::uuid& getFaultModelUUID() const { return field<Own::faultModelUUID>().get(); }
    const std::u16string& getFaultModelName() const { return field<Own::faultModelName>().get(); }

    void setFaultModelUUID(const boost::uuids::uuid& id) { field<Own::faultModelUUID>().set(*this, id); }
    void setFaultModelName(const std::u16string& name) { field<Own::faultModelName>().set(*this, name); }

    // Refuses a proxy owner and returns the live sequence, not a copy.
    const Own::failureModes::Sequence& getFailureModes() const { return field<Own::failureModes>().get(*this); }
    // Adding to or removing from this sequence changes which failure modes the container owns.
    Own::failureModes::Sequence& getFailureModesMutable() { return field<Own::failureModes>().get(*this); }
    bool hasFailureModes() const { return field<Own::failureModes>().has(*this); }
    FailureMode createIntoFailureModes(FailureMode::BuilderWrapper builder, const boost::uuids::uuid& id) {
        // The field builds the child with the given id and adds it to the sequence, so the
        // returned failure mode is already attached.
        return field<Own::failureModes>().createInto(*this, builder, id);
    }
};

// Keeps the children as builders, not as elements: no failure mode exists until the container is
// built.
class FailureModeContainer::Impl::BuilderImpl : public PendingValues {
public:
    using PendingValues::PendingValues;

    boost::uuids::uuid getFaultModelUUID() const { return get<Own::faultModelUUID>(); }
    std::u16string getFaultModelName() const { return get<Own::faultModelName>(); }

    void doSetFaultModelUUID(const boost::uuids::uuid& id) { slot<Own::faultModelUUID>().store(id); }
    void doSetFaultModelName(const std::u16string& name) { slot<Own::faultModelName>().store(name); }
    // Takes the builder by value and moves it into the pending list, so the list owns it from then
    // on.
    void doAddFailureModes(detail::BuilderPointer mode) { slot<Own::failureModes>().store(std::move(mode)); }
    // Drops the child builders collected so far; the two attributes keep their values.
    void doClearFailureModes() { slot<Own::failureModes>().clear(); }
};

class FailureModeContainer::Builder final : public detail::ConcreteBuilder<FailureModeContainer> {
public:
    using ConcreteBuilder::ConcreteBuilder;

    Builder& setFaultModelUUID(const boost::uuids::uuid& id) { return store<Own::faultModelUUID>(id); }
    Builder& setFaultModelName(const std::u16string& name) { return store<Own::faultModelName>(name); }
    // Stores a clone, so the caller keeps its own builder and may go on changing it. Adding the
    // same builder twice leaves two pending children, each created separately.
    Builder& addFailureModes(FailureMode::BuilderWrapper mode) { return store<Own::failureModes>(mode->clone()); }
};

// Mirrors the description: a property added there needs a member here before constraints can use
// it.
class FailureModeContainer::Constrainables : public detail::DescribedConstrainables<FailureModeContainerDescription> {
public:
    using DescribedConstrainables::DescribedConstrainables;

    Member<Own::faultModelUUID> faultModelUUID = member<Own::faultModelUUID>();
    Member<Own::faultModelName> faultModelName = member<Own::faultModelName>();
    Member<Own::failureModes> failureModes = member<Own::failureModes>();
};

}  // namespace ordalis
