/*
 * Turns the registered classes and their members into text and compares it with a written list,
 * then checks the flags that these descriptions report. The describe functions walk each class in
 * a fixed order, superclass, properties, literals and methods, and the list has to follow it.
 * Layout does not count, because both sides are split into words first. The remaining tests cover
 * method attributes built from raw flags and the static method that gives a class's meta class.
 */
#include "platform/zobl/Property.hpp"
#include "tests/support/HostFixture.hpp"

namespace test {
namespace {

using namespace zobl;
using Descriptions = HostTest;

// "text" stands for "ZoblFactoryString scalar", "~" for "ordalis.".
constexpr const char* kExpectedClasses = R"(
~FailureMode : qd.zero.ModelElement
  faultSubsystemName text, ID text, resyncUUID text, modeContainer ~FailureModeContainer,
  associatedFaults qd.zero.Set read-only,
  ~FailureMode FailureMode(qd.zero.Model model, [any opt_init], [any opt_uuid])
  static qd.zero.meta.Class StaticMetaClass()
~FailureModeContainer : qd.zero.ModelElement
  faultModelUUID text, faultModelName text, failureModes qd.zero.Set read-only,
  ~FailureModeContainer FailureModeContainer(qd.zero.Model model, [any opt_init], [any opt_uuid])
  ~FailureMode createIntoFailureModes(~FailureModeContainer, [any], [char])
  static qd.zero.meta.Class StaticMetaClass()
abstract ~Fault : qd.zero.ModelElement
  faultName text, faultDescription text, isDependent logical scalar, probability double scalar, dependencyLogic text,
  triggerOn ~Trigger, domain ~DomainType, resyncUUID text, lastUpdated datetime, failureMode ~FailureMode,
  faultContainer ~FaultContainer,
  ~Trigger createIntoTriggerOn(~Fault, [any], [char])
  static qd.zero.meta.Class StaticMetaClass()
~FaultContainer : qd.zero.ModelElement
  isEnabled logical scalar, faultedEntityID text, faultedEntityName text, activeFaultUUID text,
  faultContainerSet ~FaultContainerSet, faults qd.zero.Set read-only,
  ~FaultContainer FaultContainer(qd.zero.Model model, [any opt_init], [any opt_uuid])
  ~Fault createIntoFaults(~FaultContainer, [any], [char])
  static qd.zero.meta.Class StaticMetaClass()
~FaultContainerSet : qd.zero.ModelElement
  modelUUID text, modelName text, isEnabled logical scalar, lastUpdatedAt datetime,
  faultContainers qd.zero.Set read-only, conditionals qd.zero.Set read-only,
  ~FaultContainerSet FaultContainerSet(qd.zero.Model model, [any opt_init], [any opt_uuid])
  ~FaultContainer createIntoFaultContainers(~FaultContainerSet, [any], [char])
  ~conditional.Conditional createIntoConditionals(~FaultContainerSet, [any], [char])
  static qd.zero.meta.Class StaticMetaClass()
~KDFault : ~Fault
  ~KDFault KDFault(qd.zero.Model model, [any opt_init], [any opt_uuid])
  static qd.zero.meta.Class StaticMetaClass()
~TVFault : ~Fault
  ~TVFault TVFault(qd.zero.Model model, [any opt_init], [any opt_uuid])
  static qd.zero.meta.Class StaticMetaClass()
~Trigger : qd.zero.ModelElement
  type ~TriggerType, signal text, value double scalar, relOp ~RelOp,
  ~Trigger Trigger(qd.zero.Model model, [any opt_init], [any opt_uuid])
  static qd.zero.meta.Class StaticMetaClass()
~VLFault : ~Fault
  ~VLFault VLFault(qd.zero.Model model, [any opt_init], [any opt_uuid])
  static qd.zero.meta.Class StaticMetaClass()
enumeration ~DomainType : int32
  KANDOR = 1, VELLORA = 2, TORVIK = 3,
  ~DomainType DomainType(any)
  hidden int32 scalar getValue(~DomainType)
  hidden text getLiteral(~DomainType)
  hidden text getPublicIdentifier(~DomainType)
enumeration ~RelOp : int32
  GT = 1, LT = 2,
  ~RelOp RelOp(any)
  hidden int32 scalar getValue(~RelOp)
  hidden text getLiteral(~RelOp)
  hidden text getPublicIdentifier(~RelOp)
enumeration ~TriggerType : int32
  PERMANENT = 1, MANUAL = 2, TIMED = 3, SIGNAL = 4,
  ~TriggerType TriggerType(any)
  hidden int32 scalar getValue(~TriggerType)
  hidden text getLiteral(~TriggerType)
  hidden text getPublicIdentifier(~TriggerType)
~conditional.Conditional : qd.zero.ModelElement
  name text, condition text, symbols qd.zero.Set read-only,
  ~conditional.Conditional Conditional(qd.zero.Model model, [any opt_init], [any opt_uuid])
  ~conditional.Symbol createIntoSymbols(~conditional.Conditional, [any], [char])
  static qd.zero.meta.Class StaticMetaClass()
~conditional.ExpressionSymbol : ~conditional.Symbol
  expression text,
  ~conditional.ExpressionSymbol ExpressionSymbol(qd.zero.Model model, [any opt_init], [any opt_uuid])
  static qd.zero.meta.Class StaticMetaClass()
~conditional.ModelElementSymbol : ~conditional.Symbol
  modelElementID text, modelElementName text,
  ~conditional.ModelElementSymbol ModelElementSymbol(qd.zero.Model model, [any opt_init], [any opt_uuid])
  static qd.zero.meta.Class StaticMetaClass()
abstract ~conditional.Symbol : qd.zero.ModelElement
  name text, conditional ~conditional.Conditional,
  static qd.zero.meta.Class StaticMetaClass()
)";

// Gives the notation of the list: "ordalis.Fault" loses its first 8 characters, the length of
// "ordalis.", and becomes "~Fault". Other names, such as "datetime", stay whole.
std::string shorten(std::string_view type) {
    if (type == "ZoblFactoryString scalar") return "text";
    return type.starts_with("ordalis.") ? '~' + std::string(type.substr(8)) : std::string(type);
}

std::string describe(const ZOBMethodInfo& method) {
    // Methods that override all signatures need one as well, for it is dereferenced for every
    // method and supplies the output type.
    const ZOBMethodSignature& signature = *method.getMethodSignature();
    std::string text = std::string(method.isStatic() ? "static " : "") + (method.isVisible() ? "" : "hidden ") +
                       shorten(signature.getOutput().c_str()) + ' ' + method.getName() + '(';
    // Counts the inputs from the current one to the last, as the optional inputs come last. For a
    // constructor with three inputs, two of them optional, left is 3 for the model, which stays
    // bare, then 2 and 1 for opt_init and opt_uuid, which get brackets. No comma follows when left
    // is 1.
    std::size_t left = signature.getInputs().size();
    for (const auto& [type, name] : signature.getInputs()) {
        const std::string input = shorten(type.c_str()) + (name == ZOBInterned() ? "" : " ") + name.c_str();
        text += (left <= signature.getNumOptionalInputs() ? '[' + input + ']' : input) + (left > 1 ? ", " : "");
        --left;
    }
    // The space at the end keeps the next member a word of its own.
    return text + ") ";
}

std::string describe(const ZOBClass& hostClass) {
    const ZOBClassInfo& info = hostClass.getInfo();
    const ZOBClass::Members& members = hostClass.getMembers();
    // The superclass is dereferenced, so each described class must have one; for an enumeration it
    // is int32.
    std::string text = std::string(info.isAbstract() ? "abstract " : "") +
                       (info.isEnumeration() ? "enumeration " : "") + shorten(info.getFullName()) + " : " +
                       shorten(members.superclass->getInternedName().c_str()) + ' ';
    for (const auto& property : members.properties) {
        text += property->getName() + (' ' + shorten(property->getTypeName())) +
                (property->isWritable() ? ", " : " read-only, ");
    }
    for (const auto& entry : members.literals) {
        // The number comes from a real literal, through its hidden getValue method, so the list
        // also checks the binding and not just the registered name.
        const int value = static_cast<int>(literal(info.getFullName(), entry->getName()).call("getValue").number());
        text += entry->getName() + (" = " + std::to_string(value)) + ", ";
    }
    for (const auto& method : members.methods) text += describe(*method);
    return text;
}

// Splits at white space, so line breaks and indentation in the list are free, but punctuation
// stays with its word: "ID text," gives "ID" and "text,". The empty second iterator marks the end
// of the stream.
std::vector<std::string> words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

TEST_F(Descriptions, ListTheClassesAndTheirMembersInOrder) {
    std::string text;
    for (const ZOBClass* hostClass : hostClasses()) text += describe(*hostClass);
    // Order and count both matter, so a class or member that is added, dropped or moved has to
    // change in the list too.
    EXPECT_THAT(words(text), testing::ElementsAreArray(words(kExpectedClasses)));
}

TEST_F(Descriptions, AnswerTheHostsQueries) {
    for (const ZOBClass* hostClass : hostClasses()) {
        ZOBClassInfo& info = hostClass->getInfo();
        SCOPED_TRACE(info.getName());
        // For two flags, unequal means that exactly one is set: a class is either a handle class
        // or an enumeration.
        EXPECT_NE(info.isHandleClass(), info.isEnumeration());
        EXPECT_NE(info.isConstructedOnLoad(), info.isEnumeration());
        EXPECT_TRUE(info.isFactoryClass() && info.isInstanceLeaf() && info.createInstance() == nullptr);
        for (const auto& method : hostClass->getMembers().methods) {
            // The constructor is the only visible method of an enumeration; getValue and the other
            // two are hidden.
            const bool isEnumConstructor = info.isEnumeration() && method->isVisible();
            EXPECT_TRUE(method->isLocked() && method->getExtendedAccess().level == 0);
            // checkCall skips the input checks for a method that overrides all signatures, so
            // static methods take whatever they are given.
            EXPECT_EQ(method->doesMethodOverrideAllSignatures(), method->isStatic());
            EXPECT_EQ(method->isDestructible(), isEnumConstructor);
            EXPECT_NE(method->isFirstArgDispatch(), isEnumConstructor);
        }
        for (const auto& property : hostClass->getMembers().properties) {
            for (unsigned query = 0; query != 16; ++query) EXPECT_EQ(property->getFlag(query), query == 11);
            EXPECT_EQ(property->getGetAccess() + property->getSetAccess(), 0);
        }
    }
}

TEST(MethodAttributes, DecideAccessAndWhetherAMethodIsStatic) {
    const auto method = [](int flags) {
        return factory::impl::MethodImpl(
            "m", factory::MethodAttributes(flags), nullptr, +[] {});
    };
    // 0x180 and 0x140 share the bit 0x100; the change from 0x80 to 0x40 moves the access from 1 to
    // 2.
    EXPECT_EQ(method(0x180).getMemberAccess(), 1);
    EXPECT_EQ(method(0x140).getMemberAccess(), 2);
    EXPECT_EQ(method(0x40).getExtendedAccess().level, 5);
    EXPECT_TRUE(method(0).isStatic());
    EXPECT_FALSE(method(0x1002).isStatic() || method(0x1).isLocked());
}

TEST_F(Descriptions, StaticMetaClassGivesTheMetaClassOfEveryElementClass) {
    for (const ZOBClass* hostClass : hostClasses()) {
        const char* name = hostClass->getInternedName().c_str();
        if (hostClass->getInfo().isEnumeration()) continue;
        // The extra input gets through because a static method overrides all signatures, so its
        // inputs are not counted.
        EXPECT_EQ(callStatic(name, "StaticMetaClass", "ignored").call("getQualifiedName").text(), name);
    }
    // Called on an object, the method gets that object as an input and still has to return the
    // same meta class object, not just an equal one.
    EXPECT_TRUE(
        make("ordalis.KDFault").call("StaticMetaClass").isSameObject(callStatic("ordalis.KDFault", "StaticMetaClass")));
}

}  // namespace
}  // namespace test
