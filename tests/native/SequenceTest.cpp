/*
 * Exercises edits of element sequences, both through the typed interface and through the generic
 * view on the same data. `faults` starts as a, b, c in `left`, and x belongs to no container.
 * Since the sequence is unique and its elements have one owner, an edit can also affect the other
 * end, another sequence or a membership filter. Where a test records changes, the recording pins
 * down which ones are announced and in what order.
 */
#include "tests/support/Holder.hpp"

namespace test {
namespace {

class Sequences : public ModelTest {
protected:
    // The cast to a reference throws if the interface is of another kind, so a mismatch shows up
    // while the fixture is built.
    GenericSequenceInterface& view = dynamic_cast<GenericSequenceInterface&>(*faults.getGenericInterface());
    Fault x = make<KDFault>(model);
};

TEST_F(Sequences, InsertBeforeAPositionUnlessTheyHoldTheElement) {
    EXPECT_EQ(*faults.insert(faults.begin() + 1, x), x);
    Recorder recorder(model);
    // c is already in a, x, b, c at position 3. It is not moved to the front, and the result
    // points to where it stands.
    EXPECT_EQ(faults.insert(faults.begin(), c), faults.begin() + 3);
    faults.add(a);
    faults.begin().assign(a);
    EXPECT_EQ(recorder.take(), "");
    EXPECT_THAT(faults, ElementsAre(a, x, b, c));
}

TEST_F(Sequences, EraseAndLeaveTheChildrenAtTheTopLevel) {
    faults.add(x);
    Recorder recorder(model);
    faults.erase(faults.begin(), faults.begin() + 2);
    // Index 5 is the container's sequence. A fault has properties 0 to 10, so 11 is the extra slot
    // for its container link.
    EXPECT_EQ(recorder.take(), "{ op FaultContainer.5 KDFault.11 VLFault.11 }");
    EXPECT_THAT(faults, ElementsAre(c, x));
    EXPECT_TRUE(a && a->isTopLevel());

    // Erasing returns the position of the element that followed, here x after c.
    EXPECT_EQ(*faults.erase(faults.begin()), x);
    view.genericClear();
    recorder.take();
    view.genericClear();
    EXPECT_EQ(recorder.take(), "{ op FaultContainer.5 }");
    view.basicClear();
    EXPECT_EQ(recorder.take(), "FaultContainer.5") << "announced with nothing to clear, and without an operation";
}

TEST_F(Sequences, ComeBackInTheirOrderWhenAnEraseFromTheMiddleIsAbandoned) {
    faults.add(x);
    const std::string before = stateOf(model);
    {
        // Never committed, so the end of the block undoes the erase. Both elements must return to
        // the middle and not to the end.
        const auto abandoned = model->beginTransaction(false);
        faults.erase(faults.begin() + 1, faults.begin() + 3);
        EXPECT_THAT(faults, ElementsAre(a, x));
    }
    EXPECT_THAT(faults, ElementsAre(a, b, c, x));
    EXPECT_EQ(stateOf(model), before);
}

TEST_F(Sequences, AssignLinksTheNewElementBeforeTheOldOneGoes) {
    EXPECT_REFUSED("CannotAddSecondObject", faults.begin().assign(c));
    EXPECT_REFUSED("CannotAddNonExistentObject", faults.begin().assign({}));
    Recorder recorder(model);
    (faults.begin() + 1).assign(x);
    // x, a KDFault, is announced before b, the VLFault that it replaces.
    EXPECT_EQ(recorder.take(), "{ op FaultContainer.5 KDFault.11 VLFault.11 }");
    EXPECT_THAT(faults, ElementsAre(a, x, c));
}

TEST_F(Sequences, TakeAnElementByReferenceIntoTheSequenceThatItLeaves) {
    auto& others = right->getFaultsMutable();
    others.add(x);
    // The argument is an entry of `faults`, and taking the element over removes that very entry
    // during the call. Starting from x, `others` becomes a, then a, b, then c, a, b.
    others.begin().assign(faults[0]);
    others.add(faults[0]);
    others.insert(others.begin(), faults[0]);
    EXPECT_THAT(others, ElementsAre(c, a, b));
}

TEST_F(Sequences, WithoutAnOwnerScanForMembership) {
    // With no owner, membership cannot be read off an element's container link, and an erase must
    // not touch that link.
    ElementSequence<Fault> snapshot(nullptr, true, faults.getCollectionProperty(), faults.getOpposite());
    snapshot.copyContents(faults);
    EXPECT_TRUE(snapshot.contains(a));
    EXPECT_FALSE(snapshot.contains(x));
    snapshot.erase(snapshot.begin());
    EXPECT_EQ(a->getFaultContainer(), left);
}

TEST_F(Sequences, EditByIndexThroughTheGenericView) {
    // c is already held, so it trades places with a. The new x is inserted on the next call and
    // moves the rest up.
    view.genericEnsureAt(c, 0);
    EXPECT_THAT(faults, ElementsAre(c, b, a));
    view.genericEnsureAt(x, 1);
    EXPECT_THAT(faults, ElementsAre(c, x, b, a));
    // From c, x, b, a this gives x, b, a. The calls below lead to x, a, then x, a, b, and finally
    // c, a, b.
    view.genericRemoveAt(0);
    view.genericRemove(b);
    view.genericInsert(b, 2);
    view.genericReplace(c, 0);
    EXPECT_THAT(faults, ElementsAre(c, a, b));
    EXPECT_EQ(view.genericAt(1), a);
    EXPECT_EQ(view.genericIndexOf(b), 2);
    EXPECT_EQ(view.genericIndexOf(x), -1);
    EXPECT_TRUE(view.genericContains(a));
}

TEST_F(Sequences, RefuseAnIndexOutOfRangeAndAWrongClass) {
    EXPECT_REFUSED("InvalidValue", view.genericAt(3));
    EXPECT_REFUSED("InvalidValue", view.genericRemoveAt(3));
    EXPECT_REFUSED("InvalidValue", view.genericReplace(x, 3));
    // An insert may use index 3, the end of three entries, so 4 is the first one refused.
    // `genericEnsureAt` refuses 3 for a, which is already held and would need an entry there to
    // trade with.
    EXPECT_REFUSED("InvalidValue", view.genericInsert(x, 4));
    EXPECT_REFUSED("InvalidValue", view.genericEnsureAt(x, 4));
    EXPECT_REFUSED("InvalidValue", view.genericEnsureAt(a, 3));

    EXPECT_REFUSED("CannotAddIncompatibleTypes", faults.genericAdd(trigger));
    EXPECT_REFUSED("CannotAddIncompatibleTypes", faults.genericRemove(trigger));
    EXPECT_REFUSED("CannotAddIncompatibleTypes", view.genericReplace(trigger, 0));
    EXPECT_THAT([&] { view.genericInsert(trigger, 0); },
                testing::ThrowsMessage<std::exception>(
                    testing::HasSubstr("'ordalis.Trigger' cannot stand in for a 'ordalis.Fault'")));
    EXPECT_REFUSED("", view.genericReplace({}, 0));
    // Questions about an element of the wrong class are answered in the negative, whereas the
    // edits above raise an error.
    EXPECT_FALSE(view.genericContains(trigger));
    EXPECT_EQ(view.genericIndexOf(trigger), -1);
}

TEST_F(Sequences, NeverLoseAMemberToTheirFilter) {
    auto& queue = createElement<Holder>(model, kFresh)->get<ElementSequence<Fault>>(u"queue");
    queue.add(a);
    // Attached while a is already in the queue, so the filter has to account for earlier members
    // as well as later ones.
    queue.attachFilter(std::make_unique<SaturatedBloomFilter>());
    queue.add(b);
    queue.add(a);
    {
        const auto abandoned = model->beginTransaction(false);
        // The queue goes from a, b to c, b, then c, then nothing. The rollback has to restore the
        // membership answers along with the entries.
        queue.begin().assign(c);
        EXPECT_TRUE(queue.contains(c) && !queue.contains(a));
        queue.erase(queue.begin() + 1);
        queue.basicClear();
    }
    EXPECT_THAT(queue, ElementsAre(a, b));
    EXPECT_TRUE(queue.contains(a) && queue.contains(b) && !queue.contains(c));
}

}  // namespace
}  // namespace test
