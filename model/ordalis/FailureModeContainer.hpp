#pragma once

#include "model/ordalis/FailureMode.hpp"

namespace ordalis {

class FailureModeContainer;

struct FailureModeContainerDescription
    : detail::Description<FailureModeContainer, qd::zero::ModelElement, &Meta::m_FailureModeContainer> {
    using ModelUuid = detail::Attribute<1, &Meta::m_FailureModeContainer_faultModelUUID, boost::uuids::uuid>;
    using ModelName = detail::Attribute<2, &Meta::m_FailureModeContainer_faultModelName, std::u16string>;
    using Modes = detail::ManyContainment<3, &Meta::m_FailureModeContainer_failureModes, FailureMode>;
    using Properties = detail::PropertyList<ModelUuid, ModelName, Modes>;
};

/// The failure modes of one fault model.
class FailureModeContainer : public detail::DescribedHandle<FailureModeContainerDescription> {
public:
    class Impl;
    class Builder;
    class Constrainables;
    using DescribedHandle::DescribedHandle;

    static const auto& faultModelUUID() { return term<Own::ModelUuid>(); }
    static const auto& faultModelName() { return term<Own::ModelName>(); }
    static const auto& failureModes() { return term<Own::Modes>(); }
};

/// See `detail::DescribedElement` for what the accessors promise and raise.
class FailureModeContainer::Impl final : public detail::DescribedElement<FailureModeContainerDescription> {
public:
    class BuilderImpl;
    using DescribedElement::DescribedElement;

    const boost::uuids::uuid& getFaultModelUUID() const { return field<Own::ModelUuid>().get(); }
    const std::u16string& getFaultModelName() const { return field<Own::ModelName>().get(); }

    void setFaultModelUUID(const boost::uuids::uuid& id) { field<Own::ModelUuid>().set(*this, id); }
    void setFaultModelName(const std::u16string& name) { field<Own::ModelName>().set(*this, name); }

    const Own::Modes::Sequence& getFailureModes() const { return field<Own::Modes>().get(*this); }
    Own::Modes::Sequence& getFailureModesMutable() { return field<Own::Modes>().get(*this); }
    bool hasFailureModes() const { return field<Own::Modes>().has(*this); }
    FailureMode createIntoFailureModes(FailureMode::BuilderWrapper builder, const boost::uuids::uuid& id) {
        return field<Own::Modes>().createInto(*this, builder, id);
    }
};

class FailureModeContainer::Impl::BuilderImpl : public PendingValues {
public:
    using PendingValues::PendingValues;

    boost::uuids::uuid getFaultModelUUID() const { return get<Own::ModelUuid>(); }
    std::u16string getFaultModelName() const { return get<Own::ModelName>(); }

    void doSetFaultModelUUID(const boost::uuids::uuid& id) { slot<Own::ModelUuid>().store(id); }
    void doSetFaultModelName(const std::u16string& name) { slot<Own::ModelName>().store(name); }
    void doAddFailureModes(detail::BuilderPointer mode) { slot<Own::Modes>().store(std::move(mode)); }
    void doClearFailureModes() { slot<Own::Modes>().clear(); }
};

class FailureModeContainer::Builder final : public detail::ConcreteBuilder<FailureModeContainer> {
public:
    using ConcreteBuilder::ConcreteBuilder;

    Builder& setFaultModelUUID(const boost::uuids::uuid& id) { return store<Own::ModelUuid>(id); }
    Builder& setFaultModelName(const std::u16string& name) { return store<Own::ModelName>(name); }
    Builder& addFailureModes(FailureMode::BuilderWrapper mode) { return store<Own::Modes>(mode->clone()); }
};

class FailureModeContainer::Constrainables : public detail::DescribedConstrainables<FailureModeContainerDescription> {
public:
    using DescribedConstrainables::DescribedConstrainables;

    Member<Own::ModelUuid> faultModelUUID = member<Own::ModelUuid>();
    Member<Own::ModelName> faultModelName = member<Own::ModelName>();
    Member<Own::Modes> failureModes = member<Own::Modes>();
};

}  // namespace ordalis
