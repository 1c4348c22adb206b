#pragma once

#include "model/ordalis/FaultKind.hpp"

namespace ordalis {

class VLFault;

using VLFaultDescription = detail::FaultKindDescription<VLFault, &Meta::m_VLFault, DomainType::VELLORA>;

/// A fault of the `VELLORA` domain.
class VLFault : public FaultHandle<VLFaultDescription> {
public:
    class Impl;
    class Builder;
    using Constrainables = detail::DescribedConstrainables<VLFaultDescription>;
    using FaultHandle::FaultHandle;
};

class VLFault::Impl final : public detail::FaultKindImpl<VLFaultDescription> {
public:
    using FaultKindImpl::FaultKindImpl;
};

/// Only a builder that is made with a model presets the domain; without one it stays `KANDOR`.
class VLFault::Builder final : public detail::FaultKindBuilder<VLFaultDescription> {
public:
    using FaultKindBuilder::FaultKindBuilder;
};

}  // namespace ordalis
