// Fails the first allocation of an operation, then the second, and so on until it succeeds. Once one has failed, all
// later ones fail too, so taking the operation back must get by without memory.
#include <functional>

#include "host/EntryPoints.hpp"
#include "platform/qd0/UndoLog.hpp"
#include "platform/qd0_ti/Binding.hpp"
#include "platform/zobl/Script.hpp"
#include "tests/support/FailingAllocator.hpp"
#include "tests/support/Holder.hpp"

namespace test {
namespace {

namespace script = zobl::script;

// At 37 characters, the text needs an allocation of its own, which is then one more place to fail.
const std::u16string kLongText = u"a text too long to be stored in place";
const char* const kLongHostText = "a text too long to be stored in place";

/// The initializer of a fault with a trigger.
script::Value faultWithTrigger() {
    return script::record({{"metaClass", "ordalis.KDFault"}, {"triggerOn", script::record({{"type", "TIMED"}})}});
}

// The state that one attempt works on, built anew each time so that a failed attempt cannot affect
// the next. Two linked models each refer to a failure mode of the other, so taking an operation
// back may have to mend both.
struct Subject : SampleModel {
    Subject() {
        model->link(other.model);
        other.c->setFailureMode(mode);
        c->setFailureMode(other.mode);
        // Enough for the undo log to grow when they are destroyed.
        for (int count = 0; count != 70; ++count) right->createIntoFaults(KDFault::Builder(), kFresh);
    }

    // Joins the states of both native models and the host's model, so a leftover change in any of
    // them shows up.
    std::string state() const {
        return stateOf(model) + stateOf(other.model) + stateOf(ti::findModel(hostModel.array()));
    }

    // Wraps a native element for the script layer, so that the host operations act on the same
    // models that state() compares.
    static script::Value hostObject(const ModelElement& element) {
        return script::Value(std::move(*qaArrayPtr(ti::announceElement(element, ModelElement::metaClass()))));
    }

    SampleModel other;
    FaultContainer empty = make<FaultContainer>(model);
    Holder holder = createElement<Holder>(model, kFresh);
    // Members are initialized in the order of their declaration, so other must stay above this
    // one, which uses it.
    Fault proxy = proxyFor(other.a, model);
    script::Value hostModel = script::construct("qd.zero.Model");
};

struct Operation {
    const char* name;
    std::function<void(Subject&)> run;
    // False for an operation that may stop halfway. Its links must still be sound and its memory
    // released, but the state may differ from before.
    bool isAtomic = true;
};

// GoogleTest finds this by its name and argument types and uses it to show the parameter in its
// messages.
void PrintTo(const Operation& operation, std::ostream* stream) { *stream << operation.name; }

// The operations capture nothing and reach the models through the subject, so each can be run any
// number of times.
const Operation kOperations[] = {
    {"SetText", [](Subject& s) { s.a->setFaultName(kLongText); }},
    {"CreateManyInOneTransaction",
     [](Subject& s) {
         // If an allocation fails before the commit, the transaction is destroyed uncommitted and
         // must remove the triggers made so far.
         auto transaction = s.model->beginTransaction(false);
         for (int count = 0; count != 50; ++count) make<Trigger>(s.model);
         transaction.commit({});
     }},
    {"MoveChild", [](Subject& s) { s.a->setFaultContainer(s.empty); }},
    {"RelinkAcrossModels", [](Subject& s) { s.other.mode->getAssociatedFaultsMutable().add(s.a); }},
    {"EnsureAt", [](Subject& s) { s.empty->getFaults().getGenericInterface()->genericEnsureAt(s.b, 0); }},
    {"Clear", [](Subject& s) { s.right->getFaults().getGenericInterface()->genericClear(); }},
    {"Destroy", [](Subject& s) { s.set->destroy(); }},
    {"WriteByReflection",
     [](Subject& s) {
         const auto& property = handles().m_Symbol_name;
         s.symbol->setPropertyValue(property, Value::createPrimitiveValue(property, kLongText), Tag::PUBLIC_ACCESS);
     }},
    {"BuildTree",
     [](Subject& s) {
         auto fault =
             VLFault::Builder().setFaultName(kLongText).setFailureMode(s.mode).setTriggerOn(Trigger::Builder());
         s.set->createIntoFaultContainers(FaultContainer::Builder().addFaults(fault).addFaults(fault), kFresh);
     }},
    {"BuildFailureMode",
     [](Subject& s) {
         FailureMode::Builder(s.model).addAssociatedFaults(s.a).addAssociatedFaults(s.other.a).create();
     }},
    {"InsertIntoSet", [](Subject& s) { s.holder->get<ReferenceCollection>(u"owned").genericAdd(s.trigger); }},
    {"InsertProxyIntoSet", [](Subject& s) { s.holder->get<ReferenceCollection>(u"watched").genericAdd(s.proxy); }},
    {"CloseLinkedModel", [](Subject& s) { s.other.model->close(); }},
    {"MoveChildWithListener",
     [](Subject& s) {
         // Static, so that it outlives the model that keeps its address.
         static ModelListener listener;
         s.model->setListener(&listener);
         s.a->setFaultContainer(s.right);
     }},
    {"HostSetText", [](Subject& s) { Subject::hostObject(s.a).set("faultName", kLongHostText); }},
    {"HostSetEnumeration", [](Subject& s) { Subject::hostObject(s.trigger).set("type", "TIMED"); }},
    {"HostRead",
     [](Subject& s) { Subject::hostObject(s.left).get("faults").call("at", 0).get("domain").call("getLiteral"); }},
    {"HostCreateInto", [](Subject& s) { Subject::hostObject(s.left).call("createIntoFaults", faultWithTrigger()); },
     false},
    {"HostConstructWithUuid",
     [](Subject& s) {
         const auto container = script::record({{"faultedEntityName", kLongHostText}});
         // The fixed UUID can be used on every attempt because each subject has a new host model.
         script::construct("ordalis.FaultContainer", s.hostModel, container, "0123abcd-0123-4567-89ab-0123456789ab");
     }},
    {"HostConstructTree",
     [](Subject& s) {
         const auto container = script::record({{"faults", faultWithTrigger()}});
         script::construct("ordalis.FaultContainerSet", s.hostModel, script::record({{"faultContainers", container}}));
     }},
    {"HostConstruct",
     [](Subject&) {
         // Works in a model of its own, which state() does not see, so this entry mainly tests for
         // leaks and for the error raised.
         const script::Value model = script::construct("qd.zero.Model");
         script::construct("ordalis.FaultContainerSet", model, script::record({{"conditionals", script::record({})}}));
         script::callStatic("ordalis.Fault", "StaticMetaClass");
     }},
};

// Makes one attempt with the given number of allocations allowed and tells whether it went
// through. With 0 allowed, the very first allocation of the operation fails.
bool succeeds(const Operation& operation, long allowed) {
    Subject subject;
    const std::string before = subject.state();
    try {
        // Begins after the subject and its state have been prepared, so only the operation is
        // limited. It is destroyed during unwinding, before the handler runs, so the checks there
        // can allocate again.
        const OutOfMemory limit(allowed);
        operation.run(subject);
        return true;
    } catch (const std::bad_alloc&) {
        // The state must equal the one taken before, unless the operation is marked as not atomic.
        EXPECT_TRUE(!operation.isAtomic || subject.state() == before) << "changed by failure " << allowed;
        EXPECT_EQ(brokenLinkIn(subject.model) + brokenLinkIn(subject.other.model), "") << "after failure " << allowed;
        return false;
    }
}

using AllocationFailure = testing::TestWithParam<Operation>;

TEST_P(AllocationFailure, RaisesLeaksNothingAndLeavesTheModelSound) {
    // Registers the host classes first, since the script operations look them up by name.
    TKInitialize_ordalis_datamodel();
    // The first pass also fails whatever is set up on first use. That is kept, so only the second can count blocks.
    for (const bool countsBlocks : {false, true}) {
        long allowed = 0;
        // Allows one more allocation each time until the operation succeeds, and stops at the
        // first failed check to avoid repeating it. An operation with three allocations fails with
        // 0, 1 and 2 allowed, succeeds with 3 and leaves the counter at 4.
        for (bool done = false; !done && !HasFailure(); ++allowed) {
            // Counted before the subject is built and compared after it is gone, so a block lost
            // by the operation or by its undoing shows up.
            const long blocks = liveAllocations();
            done = succeeds(GetParam(), allowed);
            EXPECT_TRUE(!countsBlocks || liveAllocations() == blocks) << "leaked by failure " << allowed;
        }
        // The counter also rises after the successful attempt, so 1 means that not a single
        // allocation failed.
        EXPECT_GT(allowed, 1) << "the operation allocates nothing, so it shows nothing here";
    }
}

INSTANTIATE_TEST_SUITE_P(Of, AllocationFailure, testing::ValuesIn(kOperations));

// A log that gets no memory for its next block cannot keep the step that filled its last one.
TEST(UndoLogs, TakeBackAtOnceTheStepThatTheyCannotGrowForAndKeepTheirSize) {
    UndoLog log;
    std::size_t runs = 0;
    std::size_t lastRun = 0;
    // Makes an undo step that notes how often steps have run and which ran last, so the order of
    // undoing can be checked.
    const auto step = [&](std::size_t number) {
        return [&runs, &lastRun, number] {
            ++runs;
            lastRun = number;
        };
    };
    std::size_t kept = 0;
    const auto fill = [&] {
        const OutOfMemory limit(0);
        // When record() throws, the counter is not advanced, so kept is both the number of steps
        // stored and the number of the refused step.
        for (; kept != 1000; ++kept) log.record(step(kept));  // More than a block of the log holds.
    };
    EXPECT_THROW(fill(), std::bad_alloc);
    EXPECT_EQ(runs, 1U) << "after " << kept << " steps";
    // The refused step has been run at once, while the earlier ones remain stored and have not
    // run.
    EXPECT_EQ(lastRun, kept);
    ASSERT_EQ(log.size(), kept);

    // With memory available again, the same step number can be recorded, so the failure has not
    // damaged the log.
    log.record(step(kept));
    EXPECT_EQ(log.size(), kept + 1);
    log.undoTo(0);
    // One run came from the refused step and kept + 1 from undoing. With 10 steps kept, that is 1
    // + 11 = 12. The last to run is step 0, because undoing goes backwards.
    EXPECT_EQ(runs, kept + 2);
    EXPECT_EQ(lastRun, 0U);
}

}  // namespace
}  // namespace test
