#pragma once

#include "model/ordalis/FaultContainer.hpp"
#include "model/ordalis/conditional/Conditional.hpp"

namespace ordalis {

class FaultContainerSet;

struct FaultContainerSetDescription
    : detail::Description<FaultContainerSet, qd::zero::ModelElement, &Meta::m_FaultContainerSet> {
    using ModelUuid = detail::Attribute<1, &Meta::m_FaultContainerSet_modelUUID, boost::uuids::uuid>;
    using ModelName = detail::Attribute<2, &Meta::m_FaultContainerSet_modelName, std::u16string>;
    using IsEnabled = detail::Attribute<3, &Meta::m_FaultContainerSet_isEnabled, bool>;
    using UpdatedAt = detail::Attribute<4, &Meta::m_FaultContainerSet_lastUpdatedAt, boost::posix_time::ptime>;
    using Containers = detail::ManyContainment<5, &Meta::m_FaultContainerSet_faultContainers, FaultContainer>;
    using Conditionals = detail::ManyContainment<6, &Meta::m_FaultContainerSet_conditionals, conditional::Conditional>;
    using Properties = detail::PropertyList<ModelUuid, ModelName, IsEnabled, UpdatedAt, Containers, Conditionals>;
};

/// The fault containers and conditionals of one design model.
class FaultContainerSet : public detail::DescribedHandle<FaultContainerSetDescription> {
public:
    class Impl;
    class Builder;
    class Constrainables;
    using DescribedHandle::DescribedHandle;

    static const auto& modelUUID() { return term<Own::ModelUuid>(); }
    static const auto& modelName() { return term<Own::ModelName>(); }
    static const auto& isEnabled() { return term<Own::IsEnabled>(); }
    static const auto& lastUpdatedAt() { return term<Own::UpdatedAt>(); }
    static const auto& faultContainers() { return term<Own::Containers>(); }
    static const auto& conditionals() { return term<Own::Conditionals>(); }
};

/// See `detail::DescribedElement` for what the accessors promise and raise.
class FaultContainerSet::Impl final : public detail::DescribedElement<FaultContainerSetDescription> {
public:
    class BuilderImpl;
    using DescribedElement::DescribedElement;

    const boost::uuids::uuid& getModelUUID() const { return field<Own::ModelUuid>().get(); }
    const std::u16string& getModelName() const { return field<Own::ModelName>().get(); }
    bool getIsEnabled() const { return field<Own::IsEnabled>().get(); }
    const boost::posix_time::ptime& getLastUpdatedAt() const { return field<Own::UpdatedAt>().get(); }

    void setModelUUID(const boost::uuids::uuid& id) { field<Own::ModelUuid>().set(*this, id); }
    void setModelName(const std::u16string& name) { field<Own::ModelName>().set(*this, name); }
    void setIsEnabled(bool enabled) { field<Own::IsEnabled>().set(*this, enabled); }
    void setLastUpdatedAt(const boost::posix_time::ptime& time) { field<Own::UpdatedAt>().set(*this, time); }

    const Own::Containers::Sequence& getFaultContainers() const { return field<Own::Containers>().get(*this); }
    Own::Containers::Sequence& getFaultContainersMutable() { return field<Own::Containers>().get(*this); }
    bool hasFaultContainers() const { return field<Own::Containers>().has(*this); }
    FaultContainer createIntoFaultContainers(FaultContainer::BuilderWrapper builder, const boost::uuids::uuid& id) {
        return field<Own::Containers>().createInto(*this, builder, id);
    }

    /// This sequence may hold one conditional several times. It stays contained while an entry remains, and all its
    /// entries go when it leaves.
    const Own::Conditionals::Sequence& getConditionals() const { return field<Own::Conditionals>().get(*this); }
    Own::Conditionals::Sequence& getConditionalsMutable() { return field<Own::Conditionals>().get(*this); }
    bool hasConditionals() const { return field<Own::Conditionals>().has(*this); }
    conditional::Conditional createIntoConditionals(conditional::Conditional::BuilderWrapper builder,
                                                    const boost::uuids::uuid& id) {
        return field<Own::Conditionals>().createInto(*this, builder, id);
    }
};

class FaultContainerSet::Impl::BuilderImpl : public PendingValues {
public:
    using PendingValues::PendingValues;

    boost::uuids::uuid getModelUUID() const { return get<Own::ModelUuid>(); }
    std::u16string getModelName() const { return get<Own::ModelName>(); }
    bool getIsEnabled() const { return get<Own::IsEnabled>(); }
    boost::posix_time::ptime getLastUpdatedAt() const { return get<Own::UpdatedAt>(); }

    void doSetModelUUID(const boost::uuids::uuid& id) { slot<Own::ModelUuid>().store(id); }
    void doSetModelName(const std::u16string& name) { slot<Own::ModelName>().store(name); }
    void doSetIsEnabled(bool enabled) { slot<Own::IsEnabled>().store(enabled); }
    void doSetLastUpdatedAt(const boost::posix_time::ptime& time) { slot<Own::UpdatedAt>().store(time); }
    void doAddFaultContainers(detail::BuilderPointer child) { slot<Own::Containers>().store(std::move(child)); }
    void doClearFaultContainers() { slot<Own::Containers>().clear(); }
    void doAddConditionals(detail::BuilderPointer child) { slot<Own::Conditionals>().store(std::move(child)); }
    void doClearConditionals() { slot<Own::Conditionals>().clear(); }
};

class FaultContainerSet::Builder final : public detail::ConcreteBuilder<FaultContainerSet> {
public:
    using ConcreteBuilder::ConcreteBuilder;

    Builder& setModelUUID(const boost::uuids::uuid& id) { return store<Own::ModelUuid>(id); }
    Builder& setModelName(const std::u16string& name) { return store<Own::ModelName>(name); }
    Builder& setIsEnabled(bool enabled) { return store<Own::IsEnabled>(enabled); }
    Builder& setLastUpdatedAt(const boost::posix_time::ptime& time) { return store<Own::UpdatedAt>(time); }
    Builder& addFaultContainers(FaultContainer::BuilderWrapper child) { return store<Own::Containers>(child->clone()); }
    Builder& addConditionals(conditional::Conditional::BuilderWrapper child) {
        return store<Own::Conditionals>(child->clone());
    }
};

class FaultContainerSet::Constrainables : public detail::DescribedConstrainables<FaultContainerSetDescription> {
public:
    using DescribedConstrainables::DescribedConstrainables;

    Member<Own::ModelUuid> modelUUID = member<Own::ModelUuid>();
    Member<Own::ModelName> modelName = member<Own::ModelName>();
    Member<Own::IsEnabled> isEnabled = member<Own::IsEnabled>();
    Member<Own::UpdatedAt> lastUpdatedAt = member<Own::UpdatedAt>();
    Member<Own::Containers> faultContainers = member<Own::Containers>();
    Member<Own::Conditionals> conditionals = member<Own::Conditionals>();
};

}  // namespace ordalis
