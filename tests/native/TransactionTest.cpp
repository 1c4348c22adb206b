/*
 * Covers the undo side of the model: nested transactions, the listeners told of changes at commit,
 * and the stores that hold old values. A transaction object that goes out of scope without a
 * commit rolls its changes back, and many tests rely on a closing brace for that. Text from
 * `stateOf`, taken before and after, shows whether everything came back. Listeners get the storage
 * with the values from before the outermost transaction, and the last group works on such storage
 * directly, without a transaction.
 */
#include <cmath>
#include <optional>

#include "tests/support/Fixture.hpp"

namespace test {
namespace {

using Transactions = ModelTest;
using Storage = ModelElement::Impl::Storage;

TEST_F(Transactions, AnAbandonedInnerOneRestoresItsBeginningAndTheOuterOneCommits) {
    auto outer = model->beginTransaction(false);
    a->setFaultName(u"kept");
    b->setFaultContainer(right);
    // Taken after the outer edits, so the inner rollback must return to this point and not to the
    // state before both transactions.
    const std::string before = stateOf(model);
    // Declared outside the block so that the handle outlives the rollback and can show that its
    // element is gone.
    Fault created;
    {
        const auto inner = model->beginTransaction(false);
        a->setFaultName(u"lost");
        created = right->createIntoFaults(KDFault::Builder().setFailureMode(mode), kFresh);
        a->setFaultContainer(right);
        c->setTriggerOn(trigger);
        // Destroying the two roots takes everything they contain with them, including the faults
        // and the trigger, so the model is left empty.
        set->destroy();
        modes->destroy();
        EXPECT_EQ(model->size(), 0U);
    }
    EXPECT_EQ(stateOf(model), before);
    EXPECT_TRUE(a && !created);
    // The count of one is the handle here, so the finished rollback keeps no reference to the
    // created element.
    EXPECT_EQ(created->useCount(), 1);
    outer.commit({});
    EXPECT_EQ(stateOf(model), before);
}

TEST_F(Transactions, EndFromTheInsideOut) {
    const std::string before = stateOf(model);
    // Wrapped in an optional so that the outer transaction can be ended by hand while the inner
    // one is still open.
    std::optional outer(model->beginTransaction(false));
    auto inner = model->beginTransaction(false);
    a->setProbability(1);
    EXPECT_RAISES("TransactionNotInnermost", outer->commit({}));
    EXPECT_RAISES("TransactionOpen", model->close());
    EXPECT_RAISES("TransactionOpen", model->link(Model::create()));
    // Abandoning the outer transaction ends the inner one too, so the later commit fails and the
    // new probability is undone.
    outer.reset();
    EXPECT_RAISES("TransactionNotInnermost", inner.commit({}));
    EXPECT_EQ(stateOf(model), before);
}

TEST_F(Transactions, SpanLinkedModelsAndKeepThemOpen) {
    // An optional lets the test destroy the sample model, and with it the last handle to that
    // model, while a transaction is open.
    std::optional<SampleModel> other(std::in_place);
    model->link(other->model);
    const Fault foreign = other->a;
    {
        const auto abandoned = model->beginTransaction(false);
        foreign->setFailureMode(mode);
        a->setFailureMode(other->mode);
    }
    // Both moves crossed the model border, and `foreign` is back in its first place in the other
    // model although the transaction was begun on this one.
    EXPECT_THAT(other->mode->getAssociatedFaults(), ElementsAre(foreign, other->b));
    EXPECT_THAT(mode->getAssociatedFaults(), ElementsAre(a, b));

    auto transaction = model->beginTransaction(false);
    other.reset();
    // The open transaction alone keeps the linked model alive. It closes at the commit, and only
    // then does the handle read as false.
    EXPECT_TRUE(foreign);
    transaction.commit({});
    EXPECT_FALSE(foreign);
}

TEST_F(Transactions, AlsoUndoAChangeOfAnElementThatIsThenDestroyedAndLosesItsLastHandle) {
    Fault fault = make<KDFault>(model);
    const boost::uuids::uuid id = fault->getUuid();
    {
        const auto abandoned = model->beginTransaction(false);
        fault->setFaultName(u"a text too long to be stored in place");
        fault->destroy();
        // With the last handle gone, the undo record itself has to keep the element and its old
        // name alive. That is also why the fault is looked up by UUID afterwards.
        fault = {};
    }
    EXPECT_EQ(Fault(model->findElement(id))->getFaultName(), u"");
}

using Listeners = ModelTest;

TEST_F(Listeners, GetTheOldValuesOfRealChangesAtTheOutermostCommit) {
    Recorder recorder(model);
    std::vector<ModelElement> changed;
    // Runs once for each changed element, during the commit of the outermost transaction.
    recorder.onChanged = [&](const ModelElement& element, const Storage& old) {
        changed.push_back(element);
        const auto oldValue = [&](const meta::Property& property) {
            return old.getOldValue(property, Tag::PUBLIC_ACCESS);
        };
        if (element == a) {
            // The value from before the transaction, not the 0.1 that was set in between.
            EXPECT_EQ(oldValue(handles().m_Fault_probability).getValue<double>(), 0.0);
            EXPECT_EQ(oldValue(handles().m_Fault_triggerOn).getValue<Trigger>(), trigger);
            EXPECT_EQ(oldValue(handles().m_Fault_faultContainer).getValue<FaultContainer>(), left);
            // The name was changed and then set back, so it no longer counts as changed and has no
            // old value to ask for.
            EXPECT_RAISES("NoOldValue", oldValue(handles().m_Fault_faultName));
        } else if (element == trigger) {
            EXPECT_EQ(old.getOldContainer(), a);
        } else {
            const auto& entries = oldValue(handles().m_FaultContainer_faults).getValue<ReferenceCollection&>();
            // Compares raw entries: `left` still shows all three faults, and `right`, which only
            // gained a, shows none.
            EXPECT_EQ(stored(entries),
                      (element == left ? std::vector<ModelElement>{a, b, c} : std::vector<ModelElement>{}));
        }
    };

    auto transaction = model->beginTransaction(false);
    a->setProbability(0.1);
    a->setProbability(0.2);
    a->setTriggerOn({});
    a->setFaultContainer(right);
    // These come to nothing.
    a->setFaultName(u"there and back");
    a->setFaultName(u"");
    // The symbol leaves its conditional and returns to it, so neither of the two may be reported.
    symbol->setConditional({});
    symbol->setConditional(condition);
    {
        const auto abandoned = model->beginTransaction(false);
        // Undone by the inner rollback before the commit, which keeps `mode` and its faults from
        // being reported on its account.
        mode->destroy();
    }
    EXPECT_THAT(changed, IsEmpty());
    transaction.commit({});
    // Elements come in the order in which they were first touched: a by its probability, then the
    // trigger, then the two containers.
    EXPECT_THAT(changed, ElementsAre(a, trigger, left, right));
}

TEST_F(Listeners, GetTheOldEndOfALinkThatTheOtherEndOrADeathChanged) {
    const auto previous = make<FailureMode>(model);
    // Done before recording starts, so that c has a real old end, `previous`, to be found later.
    c->setFailureMode(previous);
    struct OldEnd {
        ModelElement fault;
        const meta::Property& property;
        ModelElement end;
    };
    // The mode loses b and takes c at its own end, and a dies.
    const OldEnd oldEnds[] = {{b, handles().m_Fault_failureMode, mode},
                              {c, handles().m_Fault_failureMode, previous},
                              {a, handles().m_Fault_triggerOn, trigger}};
    Recorder recorder(model);
    std::vector<ModelElement> changed;
    recorder.onChanged = [&](const ModelElement& element, const Storage& old) {
        changed.push_back(element);
        const auto oldValue = [&](const meta::Property& property) {
            return old.getOldValue(property, Tag::PUBLIC_ACCESS).getValue<ModelElement>();
        };
        for (const auto& [fault, property, end] : oldEnds) {
            if (element == fault) {
                EXPECT_EQ(oldValue(property), end);
            }
        }
    };
    auto transaction = model->beginTransaction(false);
    // Position 1 is b. Only the mode's sequence is edited here, yet b and c must each have an old
    // value for their own end.
    mode->getAssociatedFaultsMutable().erase(mode->getAssociatedFaultsMutable().begin() + 1);
    mode->getAssociatedFaultsMutable().add(c);
    a->destroy();
    // Taken before the commit: the faults' own changes are announced as they are made, not first
    // worked out at the end.
    EXPECT_THAT(recorder.takeChanges(),
                testing::AllOf(testing::HasSubstr("VLFault.10"), testing::HasSubstr("TVFault.10"),
                               testing::HasSubstr("KDFault.6")));
    transaction.commit({});
    // The mode and other elements change as well, so only the presence of the three faults is
    // required.
    EXPECT_THAT(changed, testing::IsSupersetOf({a, b, c}));
}

TEST_F(Listeners, OfADestroyedFailureModeGetItsOldFaults) {
    Recorder recorder(model);
    // Without this flag the test would pass if the listener were never called, because the
    // expectation sits inside it.
    bool heard = false;
    recorder.onChanged = [&](const ModelElement& element, const Storage& old) {
        if (element != mode) return;
        heard = true;
        const auto& oldFaults = old.getOldValue(handles().m_FailureMode_associatedFaults, Tag::PUBLIC_ACCESS)
                                    .getValue<ReferenceCollection&>();
        EXPECT_THAT(stored(oldFaults), ElementsAre(a, b));
    };
    mode->destroy();
    EXPECT_TRUE(heard);
}

TEST_F(Listeners, CanVetoACommit) {
    Recorder recorder(model);
    // An exception thrown by the listener passes through the commit to the caller of `destroy`.
    recorder.onChanged = [](const ModelElement&, const Storage&) { reportException<qd0::messages::InvalidValue>(); };
    EXPECT_REFUSED("InvalidValue", set->destroy());
    EXPECT_THAT(recorder.take(), testing::EndsWith("!"));
}

using Stores = ModelTest;

TEST_F(Stores, AreSizedByTheirClass) {
    const std::size_t properties = propertiesOf(a->getMetaClass()).size();
    EXPECT_EQ(a->createChanges()->getCount(), properties);
    // For a fault that means 11 properties in the changes and 12 slots in the storage, the last
    // one at index 11.
    EXPECT_EQ(a->createStorage()->getCount(), properties + 1) << "one more, for the container link";
    EXPECT_EQ(a->createStorage()->getMetaClass(), KDFault::metaClass());
    EXPECT_EQ(symbol->createChanges()->getUuid(), symbol->getUuid());
    EXPECT_EQ(symbol->createStorage()->getModel(), model);
}

TEST_F(Stores, BringBackWholePropertiesThatWereAnnouncedByIndex) {
    const std::string before = stateOf(model);
    {
        const auto abandoned = model->beginTransaction(false);
        for (const ModelElement& element : model->getElements()) {
            for (const auto& property : propertiesOf(element->getMetaClass()))
                element->notifyModifying(property->getIndex());
        }
    }
    EXPECT_EQ(stateOf(model), before);

    std::vector<std::pair<ModelElement, std::unique_ptr<Storage>>> stores;
    for (const ModelElement& element : model->getElements()) {
        // Refers to the entry just added. The next `emplace_back` may move the vector's contents,
        // so it must not be used beyond this round.
        const auto& store = stores.emplace_back(element, element->createStorage()).second;
        // Runs to the storage's own count and so includes the slot for the container link, which
        // the list of properties leaves out.
        for (PropertyIndex index = 0; index < store->getCount(); ++index) {
            element->copyValue(store.get(), index);
            store->setChanged(index, true);
        }
    }
    a->setFaultContainer(right);
    a->setFailureMode({});
    // The trigger has one owner, so giving it to b also takes it away from a.
    b->setTriggerOn(trigger);
    symbol->setName(u"changed");
    // Each store restores only its own element. Links come out whole because every element has a
    // store, which covers both ends.
    for (const auto& [element, store] : stores) element->copyStateFromStorage(store.get());
    EXPECT_EQ(stateOf(model), before);
}

TEST_F(Stores, KeepAMarkUnlessTheValueIsCertainlyTheSame) {
    const auto staysMarked = [](const ModelElement& element, PropertyIndex index) {
        const auto store = element->createStorage();
        element->copyValue(store.get(), index);
        store->setChanged(index, true);
        store->revertUnchanged(element.get());
        return store->isChanged(index);
    };
    // NaN does not compare equal even to itself, so an untouched value cannot be shown to be the
    // same and the mark has to stay.
    a->setProbability(NAN);
    EXPECT_TRUE(staysMarked(a, 4));
    EXPECT_FALSE(staysMarked(b, 4));
    EXPECT_FALSE(staysMarked(a, 10));
    EXPECT_FALSE(staysMarked(right, 5)) << "no entry";
    EXPECT_FALSE(staysMarked(modes, 3)) << "one entry";
    // `left` holds three faults, which have not changed either. A mark kept without need is the
    // accepted price of not comparing them.
    EXPECT_TRUE(staysMarked(left, 5)) << "longer sequences are not compared";
}

TEST_F(Stores, StartWithNoValueAndTakeAnEmptySequenceForAnEmptyOne) {
    const auto fresh = a->createStorage();
    const auto old = [&](const meta::Property& property) {
        // Marked without copying a value first, so the read returns whatever a new storage starts
        // with.
        fresh->setChanged(property->getIndex(), true);
        return fresh->getOldValue(property, Tag::PUBLIC_ACCESS);
    };
    EXPECT_TRUE(old(handles().m_Fault_lastUpdated).getValue<boost::posix_time::ptime>().is_not_a_date_time());
    EXPECT_EQ(static_cast<int>(old(handles().m_Fault_domain).getValue<DomainType>()), 0) << "no literal";
    EXPECT_TRUE(old(handles().m_Fault_failureMode).getValue<FailureMode>().isEmpty());
    EXPECT_TRUE(old(handles().m_Fault_faultContainer).getValue<FaultContainer>().isEmpty());

    // Saving an empty sequence makes no snapshot, and keeps one that was made before.
    const auto store = left->createStorage();
    left->copyValue(store.get(), 5);
    store->setChanged(5, true);
    for (const Fault& fault : {a, b, c}) fault->setFaultContainer(right);
    // `left` is empty by now. Saving it again must not overwrite the snapshot of a, b, c made by
    // the first call.
    left->copyValue(store.get(), 5);
    EXPECT_THAT(
        stored(store->getOldValue(faults.getCollectionProperty(), Tag::PUBLIC_ACCESS).getValue<ReferenceCollection&>()),
        ElementsAre(a, b, c));
    // Puts the faults back in their old order and empties `right`, which the next part needs.
    for (const Fault& fault : {a, b, c}) fault->setFaultContainer(left);

    // An empty old sequence that has been read is no longer taken for the same as an empty one.
    const auto empty = right->createStorage();
    right->copyValue(empty.get(), 5);
    empty->setChanged(5, true);
    EXPECT_THAT(
        stored(empty->getOldValue(faults.getCollectionProperty(), Tag::PUBLIC_ACCESS).getValue<ReferenceCollection&>()),
        IsEmpty());
    // Reading the old value above has turned the empty sequence into a real one, so the mark
    // stays, unlike for the unread empty sequence in the test before.
    empty->revertUnchanged(right.get());
    EXPECT_TRUE(empty->isChanged(5));
    right->copyStateFromStorage(empty.get());
    EXPECT_THAT(right->getFaults(), IsEmpty());
}

}  // namespace
}  // namespace test
