/*
 * Exercises the links between model elements: references with two ends, containment, and what
 * destruction does to both. The tests start from the sample elements of ModelTest, change one end
 * of a link, and check that the other end, the previous owner and the recorded events agree. The
 * Links tests cover moving, replacing and refusing; the Lifetime tests cover destroyed elements,
 * abandoned transactions and identifiers; ModelEnd covers handles that outlive their model.
 * Methods starting with "basic" change one end alone, and the tests use them to set up states that
 * ordinary setters would not leave.
 */
#include <functional>
#include <optional>
#include <utility>

#include "tests/support/Fixture.hpp"

namespace test {
namespace {

using Links = ModelTest;

TEST_F(Links, AChildMovesFromEitherEnd) {
    Recorder recorder(model);
    // The fault is in this container already, so the write must leave no record at all.
    a->setFaultContainer(left);
    EXPECT_EQ(recorder.take(), "");

    a->setFaultContainer(right);
    // The numbers are property indices: 11 is faultContainer on a fault and 5 is faults on a
    // container. One call on the child therefore reports the child's own end and changes to the
    // faults lists.
    EXPECT_EQ(recorder.take(), "{ KDFault.11 { op FaultContainer.5 } FaultContainer.5 { op FaultContainer.5 } }");
    right->getFaultsMutable().add(c);
    // Started from the owner's end, the same kind of move must also report property 11 of the
    // child.
    EXPECT_EQ(recorder.take(), "{ op { op FaultContainer.5 } TVFault.11 { op FaultContainer.5 } }");
    EXPECT_THAT(faults, ElementsAre(b));
    EXPECT_THAT(right->getFaults(), ElementsAre(a, c));

    // An empty container detaches the fault without destroying it: it becomes top-level, and its
    // former owner no longer lists it.
    a->setFaultContainer({});
    EXPECT_TRUE(a && a->isTopLevel());
    EXPECT_THAT(right->getFaults(), ElementsAre(c));
}

TEST_F(Links, EveryContainerSideNamesItsOwner) {
    EXPECT_EQ(left->getFaultContainerSet(), set);
    EXPECT_EQ(symbol->getConditional(), condition);
    EXPECT_EQ(mode->getModeContainer(), modes);
    EXPECT_TRUE(mode->hasModeContainer() && modes->hasFailureModes() && condition->hasSymbols());
    // One call on the child clears both ends, so the container no longer lists the mode.
    mode->makeUncontained();
    EXPECT_FALSE(mode->hasModeContainer() || modes->hasFailureModes());

    // An owner that does not list its child leaves it alive when it dies.
    mode->basicSetModeContainer(modes);
    modes->destroy();
    EXPECT_TRUE(mode && mode->getModeContainer().isEmpty());
    mode->basicSetModeContainer({});
}

TEST_F(Links, AReplacedTriggerStaysAliveAndATakenOneLeavesItsFault) {
    const auto other = make<Trigger>(model);
    a->setTriggerOn(other);
    // Although triggerOn is a composite property, replacing its value releases the old trigger as
    // a top-level element and does not destroy it.
    EXPECT_TRUE(trigger && trigger->isTopLevel());
    b->setTriggerOn(other);
    EXPECT_FALSE(a->hasTriggerOn());
    // The triggerOn property has no opposite, so the owner is read through container(). An element
    // has one owner at a time, which is why handing the trigger to b empties the reference held by
    // a.
    EXPECT_EQ(other->container(), b);
}

TEST_F(Links, AFaultHasOneFailureModeWhicheverEndIsChanged) {
    const auto other = make<FailureMode>(model);
    Recorder recorder(model);
    a->setFailureMode(other);
    // Property 10 is failureMode on the fault and 4 is associatedFaults on the mode, so a single
    // setter call yields four changes over both ends.
    EXPECT_EQ(recorder.takeChanges(), "KDFault.10 FailureMode.4 FailureMode.4 FailureMode.4");
    other->getAssociatedFaultsMutable().add(b);
    EXPECT_THAT(other->getAssociatedFaults(), ElementsAre(a, b));
    // The first setter took a away and this add took b away, which leaves the sample mode with no
    // faults.
    EXPECT_FALSE(mode->hasAssociatedFaults());
    other->getAssociatedFaultsMutable().genericRemove(a);
    EXPECT_FALSE(a->hasFailureMode());
    // A failure mode refers to its faults without containing them, so b is still in its container
    // after all these changes.
    EXPECT_EQ(b->getFaultContainer(), left);
}

TEST_F(Links, DoNotReachUnlinkedModelsAndContainmentsNotEvenLinkedOnes) {
    const SampleModel other;
    const char* key = "CannotCreateCrossModelAssociation";
    EXPECT_REFUSED(key, a->setFailureMode(other.mode));
    EXPECT_REFUSED(key, mode->getAssociatedFaultsMutable().add(other.a));
    // Linking two models does not open containment between them: a child has to live in the model
    // of its owner. The refusals below therefore hold even after this call.
    model->link(other.model);
    EXPECT_REFUSED(key, a->setFaultContainer(other.left));
    EXPECT_REFUSED(key, symbol->setConditional(other.condition));
    EXPECT_REFUSED(key, a->setTriggerOn(other.trigger));
    EXPECT_REFUSED(key, faults.add(other.a));
    // A proxy that lives in this model does not help when the fault it refers to belongs to the
    // other one.
    EXPECT_REFUSED(key, faults.add(proxyFor(other.a, model)));
    // The reverse case: the proxy refers to a mode of this model, but it lives in the other model
    // and is refused for that.
    EXPECT_REFUSED(key, a->setFailureMode(proxyFor(mode, other.model)));
}

TEST_F(Links, AreRefusedToAndFromADestroyedElement) {
    const Fault dead = deadFault();
    right->destroy();
    const char* key = "CannotAddNonExistentObject";
    EXPECT_REFUSED("ElementDestroyed", dead->setFaultContainer(left));
    EXPECT_REFUSED("ElementDestroyed", dead->setFailureMode(mode));
    EXPECT_REFUSED("ElementDestroyed", dead->setTriggerOn(trigger));
    // The key depends on which side is dead. Writing to a destroyed element gives
    // ElementDestroyed, while passing one to a live element gives CannotAddNonExistentObject.
    EXPECT_REFUSED(key, a->setFaultContainer(right));
    EXPECT_REFUSED("ElementDestroyed", right->getFaultsMutable().add(a));
    EXPECT_REFUSED("", faults.add(dead));
    // For a destroyed element insert() returns end(), so callers must not dereference the result
    // unchecked.
    EXPECT_EQ(faults.insert(faults.begin(), dead), faults.end());
}

TEST_F(Links, AChildThatIsPutBackIntoItsOwnerKeepsTheNewEntry) {
    // Empties the list but leaves the children naming this container as their owner. Inserting
    // them again makes old and new owner the same, so taking a child out of its old owner would
    // remove the entry just added.
    faults.basicClear();
    for (const Fault& fault : {c, b, a}) faults.insert(faults.end(), fault);
    // The entry at position 1 is b itself, not a proxy, so the call must change nothing.
    faults.replaceProxy(b, 1);
    EXPECT_THAT(faults, ElementsAre(c, b, a));

    a->inverseAdd(mode, handles().m_Fault_failureMode);
    EXPECT_THAT(mode->getAssociatedFaults(), ElementsAre(a, b));
}

TEST_F(Links, AnOwnerThatStillHoldsAnElementDoesNotTakeItTwice) {
    // Clears the children's ends only; both lists still hold a. Setting the links again must find
    // the existing entries and neither add a second one nor move a to the back.
    a->basicSetFaultContainer({});
    a->basicSetFailureMode({});
    a->setFaultContainer(left);
    a->setFailureMode(mode);
    EXPECT_THAT(faults, ElementsAre(a, b, c));
    EXPECT_THAT(mode->getAssociatedFaults(), ElementsAre(a, b));
}

TEST_F(Links, ARepeatedConditionalStaysContainedUntilItsLastEntryIsErased) {
    auto& conditionals = set->getConditionalsMutable();
    const auto other = make<Conditional>(model);
    // The sequence allows repeats and holds condition once already. Two adds make three entries,
    // the erase leaves two, and the assignment turns the first into other. One entry for condition
    // remains, so its container stays the same until that is erased as well.
    conditionals.add(condition);
    conditionals.add(condition);
    conditionals.erase(conditionals.begin());
    conditionals.begin().assign(other);
    EXPECT_THAT(conditionals, ElementsAre(other, condition));
    EXPECT_EQ(condition->container(), set);
    conditionals.erase(conditionals.begin() + 1);
    EXPECT_TRUE(condition && condition->isTopLevel());

    conditionals.add(condition);
    conditionals.add(other);
    // The sequence is now other, condition, other. Moving condition to another set removes its
    // entry, and destroying other below removes both of its entries at once.
    make<FaultContainerSet>(model)->getConditionalsMutable().add(condition);
    EXPECT_THAT(conditionals, ElementsAre(other, other));
    other->destroy();
    EXPECT_THAT(conditionals, IsEmpty());
}

using Lifetime = ModelTest;

TEST_F(Lifetime, DestroyingAnOwnerDestroysItsTreeAndEndsItsReferences) {
    const auto outsider = make<FaultContainer>(model);
    const auto proxy = proxyFor(outsider, model);
    // The set holds a proxy, not the container itself. Destroying the set spares both, as the list
    // of surviving elements shows.
    set->getFaultContainersMutable().add(proxy);
    set->getConditionalsMutable().add(condition);
    Recorder recorder(model);
    set->destroy();
    // Owners are reported before their children, and a fault's own removal comes before the end of
    // its reference to the failure mode.
    EXPECT_THAT(recorder.takeChanges(), testing::StartsWith("-FaultContainerSet -FaultContainer -KDFault KDFault.10"));
    EXPECT_THAT(model->getElements(), UnorderedElementsAre(modes, mode, outsider, proxy));
    EXPECT_FALSE(mode->hasAssociatedFaults() || set->hasFaultContainers() || a->hasTriggerOn());
    EXPECT_EQ(a->useCount(), 1);
}

TEST_F(Lifetime, ADestroyedElementTakesNoWriteOfAnyKindAndNobodyHearsOfIt) {
    // A live trigger is needed, since destroying a also destroys the trigger it contains. The
    // refusal can then only be due to a.
    const auto spare = make<Trigger>(model);
    a->destroy();
    right->destroy();
    const meta::Property& probability = handles().m_Fault_probability;
    // Each entry takes a different route to a write. Setting the value already held is among them,
    // so the check for a destroyed element must come before any shortcut for unchanged values.
    const std::pair<const char*, std::function<void()>> writes[] = {
        {"setter", [&] { a->setProbability(0.5); }},
        {"setter given the value held", [&] { a->setProbability(a->getProbability()); }},
        {"by name",
         [&] { a->setPropertyValue(probability, Value::createPrimitiveValue(probability, 0.5), Tag::PUBLIC_ACCESS); }},
        {"reference", [&] { a->setFailureMode(mode); }},
        {"containment", [&] { a->setTriggerOn(spare); }},
        {"container", [&] { a->setFaultContainer(left); }},
        {"sequence", [&] { right->getFaultsMutable().add(b); }},
        {"generic view", [&] { right->getFaultsMutable().getGenericInterface()->genericClear(); }},
        {"create-into", [&] { right->createIntoFaults(KDFault::Builder(), kFresh); }},
    };
    // Created after both destructions, so that only the refused writes could add records.
    Recorder recorder(model);
    for (const auto& [kind, write] : writes) {
        SCOPED_TRACE(kind);
        expectRefused("ElementDestroyed", write);
        EXPECT_EQ(recorder.take(), "");
    }
}

TEST_F(Lifetime, AnElementThatAnAbandonBringsBackTakesWritesAgain) {
    {
        // Nothing commits this transaction, so leaving the scope rolls it back and revives a
        // together with its ability to take writes.
        const auto abandoned = model->beginTransaction(false);
        a->destroy();
        EXPECT_RAISES("ElementDestroyed", a->setProbability(0.5));
    }
    a->setProbability(0.5);
    EXPECT_EQ(a->getProbability(), 0.5);
}

TEST_F(Lifetime, DestroyingAFailureModeOrATriggerLeavesItsFaults) {
    mode->destroy();
    trigger->destroy();
    EXPECT_TRUE(a && a->getFailureMode().isEmpty() && a->getTriggerOn().isEmpty());
    EXPECT_FALSE(modes->hasFailureModes());
}

TEST_F(Lifetime, AUuidBelongsToOneLiveElement) {
    const auto id = a->getUuid();
    EXPECT_EQ(model->findElement(id), a);
    // Identifiers are unique across types: a trigger may not take the one of a live fault, but may
    // once that fault is destroyed.
    EXPECT_REFUSED("DuplicateUuid", Trigger::create(model, id));
    a->destroy();
    EXPECT_TRUE(model->findElement(id).isEmpty());
    EXPECT_EQ(Trigger::create(model, id)->getUuid(), id);
    EXPECT_RAISES("CannotCreateWithoutModel", make<Trigger>(Model()));
    EXPECT_NE(KDFault::Uuid(), TVFault::Uuid());
}

TEST(ModelEnd, FreesEverythingAndLeavesHandlesSafe) {
    // Held in an optional so that reset() can end the model in mid-test while the two handles
    // below outlive it.
    std::optional<SampleModel> sample(std::in_place);
    sample->a->setFaultName(u"last");
    const Fault fault = sample->a;
    const FailureMode mode = sample->mode;
    sample.reset();

    // Fault and mode referred to each other. A count of one shows that closing the model broke
    // that cycle and left just the local handle.
    EXPECT_EQ(fault->useCount(), 1);
    EXPECT_EQ(mode->useCount(), 1);
    EXPECT_FALSE(fault || fault->getModel() || fault->getFailureMode() || fault->getFaultContainer());
    // Plain values stay readable after the model has gone, whereas links read as empty and writes
    // raise ModelClosed.
    EXPECT_EQ(fault->getFaultName(), u"last");
    EXPECT_RAISES("ModelClosed", fault->setFaultName(u"late"));
    EXPECT_RAISES("ModelClosed", mode->getAssociatedFaultsMutable().getGenericInterface()->genericClear());
    EXPECT_RAISES("CannotCreateWithoutModel", make<Trigger>(fault->getModel()));
}

TEST_F(Lifetime, CollectionsAreInvalidatedOnlyWhenTheDeathIsFinal) {
    // Static, because the callback captures nothing and still has to reach it.
    static std::vector<const AbstractOwnedCollection*> invalidated;
    ElementImpl::m_callback = [](ElementImpl&, AbstractOwnedCollection& collection) {
        invalidated.push_back(&collection);
    };
    const auto empty = make<FaultContainerSet>(model);
    auto transaction = model->beginTransaction(false);
    empty->destroy();
    // Inside the transaction the destruction could still be undone, so the callback must wait for
    // the commit.
    EXPECT_THAT(invalidated, IsEmpty());
    transaction.commit({});
    // The callback is shared by all elements, so it is removed before later destructions can add
    // to the list. The two entries follow the property order, 5 and then 6.
    ElementImpl::m_callback = nullptr;
    EXPECT_THAT(invalidated, ElementsAre(&empty->getFaultContainers(), &empty->getConditionals()));
}

}  // namespace
}  // namespace test
