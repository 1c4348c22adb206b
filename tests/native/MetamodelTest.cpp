/*
 * Verifies that the registered metamodel matches a written-down description and that its factories
 * produce matching objects. The describe() functions walk the packages in the registry and print
 * types, properties and literals as text, which one test compares with the expected listing as a
 * whole. Others check that the frozen metamodel refuses changes, and that classes and enumerations
 * supply builders and collections that fit a property's ordering and uniqueness. They reach the
 * metamodel through handles() and registry().
 */
#include <boost/uuid/uuid_io.hpp>

#include "collections/PrimitiveSequence.hpp"
#include "collections/PrimitiveSet.hpp"
#include "tests/support/Holder.hpp"

namespace test {
namespace {

using gw::i18n::ustring_to_utf8;

// The exact output of describe() for the root package, compared as one string, so order, spacing
// and identifiers all count. A type line gives the name, the superclass or underlying type, and
// the identifier; indented lines below it give the type's own members. Inherited properties are
// not repeated, but numbering continues after them: ModelElementSymbol starts at 3 because Symbol
// uses 1 and 2. A change to the model needs the matching change here.
constexpr const char* kExpectedTypes = R"(
class ordalis.FailureMode : qd.zero.ModelElement a563998f-f3c0-38cb-9580-294ca7aa2e22
  1 faultSubsystemName String 79aa7b21-a4a0-3234-93ac-711a255a5cf0
  2 ID String 1ed547c9-987d-3a9c-834f-f29a7aabeff1
  3 resyncUUID UUID 10c5d585-4f72-3b78-8bde-f745cab00877
  4 associatedFaults ordalis.Fault many <> Fault.failureMode 65f31279-fa62-3b82-8ad4-213c8f65221c
  5 modeContainer ordalis.FailureModeContainer transient <> FailureModeContainer.failureModes 596b49d9-1601-3d03-9d94-b7c0371e6ab9
class ordalis.FailureModeContainer : qd.zero.ModelElement eecde170-e011-3085-bf46-05c1e8c24dca
  1 faultModelUUID UUID 853bc82b-0956-3be9-b74c-c94de5a23ee1
  2 faultModelName String 6b71bb50-2265-38bd-b205-e50b2a7b1da1
  3 failureModes ordalis.FailureMode many composite <> FailureMode.modeContainer 3bb0a26f-9676-3cc0-9896-948d64a8e8cd
abstract class ordalis.Fault : qd.zero.ModelElement fec85337-0db1-384c-a15f-a3993b202809
  1 faultName String 9c487c33-7d19-3fde-9e92-f11da4fa4663
  2 faultDescription String 80c2141d-1ea9-365d-b9bf-4d04efc879f6
  3 isDependent Boolean 34ffd264-cb42-38fc-b9a6-0cc9bc8d6626
  4 probability Real be2e8684-3201-35f8-9df5-3fd5cff022b5
  5 dependencyLogic String a18ba0a0-d7fb-3e4a-bc83-c201680fbc2e
  6 triggerOn ordalis.Trigger composite d5143515-bb30-3229-97fa-28865ff5719f
  7 domain ordalis.DomainType = "KANDOR" 3c6761e8-6a39-3ac9-baad-016b568749f4
  8 resyncUUID UUID 3eab98dc-ae81-38e8-afda-6bb69b89a85e
  9 lastUpdated DateTime 89cccd60-6d37-3e4e-914b-78cbffbbfb39
  10 failureMode ordalis.FailureMode transient <> FailureMode.associatedFaults c44174a3-08a1-33bd-b03b-de35f3606cae
  11 faultContainer ordalis.FaultContainer transient <> FaultContainer.faults a3eff5d9-ecb8-3db5-b4a2-99f2524cb1ce
class ordalis.FaultContainer : qd.zero.ModelElement 78724cb3-586b-38c2-8f3e-bc91ab005d20
  1 isEnabled Boolean ff08b1b9-b855-3848-a363-dde593b5a8b5
  2 faultedEntityID String 6a8fd41c-b3a4-3619-8330-06b6d866a921
  3 faultedEntityName String 18302a29-d69d-366b-bc38-c0c04a9e9bb2
  4 activeFaultUUID UUID 166c9aa3-0a06-301d-8281-0b9ecedae23d
  5 faults ordalis.Fault many composite <> Fault.faultContainer c7ac75df-1ef0-3df3-852c-07214ee3cc4b
  6 faultContainerSet ordalis.FaultContainerSet transient <> FaultContainerSet.faultContainers 73a97a49-3547-31c5-a6f9-b55ba3f79b68
class ordalis.FaultContainerSet : qd.zero.ModelElement c78209e8-f451-3ca1-b15e-97b3e6a18542
  1 modelUUID UUID 518f48c5-1b83-3c05-9f43-6400aaf10993
  2 modelName String 601258a6-2f26-3a58-bb3e-8ccea1f7e89a
  3 isEnabled Boolean 8703b1cb-3515-396c-9021-bd99cbcc0561
  4 lastUpdatedAt DateTime cdf895d5-ac6d-332d-b873-5df40cb62a4e
  5 faultContainers ordalis.FaultContainer many composite <> FaultContainer.faultContainerSet bab89171-ff4f-3667-9000-9114aee71ce9
  6 conditionals ordalis.conditional.Conditional many composite repeats 846353d4-aa66-36d1-bff0-559c206a24c6
class ordalis.KDFault : ordalis.Fault dd7f19b1-d49e-3793-b670-f918e37b5b6e
class ordalis.TVFault : ordalis.Fault 85e2a128-a54d-3f44-a9da-05f0c0c55822
class ordalis.Trigger : qd.zero.ModelElement 4f1566a5-f5fd-3bb0-9a0e-4d1786d2b464
  1 type ordalis.TriggerType = "PERMANENT" d5100e75-91ce-36c9-9907-b290f4cb8d73
  2 signal String = "" 2ba572dc-1d3e-381f-b1a0-540dbf087b39
  3 value Real = "0" 73fd7a5b-8f02-3b70-83e6-a62954af2a30
  4 relOp ordalis.RelOp = "GT" dd53ec85-a2c6-3796-9322-141ac4e7a5a0
class ordalis.VLFault : ordalis.Fault 982acae1-3965-3675-89bf-7f4d130ca85f
enum ordalis.DomainType : Integer eb528a6b-e6d7-3af8-b891-eb6f4cd1cdfd
  1 KANDOR 06e6e3de-cb6c-3f1c-bb26-53e38687debd
  2 VELLORA b385c9c3-818b-3c3f-82f8-b68e72962256
  3 TORVIK ff2b9764-314a-3b57-bbdb-eb09ca8f6043
enum ordalis.RelOp : Integer 966faad0-bf85-3a64-986e-d19c60486d0b
  1 GT c31c91e2-b31d-38df-8b60-29aefb5e3b57
  2 LT 7b5aadb2-951d-3258-bf8a-f2cab9120b06
enum ordalis.TriggerType : Integer e5c5b822-11fd-39b6-b4fa-948aa7a121cb
  1 PERMANENT af963cab-3e5f-32cc-97f8-b9109da5fe76
  2 MANUAL 727dc09b-343e-3330-96e2-af2d50b4c9ce
  3 TIMED 3af5848c-46e7-3509-b45f-b8d3acc4faf0
  4 SIGNAL 7ee4f206-278e-3783-ad78-56ced478955e
class ordalis.conditional.Conditional : qd.zero.ModelElement 79fbce89-e536-3ef5-b46b-5ad2314ba2b9
  1 name String 301f51ad-a14a-3203-b49c-578b276e4d7d
  2 symbols ordalis.conditional.Symbol many composite <> Symbol.conditional 2594ed58-5396-39f1-b1ba-822f90349697
  3 condition String 6823ff3b-67a7-3da8-9354-50c29ae73604
class ordalis.conditional.ExpressionSymbol : ordalis.conditional.Symbol 683aed3f-297a-3292-8966-95d9d50aa691
  3 expression String d1effae5-73ee-3b68-a365-1bfefa3ba568
class ordalis.conditional.ModelElementSymbol : ordalis.conditional.Symbol 4f16e785-31b5-310c-b520-bb2ef3521228
  3 modelElementID String 5fc91510-b4a0-3b40-ac5f-7e44e554c2cc
  4 modelElementName String 35fc76c5-8bd3-3a86-884b-cdcdfaf790fa
abstract class ordalis.conditional.Symbol : qd.zero.ModelElement fca905c0-ba5c-3591-9e6a-1c926234bd68
  1 name String 8d1da71b-a6c2-3b0b-be9c-3d9eba189c2f
  2 conditional ordalis.conditional.Conditional transient <> Conditional.symbols cca45020-f24c-3242-b15e-c4c23a6c654a
)";

// Nested packages extend this address with a slash and their qualified name, as the checks on
// getUri() show.
const std::u16string kRootUri = u"https://schema.qd0.example/qd0/ordalis_datamodel/Q7113n";

meta::MetaRegistry& registry() { return *meta::MetaRegistry::getInstance(); }

std::string name(const meta::NamedElement& element) { return ustring_to_utf8(element->getName()); }

// Ends a description with the element's identifier and a newline. The to_string() for identifiers
// is declared in uuid_io.hpp and found through its argument, so that include has to stay.
std::string line(const std::string& text, const ModelElement& element) {
    return text + ' ' + to_string(element->getUuid()) + '\n';
}

// Prints index, name and qualified type, then just the traits that depart from a single, plain,
// unique and ordered property. Index 11 of Fault, for example, becomes "11 faultContainer
// ordalis.FaultContainer transient <> FaultContainer.faults" plus its identifier.
std::string describe(const meta::Property& property) {
    std::string text = "  " + std::to_string(property->getIndex()) + ' ' + name(property) + ' ' +
                       property->getType()->getQualifiedName8();
    if (property->isMany()) text += " many";
    if (property->isComposite()) text += " composite";
    if (property->isTransient()) text += " transient";
    if (!property->isUnique()) text += " repeats";
    // Either condition adds the word. The expected listing never contains it, so its properties
    // must all be ordered and unique in their qualification.
    if (!property->isOrdered() || !property->isQualificationUnique()) text += " unordered";
    // Defaults are kept as text whatever the property type: the Real property value of Trigger
    // prints as = "0". The pointer-like test separates a missing default from a present one.
    if (property->getDefaultValue()) text += " = \"" + ustring_to_utf8(*property->getDefaultValue()) + '"';
    // The opposite is written with the short name of its owning type, unlike the property type
    // above, which is qualified. One-way references such as Fault.triggerOn print nothing here.
    if (const auto& other = property->getOpposite()) text += " <> " + name(other->getOwningType()) + '.' + name(other);
    return line(text, property);
}

// Prints classes first, then enumerations, then nested packages through recursion. That is why the
// conditional classes follow the enumerations in the listing. The package itself gets no line.
std::string describe(const meta::Package& package) {
    std::string text;
    for (const auto& type : package->getMembers<meta::Class>()) {
        // The superclass is dereferenced without a check, so a class without one could not be
        // described. The listed classes all have one, with qd.zero.ModelElement at the top.
        text += line((type->isAbstract() ? "abstract class " : "class ") + type->getQualifiedName8() + " : " +
                         type->getSuperclass()->getQualifiedName8(),
                     type);
        for (const auto& property : type->getMembers<meta::Property>()) text += describe(property);
    }
    for (const auto& type : package->getMembers<meta::Enum>()) {
        text += line("enum " + type->getQualifiedName8() + " : " + name(type->getUnderlyingType()), type);
        // The number printed is the literal's value, the same one that host arrays carry, and not
        // its position in the enumeration.
        for (const auto& literal : type->getMembers<meta::EnumLiteral>()) {
            text += line("  " + std::to_string(literal->getValue()) + ' ' + name(literal), literal);
        }
    }
    for (const auto& inner : package->getMembers<meta::Package>()) text += describe(inner);
    return text;
}

TEST(Metamodel, ReadsBackFromTheRegistry) {
    const Meta& expected = handles();
    const meta::Package root = registry().getRootPackage(kRootUri);
    // Stops the test on a mismatch, since the rest would describe the wrong package.
    ASSERT_EQ(root, expected.m_rootPackage);
    EXPECT_EQ(line(name(root), root), " 376eec2d-2ed0-3c3e-afa4-76d01a87ac8b\n");
    // The raw string starts with a line break right after its opening parenthesis, so one is put
    // in front of the generated text as well.
    EXPECT_EQ('\n' + describe(root), kExpectedTypes);

    EXPECT_EQ(name(expected.m_ordalisPackage), "ordalis");
    EXPECT_EQ(expected.m_ordalisPackage->getUri(), kRootUri + u"/ordalis");
    EXPECT_EQ(name(expected.m_conditionalPackage), "conditional");
    EXPECT_EQ(expected.m_conditionalPackage->getUri(), kRootUri + u"/ordalis.conditional");
    EXPECT_EQ(expected.m_conditionalPackage->getParentPackage(), expected.m_ordalisPackage);
    // Goes from a literal up to its enumeration and on to the package, checking the parent links
    // that the downward walk in describe() does not use.
    EXPECT_EQ(expected.m_RelOp_LT->getParentEnum()->getOwningPackage(), expected.m_ordalisPackage);

    // Type names are accepted with either separator, and both spellings must lead to the same
    // class object.
    EXPECT_EQ(registry().getType(u"ordalis::conditional::Symbol"), Symbol::metaClass());
    EXPECT_EQ(registry().getType(u"ordalis.conditional.Symbol"), Symbol::metaClass());
    EXPECT_EQ(registry().getType(u"ordalis::RelOp"), expected.m_RelOp);
    EXPECT_FALSE(registry().getType(u""));
}

TEST(Metamodel, CannotBeChangedOutsideAThaw) {
    // Four kinds of change are refused: editing a property, destroying a class, creating an
    // enumeration and registering a type. The last one passes null arguments, so the frozen check
    // must come before they are used.
    EXPECT_RAISES("ModelFrozen", handles().m_Fault_domain->setIsTransient(true));
    EXPECT_RAISES("ModelFrozen", handles().m_Fault->destroy());
    EXPECT_RAISES("ModelFrozen", Meta::createEnum(u"Late", ""));
    EXPECT_RAISES("ModelFrozen", registry().registerType(Fault::metaClass(), nullptr, nullptr));
}

TEST(Metamodel, GivesEveryClassItsBuilderAndCollections) {
    const Model model = Model::create();
    // Collections need an owning element, and any live one will do here: Trigger declares neither
    // of the two properties used below.
    const auto owner = make<Trigger>(model);
    // This property comes from the test's Holder class and is the unordered counterpart to
    // FaultContainer.faults, so both kinds of collection are requested from each type.
    const meta::Property unordered = Holder::metaClass()->findProperty(u"watched");
    for (const auto& package : {handles().m_ordalisPackage, handles().m_conditionalPackage}) {
        for (const auto& type : package->getMembers<meta::Class>()) {
            SCOPED_TRACE(name(type));
            for (const auto& property : {handles().m_FaultContainer_faults, unordered}) {
                // The element type comes from the class that is asked, while the property decides
                // between sequence and set. Asking Symbol with the faults property therefore gives
                // a sequence of symbols.
                const auto collection = type->createCollection(owner, property);
                EXPECT_EQ(collection->getCollectionType(), type);
                EXPECT_EQ(dynamic_cast<ReferenceCollection&>(*collection).getGenericInterface()->isSequenceInterface(),
                          property->isOrdered());
            }
            const auto builder = type->instantiateBuilder(model);
            // Abstract classes, here Fault and Symbol, return no builder, and concrete ones must
            // return one. A mismatch ends the test before a null builder can be used.
            ASSERT_EQ(builder == nullptr, type->isAbstract());
            if (!builder) continue;
            const ModelElement element = builder->create(kFresh);
            EXPECT_EQ(element->getMetaClass(), type);
            for (const auto& property : propertiesOf(type)) {
                // Looks the properties up by number on a real instance. This relies on indices
                // being unique along the inheritance chain, so that a subclass continues the
                // numbering of its base.
                EXPECT_EQ(element->getPropertyByIndex(property->getIndex()), property);
            }
        }
    }
    // Enumerations exist in the ordalis package alone, so the conditional package is left out of
    // this loop.
    for (const auto& type : handles().m_ordalisPackage->getMembers<meta::Enum>()) {
        for (const auto& property : {handles().m_FaultContainer_faults, unordered}) {
            const auto collection = type->createCollection(owner, property);
            EXPECT_EQ(collection->getCollectionType(), type);
            // The collection kind is 1 for a sequence and 0 for a set. An enumeration picks it by
            // the same rule as a class, from the ordering of the property.
            EXPECT_EQ(static_cast<int>(dynamic_cast<AbstractPrimitiveCollection&>(*collection).getKind()),
                      property->isOrdered() ? 1 : 0);
        }
    }
}

TEST(Metamodel, FactoriesTakeTheUniqueFlagAndPresetTheDomainOfEachFaultKind) {
    const Model model = Model::create();
    const auto owner = make<Trigger>(model);
    const auto& faults = handles().m_FaultContainer_faults;
    const auto& conditionals = handles().m_FaultContainerSet_conditionals;
    // The faults property is unique and conditionals allows repeats. Both are ordered, so both
    // give sequences, and the flag is what has to differ. The dynamic_cast to a reference throws
    // if the factory returned another collection type.
    EXPECT_TRUE(dynamic_cast<ElementSequence<Fault>&>(*Fault::metaClass()->createCollection(owner, faults)).isUnique());
    EXPECT_FALSE(
        dynamic_cast<ElementSequence<Conditional>&>(*Conditional::metaClass()->createCollection(owner, conditionals))
            .isUnique());
    // Only the first entry names std::pair; the braces after it take their type from that one. The
    // declared default of domain is KANDOR, so a builder that merely applied the default would
    // fail for TVFault and VLFault, which must start as TORVIK and VELLORA.
    for (const auto& [type, domain] : {std::pair{KDFault::metaClass(), DomainType::KANDOR},
                                       {TVFault::metaClass(), DomainType::TORVIK},
                                       {VLFault::metaClass(), DomainType::VELLORA}}) {
        EXPECT_EQ(Fault(type->instantiateBuilder(model)->create(kFresh))->getDomain(), domain) << name(type);
    }
}

}  // namespace
}  // namespace test
