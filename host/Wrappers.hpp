// One wrapper per host class. Those that add members list them in the source of their name.
#pragma once

#include "host/ClassWrapper.hpp"
#include "host/EnumWrapper.hpp"
#include "model/Classes.hpp"

namespace ordalis::ti {

class FailureModeWrapper final : public ::ti::ClassWrapper<FailureModeWrapper, FailureMode> {
    void defineMembers(zobl::ZOBClass* host) const override;
};

class FailureModeContainerWrapper final : public ::ti::ClassWrapper<FailureModeContainerWrapper, FailureModeContainer> {
    using CreateIntoFailureModes =
        CreateInto<&Meta::m_FailureModeContainer_failureModes, &Impl::getFailureModesMutable>;
    void defineMembers(zobl::ZOBClass* host) const override;
};

class FaultWrapper final : public ::ti::ClassWrapper<FaultWrapper, Fault> {
    using CreateIntoTriggerOn = CreateInto<&Meta::m_Fault_triggerOn, &Impl::setTriggerOn>;
    void defineMembers(zobl::ZOBClass* host) const override;
};

class FaultContainerWrapper final : public ::ti::ClassWrapper<FaultContainerWrapper, FaultContainer> {
    using CreateIntoFaults = CreateInto<&Meta::m_FaultContainer_faults, &Impl::getFaultsMutable>;
    void defineMembers(zobl::ZOBClass* host) const override;
};

class FaultContainerSetWrapper final : public ::ti::ClassWrapper<FaultContainerSetWrapper, FaultContainerSet> {
    using CreateIntoFaultContainers =
        CreateInto<&Meta::m_FaultContainerSet_faultContainers, &Impl::getFaultContainersMutable>;
    using CreateIntoConditionals = CreateInto<&Meta::m_FaultContainerSet_conditionals, &Impl::getConditionalsMutable>;
    void defineMembers(zobl::ZOBClass* host) const override;
};

class TriggerWrapper final : public ::ti::ClassWrapper<TriggerWrapper, Trigger> {
    void defineMembers(zobl::ZOBClass* host) const override;
};

class KDFaultWrapper final : public ::ti::ClassWrapper<KDFaultWrapper, KDFault> {};
class TVFaultWrapper final : public ::ti::ClassWrapper<TVFaultWrapper, TVFault> {};
class VLFaultWrapper final : public ::ti::ClassWrapper<VLFaultWrapper, VLFault> {};

using DomainTypeWrapper = ::ti::EnumWrapper<DomainType>;
using RelOpWrapper = ::ti::EnumWrapper<RelOp>;
using TriggerTypeWrapper = ::ti::EnumWrapper<TriggerType>;

}  // namespace ordalis::ti

namespace ordalis::conditional::ti {

class ConditionalWrapper final : public ::ti::ClassWrapper<ConditionalWrapper, Conditional> {
    using CreateIntoSymbols = CreateInto<&Meta::m_Conditional_symbols, &Impl::getSymbolsMutable>;
    void defineMembers(zobl::ZOBClass* host) const override;
};

class ExpressionSymbolWrapper final : public ::ti::ClassWrapper<ExpressionSymbolWrapper, ExpressionSymbol> {
    void defineMembers(zobl::ZOBClass* host) const override;
};

class ModelElementSymbolWrapper final : public ::ti::ClassWrapper<ModelElementSymbolWrapper, ModelElementSymbol> {
    void defineMembers(zobl::ZOBClass* host) const override;
};

class SymbolWrapper final : public ::ti::ClassWrapper<SymbolWrapper, Symbol> {
    void defineMembers(zobl::ZOBClass* host) const override;
};

}  // namespace ordalis::conditional::ti
