#pragma once

#include "model/ordalis/Fault.hpp"

// What the three concrete faults share: they add no property, and differ only in the domain that they start with.
namespace ordalis::detail {

template <class Self, qd::zero::meta::Class Meta::*Member, DomainType Domain>
struct FaultKindDescription : Description<Self, Fault, Member> {
    static constexpr DomainType kDomain = Domain;
    using Properties = PropertyList<>;
};

template <class D>
class FaultKindImpl : public DescribedElement<D> {
public:
    using BuilderImpl = typename DescribedElement<D>::PendingValues;

    FaultKindImpl(const qd::zero::Model& model, const boost::uuids::uuid& id) : DescribedElement<D>(model, id) {
        this->setDomain(D::kDomain);
    }

    /// The domain is the builder's.
    FaultKindImpl(BuilderImpl& pending, const boost::uuids::uuid& id) : DescribedElement<D>(pending, id) {}
};

template <class D>
class FaultKindBuilder : public ConcreteBuilder<typename D::Handle> {
public:
    /// Presets no domain: unless it is given one, the fault gets `KANDOR` whatever its class.
    FaultKindBuilder() = default;

    /// Presets the domain of the class.
    explicit FaultKindBuilder(const qd::zero::Model& model) : ConcreteBuilder<typename D::Handle>(model) {
        this->setDomain(D::kDomain);
    }
};

}  // namespace ordalis::detail
