#pragma once

#include "model/ordalis/FaultKind.hpp"

namespace ordalis {

class TVFault;

using TVFaultDescription = detail::FaultKindDescription<TVFault, &Meta::m_TVFault, DomainType::TORVIK>;

/// A fault of the `TORVIK` domain.
class TVFault : public FaultHandle<TVFaultDescription> {
public:
    class Impl;
    class Builder;
    using Constrainables = detail::DescribedConstrainables<TVFaultDescription>;
    using FaultHandle::FaultHandle;
};

class TVFault::Impl final : public detail::FaultKindImpl<TVFaultDescription> {
public:
    using FaultKindImpl::FaultKindImpl;
};

/// Only a builder that is made with a model presets the domain; without one it stays `KANDOR`.
class TVFault::Builder final : public detail::FaultKindBuilder<TVFaultDescription> {
public:
    using FaultKindBuilder::FaultKindBuilder;
};

}  // namespace ordalis
