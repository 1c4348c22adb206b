/*
 * Checks that the ways to reach an attribute of a native element agree: named accessors, calls by
 * meta property, and builders with their pending values. For one attribute, checkAttribute takes a
 * sample value through all of them; the macro supplies the members to call, and partOf finds the
 * part of a builder's pending state that declares the attribute. The later tests work on the
 * sample elements of the fixture and cover defaults, change notices, enumerations and links set
 * through reflection.
 */
#include <cmath>

#include "tests/support/Fixture.hpp"

namespace test {
namespace {

using Attributes = ModelTest;
// Also the default of lastUpdated, which is why the sample time below lies one microsecond after
// it.
const boost::posix_time::ptime kEpoch(boost::gregorian::date(1970, 1, 1));

// The value must differ from the attribute's initial one, or the checks could not tell a write
// from no write at all.
template <class T>
T sample() {
    // The branches have to be chosen at compile time, because the cast in the last one would not
    // compile for strings, UUIDs or times.
    if constexpr (std::same_as<T, std::u16string>) {
        return u"a text too long to be stored in place";
    } else if constexpr (std::same_as<T, boost::uuids::uuid>) {
        return ElementImpl::generateNewUuid();
    } else if constexpr (std::same_as<T, boost::posix_time::ptime>) {
        return kEpoch + boost::posix_time::microseconds(1);
    } else {
        // Covers three kinds at once: a double becomes 2.0, a bool becomes true, and an
        // enumeration takes the literal numbered 2.
        return static_cast<T>(2);
    }
}

/// Checks that all the members named after one attribute reach that very property.
template <class X, class Get, class Set, class BuilderSet, class PendingGet, class PendingSet>
void checkAttribute(const char16_t* name, Get get, Set set, BuilderSet builderSet, PendingGet pendingGet,
                    PendingSet pendingSet) {
    using T = std::remove_cvref_t<std::invoke_result_t<Get, X>>;
    // The same assertions run for every attribute, so the trace names the one that failed.
    SCOPED_TRACE(gw::i18n::ustring_to_utf8(name));
    const Model model = Model::create();
    const meta::Property property = X::metaClass()->findProperty(name);
    const T value = sample<T>();

    const X element = make<X>(model);
    const T initial = std::invoke(get, element);
    {
        // The transaction is never committed, so leaving the scope must undo the named setter.
        // Inside it, the read by property shows that the setter reached this very property and not
        // a neighbour of the same type.
        const auto abandoned = model->beginTransaction(false);
        std::invoke(set, element, value);
        EXPECT_TRUE(element->getPropertyValue(property, Tag::PUBLIC_ACCESS).template getValue<T>() == value);
    }
    EXPECT_TRUE(std::invoke(get, element) == initial);
    // Now the other way round: written by property, read by the named getter.
    element->setPropertyValue(property, Value::createPrimitiveValue(property, value), Tag::PUBLIC_ACCESS);
    EXPECT_TRUE(std::invoke(get, element) == value);
    // A proxy refuses the write even though the value is a valid one.
    EXPECT_RAISES("CannotModifyProxy", std::invoke(set, proxyFor(element, model), initial));

    typename X::Builder builder(model);
    // The builder keeps its values after create, so the pending value can still be read on the
    // next line.
    EXPECT_TRUE(std::invoke(get, std::invoke(builderSet, builder, value).create()) == value);
    EXPECT_TRUE(pendingGet(builder) == value);
    // Writing to the pending state does not mark the attribute as set. The new element gets the
    // value because the builder's own setter above has marked it already.
    pendingSet(builder, initial);
    EXPECT_TRUE(std::invoke(get, builder.create()) == initial);
}

// Returns a reference into the builder, so a write through it changes what create will use. It
// climbs one level at most: the owner must be the builder's element class or its direct
// superclass.
template <class X, class B>
auto& partOf(B& builder) {
    if constexpr (std::same_as<X, typename B::Element>) {
        return builder.pending();
    } else {
        return builder.pending().superclassPart();
    }
}

// X is the class that gets created and Owner the one that declares the attribute; they differ for
// inherited ones. The name is passed in two spellings because the preprocessor cannot change case:
// faultName becomes the text u"faultName", and FaultName completes getFaultName, setFaultName and
// doSetFaultName. The lambdas are needed since the pending accessors belong to the owner's part
// and not to X.
#define CHECK_ATTRIBUTE(X, Owner, name, Name)                                        \
    checkAttribute<X>(                                                               \
        u"" #name, &X::Impl::get##Name, &X::Impl::set##Name, &X::Builder::set##Name, \
        [](auto& builder) { return partOf<Owner>(builder).get##Name(); },            \
        [](auto& builder, const auto& value) { partOf<Owner>(builder).doSet##Name(value); })

// The list is written by hand, so a new attribute is checked only once it has a line here.
// Attributes of Fault and Symbol are reached through concrete subclasses, with the three fault
// classes sharing the work.
TEST(AttributeAccessors, EachReachesItsOwnProperty) {
    CHECK_ATTRIBUTE(FailureMode, FailureMode, faultSubsystemName, FaultSubsystemName);
    CHECK_ATTRIBUTE(FailureMode, FailureMode, ID, ID);
    CHECK_ATTRIBUTE(FailureMode, FailureMode, resyncUUID, ResyncUUID);
    CHECK_ATTRIBUTE(FailureModeContainer, FailureModeContainer, faultModelUUID, FaultModelUUID);
    CHECK_ATTRIBUTE(FailureModeContainer, FailureModeContainer, faultModelName, FaultModelName);
    CHECK_ATTRIBUTE(KDFault, Fault, faultName, FaultName);
    CHECK_ATTRIBUTE(KDFault, Fault, faultDescription, FaultDescription);
    CHECK_ATTRIBUTE(KDFault, Fault, isDependent, IsDependent);
    CHECK_ATTRIBUTE(VLFault, Fault, probability, Probability);
    CHECK_ATTRIBUTE(VLFault, Fault, dependencyLogic, DependencyLogic);
    CHECK_ATTRIBUTE(TVFault, Fault, domain, Domain);
    CHECK_ATTRIBUTE(TVFault, Fault, resyncUUID, ResyncUUID);
    CHECK_ATTRIBUTE(TVFault, Fault, lastUpdated, LastUpdated);
    CHECK_ATTRIBUTE(FaultContainer, FaultContainer, isEnabled, IsEnabled);
    CHECK_ATTRIBUTE(FaultContainer, FaultContainer, faultedEntityID, FaultedEntityID);
    CHECK_ATTRIBUTE(FaultContainer, FaultContainer, faultedEntityName, FaultedEntityName);
    CHECK_ATTRIBUTE(FaultContainer, FaultContainer, activeFaultUUID, ActiveFaultUUID);
    CHECK_ATTRIBUTE(FaultContainerSet, FaultContainerSet, modelUUID, ModelUUID);
    CHECK_ATTRIBUTE(FaultContainerSet, FaultContainerSet, modelName, ModelName);
    CHECK_ATTRIBUTE(FaultContainerSet, FaultContainerSet, isEnabled, IsEnabled);
    CHECK_ATTRIBUTE(FaultContainerSet, FaultContainerSet, lastUpdatedAt, LastUpdatedAt);
    CHECK_ATTRIBUTE(Trigger, Trigger, type, Type);
    CHECK_ATTRIBUTE(Trigger, Trigger, signal, Signal);
    CHECK_ATTRIBUTE(Trigger, Trigger, value, Value);
    CHECK_ATTRIBUTE(Trigger, Trigger, relOp, RelOp);
    CHECK_ATTRIBUTE(Conditional, Conditional, name, Name);
    CHECK_ATTRIBUTE(Conditional, Conditional, condition, Condition);
    CHECK_ATTRIBUTE(ExpressionSymbol, Symbol, name, Name);
    CHECK_ATTRIBUTE(ExpressionSymbol, ExpressionSymbol, expression, Expression);
    CHECK_ATTRIBUTE(ModelElementSymbol, ModelElementSymbol, modelElementID, ModelElementID);
    CHECK_ATTRIBUTE(ModelElementSymbol, ModelElementSymbol, modelElementName, ModelElementName);
}

// The domain is the one default here that depends on the concrete class; the others come from the
// attribute itself.
TEST_F(Attributes, StartAtTheirDefaults) {
    EXPECT_EQ(a->getDomain(), DomainType::KANDOR);
    EXPECT_EQ(b->getDomain(), DomainType::VELLORA);
    EXPECT_EQ(c->getDomain(), DomainType::TORVIK);
    EXPECT_TRUE(a->getLastUpdated() == kEpoch && a->getResyncUUID().is_nil() && !a->getIsDependent());
    EXPECT_EQ(trigger->getType(), TriggerType::PERMANENT);
    EXPECT_EQ(trigger->getRelOp(), RelOp::GT);
    EXPECT_EQ(trigger->getValue(), 0.0);
}

TEST_F(Attributes, AnnounceOnlyARealChange) {
    Recorder recorder(model);
    // Neither call changes anything: the name is empty already, and -0.0 equals 0.0. The sign
    // check below proves that the negative zero was not stored silently either.
    a->setFaultName(u"");
    a->setProbability(-0.0);
    EXPECT_EQ(recorder.take(), "");
    EXPECT_FALSE(std::signbit(a->getProbability()));

    // NaN is unequal to itself, so setting it a second time counts as a change again and gives a
    // second notice.
    a->setProbability(NAN);
    a->setProbability(NAN);
    EXPECT_EQ(recorder.take(), "{ KDFault.4 } { KDFault.4 }");

    // Creating the first fault reports just the new element. For the second, a property change
    // comes before the creation, and both stand within one outer pair of braces.
    make<KDFault>(model);
    make<TVFault>(model);
    EXPECT_EQ(recorder.take(), "{ +KDFault } { { TVFault.7 } +TVFault }");
}

TEST_F(Attributes, OfEnumerationsHoldOnlyLiterals) {
    // A value that names the enumeration as its type but carries no literal. Reflection must
    // refuse it just as the named setter refuses a number outside the enumeration.
    const Value withoutPayload(ValueMeta(handles().m_RelOp, ValueKind::SINGLE));
    EXPECT_REFUSED("InvalidValue", a->setDomain(static_cast<DomainType>(4)));
    EXPECT_REFUSED("InvalidValue",
                   trigger->setPropertyValue(handles().m_Trigger_relOp, withoutPayload, Tag::PUBLIC_ACCESS));
}

using Reflection = ModelTest;

TEST_F(Reflection, ReadsAndWritesLinks) {
    const auto& container = handles().m_Fault_faultContainer;
    EXPECT_EQ(a->getPropertyValue(container, Tag::PUBLIC_ACCESS).getValue<FaultContainer>(), left);
    // Addresses are compared: reflection has to hand out the element's own collection and not a
    // copy.
    EXPECT_EQ(&left->getPropertyValue(container->getOpposite(), Tag::PUBLIC_ACCESS).getValue<ReferenceCollection&>(),
              &faults);
    // An attribute counts as having a value even when its text is empty, whereas a collection
    // without elements does not.
    EXPECT_TRUE(a->hasPropertyValue(handles().m_Fault_faultName, Tag::PUBLIC_ACCESS));
    EXPECT_TRUE(a->hasPropertyValue(handles().m_Fault_triggerOn, Tag::PUBLIC_ACCESS));
    EXPECT_FALSE(right->hasPropertyValue(container->getOpposite(), Tag::PUBLIC_ACCESS));

    // Setting the single end moves the fault, so it turns up in the other container's collection
    // without a call on that container.
    a->setPropertyValue(container, Value::createElementValue(container, right), Tag::PUBLIC_ACCESS);
    EXPECT_THAT(right->getFaults(), ElementsAre(a));
    // A value of kind NONE clears the link.
    a->setPropertyValue(container, Value(ValueMeta(FaultContainer::metaClass(), ValueKind::NONE)), Tag::PUBLIC_ACCESS);
    EXPECT_FALSE(a->hasPropertyValue(container, Tag::PUBLIC_ACCESS));
}

TEST_F(Reflection, RefusesWhatDoesNotFit) {
    // A well-formed element value, so each refusal below comes from the property it is offered to:
    // a text, a link to another class, and a collection, which cannot be assigned even with a
    // fitting element.
    const Value fault = Value::createElementValue(handles().m_FaultContainer_faults, c);
    EXPECT_REFUSED("CannotCastIncompatibleTypes",
                   a->setPropertyValue(handles().m_Fault_faultName, fault, Tag::PUBLIC_ACCESS));
    EXPECT_REFUSED("CannotCastIncompatibleTypes",
                   a->setPropertyValue(handles().m_Fault_triggerOn, fault, Tag::PUBLIC_ACCESS));
    EXPECT_REFUSED("PropertyNotSettable",
                   right->setPropertyValue(handles().m_FaultContainer_faults, fault, Tag::PUBLIC_ACCESS));
    // A property of another class, a null property and an index beyond the last one are all
    // reported as unknown.
    EXPECT_REFUSED("UnknownProperty", symbol->getPropertyValue(handles().m_Conditional_name, Tag::PUBLIC_ACCESS));
    EXPECT_REFUSED("UnknownProperty", symbol->hasPropertyValue({}, Tag::PUBLIC_ACCESS));
    EXPECT_REFUSED("UnknownProperty", symbol->getPropertyByIndex(4));
}

}  // namespace
}  // namespace test
