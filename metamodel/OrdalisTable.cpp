#include "metamodel/Factories.hpp"
#include "metamodel/Tables.hpp"
#include "model/ordalis/Enumerations.hpp"

// The classes are only named here: the source of each one compiles its factories.
namespace ordalis {

class FailureMode;
class FailureModeContainer;
class Fault;
class FaultContainer;
class FaultContainerSet;
class KDFault;
class TVFault;
class Trigger;
class VLFault;

}  // namespace ordalis

namespace ordalis::metamodel {
namespace {

constexpr PropertyRow kFailureMode[] = {
    {&Meta::m_FailureMode_faultSubsystemName, u"faultSubsystemName", "79aa7b21-a4a0-3234-93ac-711a255a5cf0", u"String"},
    {&Meta::m_FailureMode_ID, u"ID", "1ed547c9-987d-3a9c-834f-f29a7aabeff1", u"String"},
    {&Meta::m_FailureMode_resyncUUID, u"resyncUUID", "10c5d585-4f72-3b78-8bde-f745cab00877", u"UUID"},
    link(&Meta::m_FailureMode_associatedFaults, u"associatedFaults", "65f31279-fa62-3b82-8ad4-213c8f65221c",
         &Meta::m_Fault, kMany, &Meta::m_Fault_failureMode),
    link(&Meta::m_FailureMode_modeContainer, u"modeContainer", "596b49d9-1601-3d03-9d94-b7c0371e6ab9",
         &Meta::m_FailureModeContainer, kTransient, &Meta::m_FailureModeContainer_failureModes),
};

constexpr PropertyRow kFailureModeContainer[] = {
    {&Meta::m_FailureModeContainer_faultModelUUID, u"faultModelUUID", "853bc82b-0956-3be9-b74c-c94de5a23ee1", u"UUID"},
    {&Meta::m_FailureModeContainer_faultModelName, u"faultModelName", "6b71bb50-2265-38bd-b205-e50b2a7b1da1",
     u"String"},
    link(&Meta::m_FailureModeContainer_failureModes, u"failureModes", "3bb0a26f-9676-3cc0-9896-948d64a8e8cd",
         &Meta::m_FailureMode, kMany | kComposite, &Meta::m_FailureMode_modeContainer),
};

constexpr PropertyRow kFault[] = {
    {&Meta::m_Fault_faultName, u"faultName", "9c487c33-7d19-3fde-9e92-f11da4fa4663", u"String"},
    {&Meta::m_Fault_faultDescription, u"faultDescription", "80c2141d-1ea9-365d-b9bf-4d04efc879f6", u"String"},
    {&Meta::m_Fault_isDependent, u"isDependent", "34ffd264-cb42-38fc-b9a6-0cc9bc8d6626", u"Boolean"},
    {&Meta::m_Fault_probability, u"probability", "be2e8684-3201-35f8-9df5-3fd5cff022b5", u"Real"},
    {&Meta::m_Fault_dependencyLogic, u"dependencyLogic", "a18ba0a0-d7fb-3e4a-bc83-c201680fbc2e", u"String"},
    link(&Meta::m_Fault_triggerOn, u"triggerOn", "d5143515-bb30-3229-97fa-28865ff5719f", &Meta::m_Trigger, kComposite),
    {&Meta::m_Fault_domain, u"domain", "3c6761e8-6a39-3ac9-baad-016b568749f4", &Meta::m_DomainType, u"KANDOR"},
    {&Meta::m_Fault_resyncUUID, u"resyncUUID", "3eab98dc-ae81-38e8-afda-6bb69b89a85e", u"UUID"},
    {&Meta::m_Fault_lastUpdated, u"lastUpdated", "89cccd60-6d37-3e4e-914b-78cbffbbfb39", u"DateTime"},
    link(&Meta::m_Fault_failureMode, u"failureMode", "c44174a3-08a1-33bd-b03b-de35f3606cae", &Meta::m_FailureMode,
         kTransient, &Meta::m_FailureMode_associatedFaults),
    link(&Meta::m_Fault_faultContainer, u"faultContainer", "a3eff5d9-ecb8-3db5-b4a2-99f2524cb1ce",
         &Meta::m_FaultContainer, kTransient, &Meta::m_FaultContainer_faults),
};

constexpr PropertyRow kFaultContainer[] = {
    {&Meta::m_FaultContainer_isEnabled, u"isEnabled", "ff08b1b9-b855-3848-a363-dde593b5a8b5", u"Boolean"},
    {&Meta::m_FaultContainer_faultedEntityID, u"faultedEntityID", "6a8fd41c-b3a4-3619-8330-06b6d866a921", u"String"},
    {&Meta::m_FaultContainer_faultedEntityName, u"faultedEntityName", "18302a29-d69d-366b-bc38-c0c04a9e9bb2",
     u"String"},
    {&Meta::m_FaultContainer_activeFaultUUID, u"activeFaultUUID", "166c9aa3-0a06-301d-8281-0b9ecedae23d", u"UUID"},
    link(&Meta::m_FaultContainer_faults, u"faults", "c7ac75df-1ef0-3df3-852c-07214ee3cc4b", &Meta::m_Fault,
         kMany | kComposite, &Meta::m_Fault_faultContainer),
    link(&Meta::m_FaultContainer_faultContainerSet, u"faultContainerSet", "73a97a49-3547-31c5-a6f9-b55ba3f79b68",
         &Meta::m_FaultContainerSet, kTransient, &Meta::m_FaultContainerSet_faultContainers),
};

constexpr PropertyRow kFaultContainerSet[] = {
    {&Meta::m_FaultContainerSet_modelUUID, u"modelUUID", "518f48c5-1b83-3c05-9f43-6400aaf10993", u"UUID"},
    {&Meta::m_FaultContainerSet_modelName, u"modelName", "601258a6-2f26-3a58-bb3e-8ccea1f7e89a", u"String"},
    {&Meta::m_FaultContainerSet_isEnabled, u"isEnabled", "8703b1cb-3515-396c-9021-bd99cbcc0561", u"Boolean"},
    {&Meta::m_FaultContainerSet_lastUpdatedAt, u"lastUpdatedAt", "cdf895d5-ac6d-332d-b873-5df40cb62a4e", u"DateTime"},
    link(&Meta::m_FaultContainerSet_faultContainers, u"faultContainers", "bab89171-ff4f-3667-9000-9114aee71ce9",
         &Meta::m_FaultContainer, kMany | kComposite, &Meta::m_FaultContainer_faultContainerSet),
    link(&Meta::m_FaultContainerSet_conditionals, u"conditionals", "846353d4-aa66-36d1-bff0-559c206a24c6",
         &Meta::m_Conditional, kMany | kComposite | kNotUnique),
};

constexpr PropertyRow kTrigger[] = {
    {&Meta::m_Trigger_type, u"type", "d5100e75-91ce-36c9-9907-b290f4cb8d73", &Meta::m_TriggerType, u"PERMANENT"},
    {&Meta::m_Trigger_signal, u"signal", "2ba572dc-1d3e-381f-b1a0-540dbf087b39", u"String", u""},
    {&Meta::m_Trigger_value, u"value", "73fd7a5b-8f02-3b70-83e6-a62954af2a30", u"Real", u"0"},
    {&Meta::m_Trigger_relOp, u"relOp", "dd53ec85-a2c6-3796-9322-141ac4e7a5a0", &Meta::m_RelOp, u"GT"},
};

constexpr std::span<const PropertyRow> kNoProperties;

constexpr ClassRow kClasses[] = {
    {&Meta::m_FailureMode, "FailureMode", "a563998f-f3c0-38cb-9580-294ca7aa2e22", createCollectionFor<FailureMode>,
     createBuilderFor<FailureMode>, kFailureMode},
    {&Meta::m_FailureModeContainer, "FailureModeContainer", "eecde170-e011-3085-bf46-05c1e8c24dca",
     createCollectionFor<FailureModeContainer>, createBuilderFor<FailureModeContainer>, kFailureModeContainer},
    {&Meta::m_Fault, "Fault", "fec85337-0db1-384c-a15f-a3993b202809", createCollectionFor<Fault>, nullptr, kFault},
    {&Meta::m_FaultContainer, "FaultContainer", "78724cb3-586b-38c2-8f3e-bc91ab005d20",
     createCollectionFor<FaultContainer>, createBuilderFor<FaultContainer>, kFaultContainer},
    {&Meta::m_FaultContainerSet, "FaultContainerSet", "c78209e8-f451-3ca1-b15e-97b3e6a18542",
     createCollectionFor<FaultContainerSet>, createBuilderFor<FaultContainerSet>, kFaultContainerSet},
    {&Meta::m_KDFault, "KDFault", "dd7f19b1-d49e-3793-b670-f918e37b5b6e", createCollectionFor<KDFault>,
     createBuilderFor<KDFault>, kNoProperties, &Meta::m_Fault},
    {&Meta::m_TVFault, "TVFault", "85e2a128-a54d-3f44-a9da-05f0c0c55822", createCollectionFor<TVFault>,
     createBuilderFor<TVFault>, kNoProperties, &Meta::m_Fault},
    {&Meta::m_Trigger, "Trigger", "4f1566a5-f5fd-3bb0-9a0e-4d1786d2b464", createCollectionFor<Trigger>,
     createBuilderFor<Trigger>, kTrigger},
    {&Meta::m_VLFault, "VLFault", "982acae1-3965-3675-89bf-7f4d130ca85f", createCollectionFor<VLFault>,
     createBuilderFor<VLFault>, kNoProperties, &Meta::m_Fault},
};

static_assert(manyReferencesHaveOpposites(kClasses), "a many-valued reference needs an opposite");

constexpr LiteralRow kDomainType[] = {
    {&Meta::m_DomainType_KANDOR, u"KANDOR", 1, "06e6e3de-cb6c-3f1c-bb26-53e38687debd"},
    {&Meta::m_DomainType_VELLORA, u"VELLORA", 2, "b385c9c3-818b-3c3f-82f8-b68e72962256"},
    {&Meta::m_DomainType_TORVIK, u"TORVIK", 3, "ff2b9764-314a-3b57-bbdb-eb09ca8f6043"},
};

constexpr LiteralRow kRelOp[] = {
    {&Meta::m_RelOp_GT, u"GT", 1, "c31c91e2-b31d-38df-8b60-29aefb5e3b57"},
    {&Meta::m_RelOp_LT, u"LT", 2, "7b5aadb2-951d-3258-bf8a-f2cab9120b06"},
};

constexpr LiteralRow kTriggerType[] = {
    {&Meta::m_TriggerType_PERMANENT, u"PERMANENT", 1, "af963cab-3e5f-32cc-97f8-b9109da5fe76"},
    {&Meta::m_TriggerType_MANUAL, u"MANUAL", 2, "727dc09b-343e-3330-96e2-af2d50b4c9ce"},
    {&Meta::m_TriggerType_TIMED, u"TIMED", 3, "3af5848c-46e7-3509-b45f-b8d3acc4faf0"},
    {&Meta::m_TriggerType_SIGNAL, u"SIGNAL", 4, "7ee4f206-278e-3783-ad78-56ced478955e"},
};

constexpr EnumRow kEnumerations[] = {
    {&Meta::m_DomainType, "DomainType", "eb528a6b-e6d7-3af8-b891-eb6f4cd1cdfd",
     createPrimitiveCollectionFor<DomainType>, registerSerializersFor<DomainType>, kDomainType},
    {&Meta::m_RelOp, "RelOp", "966faad0-bf85-3a64-986e-d19c60486d0b", createPrimitiveCollectionFor<RelOp>,
     registerSerializersFor<RelOp>, kRelOp},
    {&Meta::m_TriggerType, "TriggerType", "e5c5b822-11fd-39b6-b4fa-948aa7a121cb",
     createPrimitiveCollectionFor<TriggerType>, registerSerializersFor<TriggerType>, kTriggerType},
};

}  // namespace

constinit const PackageTable kOrdalisPackage{
    .member = &Meta::m_ordalisPackage,
    .parent = &Meta::m_rootPackage,
    .name = u"ordalis",
    .qualifiedName = "ordalis",
    .nativeName = "ordalis",
    .classes = kClasses,
    .enumerations = kEnumerations,
};

}  // namespace ordalis::metamodel
