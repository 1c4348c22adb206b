/*
 * Checks how builders collect values and child builders and turn them into elements. A tree is
 * described once with typed calls and once through meta properties, and expectTree holds both to
 * the same result. The remaining tests cover refused input, the marks that decide which pending
 * values are used, repeated creation, and failures deep inside a tree, after which nothing may
 * remain.
 */
#include "tests/support/Fixture.hpp"

namespace test {
namespace {

using BuilderPointer = std::unique_ptr<ModelElement::Builder>;

// Supplies one tree in typed form and the check that goes with it; the two must be changed
// together.
class Builders : public ModelTest {
protected:
    // Just the VLFault builder is given a model; the others get theirs when the root builder does.
    // That difference is wanted: with a model the builder presets its domain, without one it does
    // not, and expectTree looks for both.
    FaultContainerSet::Builder typedTree() const {
        return FaultContainerSet::Builder()
            .setModelName(u"plant")
            .addConditionals(Conditional::Builder()
                                 .addSymbols(ExpressionSymbol::Builder().setName(u"x").setExpression(u"1"))
                                 .addSymbols(ModelElementSymbol::Builder().setName(u"y")))
            .addFaultContainers(FaultContainer::Builder()
                                    .addFaults(KDFault::Builder().setTriggerOn(Trigger::Builder().setValue(5)))
                                    .addFaults(VLFault::Builder(model).setFailureMode(mode))
                                    .addFaults(TVFault::Builder()));
    }

    void expectTree(const FaultContainerSet& root) const {
        EXPECT_EQ(root->getModelName(), u"plant");
        // The sizes are asserted before elements are taken by index. A failing ASSERT leaves this
        // function but not the test that called it.
        ASSERT_EQ(root->getFaultContainers().size(), 1U);
        const auto& made = root->getFaultContainers()[0]->getFaults();
        ASSERT_EQ(made.size(), 3U);
        EXPECT_EQ(made[0]->getTriggerOn()->getValue(), 5);
        EXPECT_EQ(made[1]->getFailureMode(), mode);
        EXPECT_EQ(made[1]->getDomain(), DomainType::VELLORA);
        EXPECT_EQ(made[2]->getMetaClass(), TVFault::metaClass());
        EXPECT_EQ(made[2]->getDomain(), DomainType::KANDOR) << "a builder made without a model presets nothing";
        const auto& symbols = root->getConditionals()[0]->getSymbols();
        ASSERT_EQ(symbols.size(), 2U);
        EXPECT_EQ(elementCast<ExpressionSymbol>(symbols[0])->getExpression(), u"1");
        EXPECT_EQ(elementCast<ModelElementSymbol>(symbols[1])->getName(), u"y");
    }
};

TEST_F(Builders, CreateAWholeTreeInOneStepAndCanBeUsedAgain) {
    auto builder = typedTree();
    EXPECT_REFUSED("CannotCreateWithoutModel", builder.create());
    // Setting the model on the root is enough for the nested builders that have none.
    builder.setModel(model);
    const auto id = ElementImpl::generateNewUuid();
    Recorder recorder(model);
    const FaultContainerSet first = builder.create(id);
    // The elements must be announced from the top down, containers before their parts, all from
    // the single create call.
    EXPECT_THAT(
        recorder.takeChanges(),
        testing::MatchesRegex("\\+FaultContainerSet \\+FaultContainer \\+KDFault \\+Trigger .*\\+Conditional .*"));
    EXPECT_EQ(first->getUuid(), id);
    expectTree(first);
    // The builder is not used up: a second call makes another complete tree. Each tree links one
    // more fault to the shared mode, so its count grows by two to reach 4.
    expectTree(builder.create());
    EXPECT_EQ(mode->getAssociatedFaults().size(), 4U);
}

TEST_F(Builders, AreFilledByMetaPropertyToo) {
    // Fills a builder knowing just the name of the property. The type of the value decides at
    // compile time whether it is wrapped as an element or as a primitive.
    const auto give = [](ModelElement::Builder& builder, const char16_t* name, const auto& value) {
        const auto property = builder.getMetaClass()->findProperty(name);
        if constexpr (Handle<std::decay_t<decltype(value)>>) {
            builder.setOrAdd(property, Value::createElementValue(property, value));
        } else {
            builder.setOrAdd(property, Value::createPrimitiveValue(property, value));
        }
    };
    // Hands a child builder to its parent and returns the child for further filling. The reference
    // is taken first because setOrAdd moves the ownership to the parent and leaves the pointer
    // empty; it stays valid for as long as the parent keeps the child.
    const auto add = [](ModelElement::Builder & parent, const char16_t* name, BuilderPointer child) -> auto& {
        ModelElement::Builder& added = *child;
        parent.setOrAdd(parent.getMetaClass()->findProperty(name), child);
        EXPECT_FALSE(child);
        return added;
    };
    const auto builderOf = [&](const meta::Class& type) { return type->instantiateBuilder(model); };

    const BuilderPointer root = builderOf(FaultContainerSet::metaClass());
    give(*root, u"modelName", std::u16string(u"plant"));
    auto& container = add(*root, u"faultContainers", builderOf(FaultContainer::metaClass()));
    // Calls nest from the inside out: the fault is added to the container, the trigger to that
    // fault, and the value is given to the trigger.
    give(add(add(container, u"faults", builderOf(KDFault::metaClass())), u"triggerOn", builderOf(Trigger::metaClass())),
         u"value", 5.0);
    give(add(container, u"faults", builderOf(VLFault::metaClass())), u"failureMode", mode);
    // Made without a model, unlike its siblings, because expectTree wants the domain of this fault
    // not to be preset.
    add(container, u"faults", std::make_unique<TVFault::Builder>());
    auto& conditional = add(*root, u"conditionals", builderOf(Conditional::metaClass()));
    give(add(conditional, u"symbols", builderOf(ExpressionSymbol::metaClass())), u"expression", std::u16string(u"1"));
    give(add(conditional, u"symbols", builderOf(ModelElementSymbol::metaClass())), u"name", std::u16string(u"y"));
    expectTree(FaultContainerSet(root->create(kFresh)));
}

TEST_F(Builders, RefuseWhatTheyCannotStoreAndMarkNothing) {
    KDFault::Builder builder;
    // Has the type of an enumeration but no literal in it. It serves for three refusals: as a
    // missing literal, as the wrong type, and with a property of another class.
    const Value noLiteral(ValueMeta(handles().m_DomainType, ValueKind::SINGLE));
    const auto& container = handles().m_Fault_faultContainer;
    EXPECT_RAISES("InvalidValue", builder.setOrAdd(handles().m_Fault_domain, noLiteral));
    EXPECT_RAISES("InvalidValue", builder.setDomain(static_cast<DomainType>(9)));
    EXPECT_RAISES("CannotCastIncompatibleTypes", builder.setOrAdd(handles().m_Fault_probability, noLiteral));
    // The link to the container can be set on a finished element but not on a builder, where a
    // child is added from the container's side.
    EXPECT_RAISES("PropertyNotSettable", builder.setOrAdd(container, Value::createElementValue(container, left)));
    EXPECT_RAISES("UnknownProperty", builder.setOrAdd(handles().m_Trigger_type, noLiteral));

    BuilderPointer child = std::make_unique<FailureMode::Builder>();
    EXPECT_RAISES("CannotAddIncompatibleTypes", builder.setOrAdd(handles().m_Fault_triggerOn, child));
    // A refused child must stay with the caller, so the pointer still owns its builder.
    ASSERT_TRUE(child);
    EXPECT_RAISES("CannotAddIncompatibleTypes", Fault::BuilderWrapper(*child));
    // None of the failed calls may leave a mark, since create would then take up a value that was
    // never stored.
    for (PropertyIndex index = 0; index <= 11; ++index) EXPECT_FALSE(builder.isSet(index));
}

TEST_F(Builders, UseAPendingValueOnlyIfItsBitIsMarked) {
    FaultContainer::Builder builder(model);
    // The pending setters store a value without marking it, so both the getter and create go on as
    // if it were not there.
    builder.pending().doSetIsEnabled(true);
    builder.pending().doAddFaults(std::make_unique<KDFault::Builder>());
    EXPECT_FALSE(builder.pending().getIsEnabled() || builder.create()->getIsEnabled() || builder.create()->hasFaults());

    // This call marks the property, and with that the fault stored earlier counts too: two faults
    // are created, not one.
    builder.addFaults(VLFault::Builder());
    EXPECT_EQ(builder.create()->getFaults().size(), 2U);
    // The direct call with true leaves out the faults, although they are marked and pending.
    EXPECT_FALSE(FaultContainer(builder.doCreate(true, kFresh))->hasFaults());
    builder.pending().doClearFaults();
    EXPECT_FALSE(builder.create()->hasFaults());
}

TEST_F(Builders, CreateOncePerOrchestration) {
    Trigger::Builder builder(model);
    // While this object exists, repeated calls of create return the one element already made. It
    // is declared after the builder and is therefore destroyed before it.
    ModelElement::Builder::Orchestrator orchestrator(builder);
    const Trigger first = builder.create();
    EXPECT_EQ(builder.create(), first);
    first->destroy();
    // With the first element destroyed, create must still return something other than null.
    EXPECT_TRUE(builder.create());
}

TEST_F(Builders, OfAFailureModeTakeAllTheirFaultsOrNone) {
    FailureMode::Builder builder(model);
    // The empty handle is skipped and the repeated fault counts once, which leaves b and c in the
    // order they were added.
    builder.addAssociatedFaults(b).addAssociatedFaults({}).addAssociatedFaults(c).addAssociatedFaults(b);
    const SampleModel other;
    // The fault from the other model goes into a copy, so the original builder stays usable for
    // the check below.
    EXPECT_REFUSED("CannotCreateCrossModelAssociation",
                   FailureMode::Builder(builder).addAssociatedFaults(other.a).create());
    EXPECT_THAT(builder.create()->getAssociatedFaults(), ElementsAre(b, c));
}

TEST_F(Builders, LeaveNothingBehindWhenAnyPartFails) {
    const SampleModel other;
    const std::string otherBefore = stateOf(other.model);
    // Adds the failing fault to the end of an otherwise good tree, so that the failure comes after
    // the other parts. The fault builder is copied because the parameter is const and the tree
    // needs one of its own.
    const auto withLastFault = [&](const KDFault::Builder& fault) {
        auto tree = typedTree();
        tree.setModel(model);
        tree.addFaultContainers(FaultContainer::Builder().addFaults(KDFault::Builder(fault))).create();
    };
    // Two ways to mix models: a link to a mode in the other one, and a fault builder that belongs
    // to the other one itself.
    EXPECT_REFUSED("CannotCreateCrossModelAssociation", withLastFault(KDFault::Builder().setFailureMode(other.mode)));
    EXPECT_REFUSED("CannotCreateCrossModelAssociation", withLastFault(KDFault::Builder(other.model)));
    // The other model is compared with its earlier state, as a half-made link could have changed
    // it too.
    EXPECT_EQ(stateOf(other.model), otherBefore);

    EXPECT_REFUSED("CannotModifyProxy",
                   proxyFor(left, model)->createIntoFaults(KDFault::Builder().setFailureMode(mode), kFresh));
    // The UUID asked for already belongs to another element of the same model.
    EXPECT_REFUSED("DuplicateUuid", a->createIntoTriggerOn(Trigger::Builder(), b->getUuid()));
}

TEST_F(Builders, CreateIntoEveryContainment) {
    // Each call returns the new element, whose link back shows where it landed. Where no named
    // link is used for this, container() gives the owner.
    EXPECT_EQ(modes->createIntoFailureModes(FailureMode::Builder(), kFresh)->getModeContainer(), modes);
    EXPECT_EQ(set->createIntoFaultContainers(FaultContainer::Builder(), kFresh)->getFaultContainerSet(), set);
    EXPECT_EQ(set->createIntoConditionals(Conditional::Builder(), kFresh)->container(), set);
    EXPECT_EQ(condition->createIntoSymbols(ModelElementSymbol::Builder(), kFresh)->getConditional(), condition);
    EXPECT_EQ(a->createIntoTriggerOn(Trigger::Builder(), kFresh)->container(), a);
    const auto id = ElementImpl::generateNewUuid();
    // The result is ignored on purpose: the element is looked up by the UUID that was asked for,
    // and has to come last in the collection.
    left->createIntoFaults(VLFault::Builder(), id);
    EXPECT_THAT(faults, ElementsAre(a, b, c, model->findElement(id)));
}

}  // namespace
}  // namespace test
