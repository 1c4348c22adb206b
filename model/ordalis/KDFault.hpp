#pragma once

#include "model/ordalis/FaultKind.hpp"

namespace ordalis {

class KDFault;

using KDFaultDescription = detail::FaultKindDescription<KDFault, &Meta::m_KDFault, DomainType::KANDOR>;

/// A fault of the `KANDOR` domain.
class KDFault : public FaultHandle<KDFaultDescription> {
public:
    class Impl;
    class Builder;
    using Constrainables = detail::DescribedConstrainables<KDFaultDescription>;
    using FaultHandle::FaultHandle;
};

class KDFault::Impl final : public detail::FaultKindImpl<KDFaultDescription> {
public:
    using FaultKindImpl::FaultKindImpl;
};

/// Only a builder that is made with a model presets the domain; without one it stays `KANDOR`.
class KDFault::Builder final : public detail::FaultKindBuilder<KDFaultDescription> {
public:
    using FaultKindBuilder::FaultKindBuilder;
};

}  // namespace ordalis
