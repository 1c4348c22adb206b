#pragma once

#include "model/ordalis/FaultContainer.hpp"
#include "model/ordalis/conditional/Conditional.hpp"

namespace ordalis {

class FaultContainerSet;

struct FaultContainerSetDescription
    : detail::Description<FaultContainerSet, qd::zero::ModelElement, &Meta::m_FaultContainerSet> {
    using modelUUID = detail::Attribute<1, &Meta::m_FaultContainerSet_modelUUID, boost::uuids::uuid>;
    using modelName = detail::Attribute<2, &Meta::m_FaultContainerSet_modelName, std::u16string>;
    using isEnabled = detail::Attribute<3, &Meta::m_FaultContainerSet_isEnabled, bool>;
    using lastUpdatedAt = detail::Attribute<4, &Meta::m_FaultContainerSet_lastUpdatedAt, boost::posix_time::ptime>;
    using faultContainers = detail::ManyContainment<5, &Meta::m_FaultContainerSet_faultContainers, FaultContainer>;
    using conditionals = detail::ManyContainment<6, &Meta::m_FaultContainerSet_conditionals, conditional::Conditional>;
    using Properties =
        detail::PropertyList<modelUUID, modelName, isEnabled, lastUpdatedAt, faultContainers, conditionals>;
};

/// The fault containers and conditionals of one design model.
class FaultContainerSet : public detail::DescribedHandle<FaultContainerSetDescription> {
public:
    class Impl;
    class Builder;
    class Constrainables;
    using DescribedHandle::DescribedHandle;

    static const auto& modelUUID() { return term<Own::modelUUID>(); }
    static const auto& modelName() { return term<Own::modelName>(); }
    static const auto& isEnabled() { return term<Own::isEnabled>(); }
    static const auto& lastUpdatedAt() { return term<Own::lastUpdatedAt>(); }
    static const auto& faultContainers() { return term<Own::faultContainers>(); }
    static const auto& conditionals() { return term<Own::conditionals>(); }
};

/// See `detail::DescribedElement` for what the accessors promise and raise.
class FaultContainerSet::Impl final : public detail::DescribedElement<FaultContainerSetDescription> {
public:
    class BuilderImpl;
    using DescribedElement::DescribedElement;

    const boost::uuids::uuid& getModelUUID() const { return field<Own::modelUUID>().get(); }
    const std::u16string& getModelName() const { return field<Own::modelName>().get(); }
    bool getIsEnabled() const { return field<Own::isEnabled>().get(); }
    const boost::posix_time::ptime& getLastUpdatedAt() const { return field<Own::lastUpdatedAt>().get(); }

    void setModelUUID(const boost::uuids::uuid& id) { field<Own::modelUUID>().set(*this, id); }
    void setModelName(const std::u16string& name) { field<Own::modelName>().set(*this, name); }
    void setIsEnabled(bool enabled) { field<Own::isEnabled>().set(*this, enabled); }
    void setLastUpdatedAt(const boost::posix_time::ptime& time) { field<Own::lastUpdatedAt>().set(*this, time); }

    const Own::faultContainers::Sequence& getFaultContainers() const {
        return field<Own::faultContainers>().get(*this);
    }
    Own::faultContainers::Sequence& getFaultContainersMutable() { return field<Own::faultContainers>().get(*this); }
    bool hasFaultContainers() const { return field<Own::faultContainers>().has(*this); }
    FaultContainer createIntoFaultContainers(FaultContainer::BuilderWrapper builder, const boost::uuids::uuid& id) {
        return field<Own::faultContainers>().createInto(*this, builder, id);
    }

    /// This sequence may hold one conditional several times. It stays contained while an entry remains, and all its
    /// entries go when it leaves.
    const Own::conditionals::Sequence& getConditionals() const { return field<Own::conditionals>().get(*this); }
    Own::conditionals::Sequence& getConditionalsMutable() { return field<Own::conditionals>().get(*this); }
    bool hasConditionals() const { return field<Own::conditionals>().has(*this); }
    conditional::Conditional createIntoConditionals(conditional::Conditional::BuilderWrapper builder,
                                                    const boost::uuids::uuid& id) {
        return field<Own::conditionals>().createInto(*this, builder, id);
    }
};

class FaultContainerSet::Impl::BuilderImpl : public PendingValues {
public:
    using PendingValues::PendingValues;

    boost::uuids::uuid getModelUUID() const { return get<Own::modelUUID>(); }
    std::u16string getModelName() const { return get<Own::modelName>(); }
    bool getIsEnabled() const { return get<Own::isEnabled>(); }
    boost::posix_time::ptime getLastUpdatedAt() const { return get<Own::lastUpdatedAt>(); }

    void doSetModelUUID(const boost::uuids::uuid& id) { slot<Own::modelUUID>().store(id); }
    void doSetModelName(const std::u16string& name) { slot<Own::modelName>().store(name); }
    void doSetIsEnabled(bool enabled) { slot<Own::isEnabled>().store(enabled); }
    void doSetLastUpdatedAt(const boost::posix_time::ptime& time) { slot<Own::lastUpdatedAt>().store(time); }
    void doAddFaultContainers(detail::BuilderPointer child) { slot<Own::faultContainers>().store(std::move(child)); }
    void doClearFaultContainers() { slot<Own::faultContainers>().clear(); }
    void doAddConditionals(detail::BuilderPointer child) { slot<Own::conditionals>().store(std::move(child)); }
    void doClearConditionals() { slot<Own::conditionals>().clear(); }
};

class FaultContainerSet::Builder final : public detail::ConcreteBuilder<FaultContainerSet> {
public:
    using ConcreteBuilder::ConcreteBuilder;

    Builder& setModelUUID(const boost::uuids::uuid& id) { return store<Own::modelUUID>(id); }
    Builder& setModelName(const std::u16string& name) { return store<Own::modelName>(name); }
    Builder& setIsEnabled(bool enabled) { return store<Own::isEnabled>(enabled); }
    Builder& setLastUpdatedAt(const boost::posix_time::ptime& time) { return store<Own::lastUpdatedAt>(time); }
    Builder& addFaultContainers(FaultContainer::BuilderWrapper child) {
        return store<Own::faultContainers>(child->clone());
    }
    Builder& addConditionals(conditional::Conditional::BuilderWrapper child) {
        return store<Own::conditionals>(child->clone());
    }
};

class FaultContainerSet::Constrainables : public detail::DescribedConstrainables<FaultContainerSetDescription> {
public:
    using DescribedConstrainables::DescribedConstrainables;

    Member<Own::modelUUID> modelUUID = member<Own::modelUUID>();
    Member<Own::modelName> modelName = member<Own::modelName>();
    Member<Own::isEnabled> isEnabled = member<Own::isEnabled>();
    Member<Own::lastUpdatedAt> lastUpdatedAt = member<Own::lastUpdatedAt>();
    Member<Own::faultContainers> faultContainers = member<Own::faultContainers>();
    Member<Own::conditionals> conditionals = member<Own::conditionals>();
};

}  // namespace ordalis
