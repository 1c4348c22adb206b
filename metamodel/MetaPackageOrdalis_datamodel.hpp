#pragma once

#include "platform/qd0/meta/AbstractMetaPackage.hpp"
#include "platform/qd0/meta/PropertySerializer.hpp"

/// Builds the metamodel of the packages `ordalis` and `ordalis.conditional` in the meta registry, and then holds its
/// handles for the rest of the process. They are for reading only.
class MetaPackageOrdalis_datamodel : public qd::zero::meta::AbstractMetaPackage {
    using Package = qd::zero::meta::Package;
    using Class = qd::zero::meta::Class;
    using Property = qd::zero::meta::Property;
    using Enum = qd::zero::meta::Enum;
    using EnumLiteral = qd::zero::meta::EnumLiteral;
    using MetaRegistry = qd::zero::meta::MetaRegistry;
    using PropertySerializerRegistry = qd::zero::meta::PropertySerializerRegistry;

public:
    /// The one instance, from any thread. The first call builds it, replacing a registered metamodel of the same root
    /// UUID. If that call throws, nothing is registered and the next one tries again.
    static MetaPackageOrdalis_datamodel* getInstance();

    MetaPackageOrdalis_datamodel(const MetaPackageOrdalis_datamodel&) = delete;
    MetaPackageOrdalis_datamodel& operator=(const MetaPackageOrdalis_datamodel&) = delete;

    Package m_rootPackage;
    Package m_ordalisPackage;

    Class m_FailureMode;
    Property m_FailureMode_faultSubsystemName;
    Property m_FailureMode_ID;
    Property m_FailureMode_resyncUUID;
    Property m_FailureMode_associatedFaults;
    Property m_FailureMode_modeContainer;

    Class m_FailureModeContainer;
    Property m_FailureModeContainer_faultModelUUID;
    Property m_FailureModeContainer_faultModelName;
    Property m_FailureModeContainer_failureModes;

    Class m_Fault;
    Property m_Fault_faultName;
    Property m_Fault_faultDescription;
    Property m_Fault_isDependent;
    Property m_Fault_probability;
    Property m_Fault_dependencyLogic;
    Property m_Fault_triggerOn;
    Property m_Fault_domain;
    Property m_Fault_resyncUUID;
    Property m_Fault_lastUpdated;
    Property m_Fault_failureMode;
    Property m_Fault_faultContainer;

    Class m_FaultContainer;
    Property m_FaultContainer_isEnabled;
    Property m_FaultContainer_faultedEntityID;
    Property m_FaultContainer_faultedEntityName;
    Property m_FaultContainer_activeFaultUUID;
    Property m_FaultContainer_faults;
    Property m_FaultContainer_faultContainerSet;

    Class m_FaultContainerSet;
    Property m_FaultContainerSet_modelUUID;
    Property m_FaultContainerSet_modelName;
    Property m_FaultContainerSet_isEnabled;
    Property m_FaultContainerSet_lastUpdatedAt;
    Property m_FaultContainerSet_faultContainers;
    Property m_FaultContainerSet_conditionals;

    Class m_KDFault;

    Class m_TVFault;

    Class m_Trigger;
    Property m_Trigger_type;
    Property m_Trigger_signal;
    Property m_Trigger_value;
    Property m_Trigger_relOp;

    Class m_VLFault;

    Enum m_DomainType;
    EnumLiteral m_DomainType_KANDOR;
    EnumLiteral m_DomainType_VELLORA;
    EnumLiteral m_DomainType_TORVIK;

    Enum m_RelOp;
    EnumLiteral m_RelOp_GT;
    EnumLiteral m_RelOp_LT;

    Enum m_TriggerType;
    EnumLiteral m_TriggerType_PERMANENT;
    EnumLiteral m_TriggerType_MANUAL;
    EnumLiteral m_TriggerType_TIMED;
    EnumLiteral m_TriggerType_SIGNAL;

    Package m_conditionalPackage;

    Class m_Conditional;
    Property m_Conditional_name;
    Property m_Conditional_symbols;
    Property m_Conditional_condition;

    Class m_ExpressionSymbol;
    Property m_ExpressionSymbol_expression;

    Class m_ModelElementSymbol;
    Property m_ModelElementSymbol_modelElementID;
    Property m_ModelElementSymbol_modelElementName;

    Class m_Symbol;
    Property m_Symbol_name;
    Property m_Symbol_conditional;

private:
    MetaPackageOrdalis_datamodel() { initialize(); }

    void initialize();
    void instantiate_ordalis(MetaRegistry* registry);
    void instantiate_ordalis_conditional(MetaRegistry* registry);
    void weave_ordalis(MetaRegistry* registry, PropertySerializerRegistry* serializers);
    void weave_ordalis_conditional(MetaRegistry* registry, PropertySerializerRegistry* serializers);
};
