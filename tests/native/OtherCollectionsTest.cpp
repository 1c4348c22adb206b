/*
 * Tests the collections that ordinary properties of the sample model do not cover: unordered sets
 * of elements, and sequences and sets of enumeration values. All are properties of a Holder
 * element and are edited both through their typed methods and through the generic interface. The
 * tests check uniqueness, the upkeep of opposite ends, proxies, rollback by an abandoned
 * transaction, and refusal once the owner is destroyed. A Recorder shows which edits leave an
 * event, and it is created after the setup so that it sees those edits alone.
 */
#include <functional>
#include <utility>

#include "collections/PrimitiveSequence.hpp"
#include "collections/PrimitiveSet.hpp"
#include "tests/support/Holder.hpp"

namespace test {
namespace {

using enum DomainType;

class Sets : public ModelTest {
protected:
    // Must stay the first member: the references below are initialized from it in order of
    // declaration. Both refer to the same set, so an edit through one is visible through the
    // other.
    Holder holder = createElement<Holder>(model, kFresh);
    UnorderedElementSet<Fault>& watched = holder->get<UnorderedElementSet<Fault>>(u"watched");
    GenericCollectionInterface& view = *watched.getGenericInterface();
};

TEST_F(Sets, HoldEachElementOnce) {
    EXPECT_TRUE(watched.insert(a).second);
    // A set has no positions, so the 7 is accepted although just one element is present.
    view.genericEnsureAt(b, 7);
    Recorder recorder(model);
    // A repeated insert returns the position of the element already held, together with false.
    EXPECT_EQ(watched.insert(a), std::pair(watched.find(a), false));
    // Unlike a wrong type, a destroyed fault is passed over without an exception, and removing an
    // absent element is no error either.
    view.genericAdd(deadFault());
    view.genericRemove(c);
    // Looks only for changes to the holder, so events about other elements would not fail it.
    EXPECT_THAT(recorder.takeChanges(), testing::Not(testing::HasSubstr("Holder")));
    EXPECT_THAT(watched.getAllValues(), UnorderedElementsAre(a, b));

    EXPECT_REFUSED("CannotAddIncompatibleTypes", view.genericAdd(trigger));
    // The type is checked on removal too, although an element of the wrong type could not be in
    // the set.
    EXPECT_REFUSED("CannotAddIncompatibleTypes", view.genericRemove(trigger));
    EXPECT_REFUSED("CannotCreateCrossModelAssociation", view.genericAdd(SampleModel().a));
    view.genericRemove(a);
    EXPECT_TRUE(!view.genericContains(a) && view.genericContains(b) && view.size() == 1);
}

TEST_F(Sets, KeepContainersAndOppositesInStep) {
    auto& owned = holder->get<UnorderedElementSet<Trigger>>(u"owned");
    owned.insert(trigger);
    // Inserting into the owning set moves the trigger out of the fault that contained it. Setting
    // it on b below moves it back out of the set.
    EXPECT_TRUE(trigger->container() == holder && !a->hasTriggerOn());
    b->setTriggerOn(trigger);
    EXPECT_TRUE(owned.empty());

    const auto other = createElement<Holder>(model, kFresh);
    auto& followers = other->get<UnorderedElementSet<Holder>>(u"followers");
    // The two properties are opposites: adding other here puts holder among the followers of
    // other, and clearing that side empties this one.
    holder->get<UnorderedElementSet<Holder>>(u"follows").insert(other);
    EXPECT_THAT(followers.getAllValues(), ElementsAre(holder));
    followers.clear();
    EXPECT_TRUE(holder->get<ReferenceCollection>(u"follows").empty());
}

TEST_F(Sets, KeepProxiesApartUntilTheyResolve) {
    const SampleModel other;
    const Fault local = proxyFor(a, model);
    const Fault foreign = proxyFor(other.a, model);
    // The third proxy refers to the same fault as the first, and one proxy per target is kept, so
    // two remain.
    for (const Fault& proxy : {local, foreign, proxyFor(a, model)}) view.genericAdd(proxy);
    // Unresolved proxies do not count as members: the set reports itself empty while stored()
    // still lists them.
    EXPECT_TRUE(watched.empty() && !view.genericContains(local));
    EXPECT_THAT(stored(watched), UnorderedElementsAre(local, foreign));
    EXPECT_REFUSED("CannotCreateCrossModelAssociation",
                   holder->get<ReferenceCollection>(u"guarded").basicAddWithProxy(foreign));

    model->link(other.model);
    // Resolves the proxy whose target is in this model. The foreign one stays, even though the
    // models are now linked, until resolveAll() follows the link.
    watched.resolveLocal();
    EXPECT_THAT(stored(watched), UnorderedElementsAre(a, foreign));
    watched.resolveAll();
    EXPECT_THAT(stored(watched), UnorderedElementsAre(a, other.a));

    for (const Fault& fault : {a, b, c}) watched.insert(proxyFor(fault, model));
    // False because a itself is a member by now, while b is known through its proxy alone.
    EXPECT_FALSE(watched.basicContainsProxyTo(a));
    EXPECT_TRUE(watched.basicContainsProxyTo(b));
    watched.replaceProxy(c, 0);
    // Removing the proxy must not take the member it refers to: a is still in the set at the end.
    view.genericRemove(local);
    watched.genericRemove(other.a);
    EXPECT_THAT(stored(watched), UnorderedElementsAre(a, b, c));
}

TEST_F(Sets, TouchTheirProxyMapOnlyOnceItExistsAndKeepAProxyForAMember) {
    const Fault forA = proxyFor(a, model);
    const Fault forB = proxyFor(b, model);
    Recorder recorder(model);
    // No proxy has been stored yet, so there is nothing to touch and no event. Once forA is in,
    // removing the unrelated forB does leave an event, although the contents stay the same.
    view.genericRemove(forA);
    EXPECT_EQ(recorder.take(), "");
    watched.insert(a);
    watched.insert(forA);
    recorder.take();
    view.genericRemove(forB);
    EXPECT_EQ(recorder.take(), "{ op Holder.1 }");

    EXPECT_FALSE(watched.basicContainsProxyTo(a));
    // With a present as a member, neither call merges its proxy into it, so both remain stored
    // side by side.
    watched.replaceProxy(a, 0);
    watched.resolveLocal();
    EXPECT_THAT(stored(watched), UnorderedElementsAre(a, forA));
}

TEST_F(Sets, AreRestoredByAnAbandonedTransaction) {
    const Fault proxy = proxyFor(b, model);
    watched.insert(a);
    watched.insert(proxy);
    // Built without an owner, this set is a detached copy that edits to the holder's set cannot
    // reach. It carries the proxy as well as the member.
    UnorderedElementSet<Fault> snapshot(nullptr, watched.getCollectionProperty());
    snapshot.copyContents(watched);
    {
        const auto abandoned = model->beginTransaction(false);
        watched.insert(c);
        watched.insert(proxyFor(c, model));
        watched.resolveAll();
        watched.erase(watched.find(a));
        view.genericClear();
        EXPECT_THAT(stored(watched), IsEmpty());
        watched.copyContents(snapshot);
        // The copy brought back a and the proxy. basicClear() drops the member but leaves the
        // proxy, and the rollback must then restore both.
        watched.basicClear();
        EXPECT_THAT(stored(watched), ElementsAre(proxy));
    }
    EXPECT_THAT(stored(watched), UnorderedElementsAre(a, proxy));
}

class EnumerationCollections : public Sets {
protected:
    static Value value(DomainType domain) { return Value::createPrimitiveValue(handles().m_DomainType, domain); }
    static auto& viewOf(const PrimitiveSequence<DomainType>& sequence) {
        return dynamic_cast<GenericPrimitiveSequenceInterface&>(*sequence.getGenericInterface());
    }

    // The same three values go into all three collections. The list keeps the repeat, the ordered
    // unique sequence keeps first occurrences as TORVIK, KANDOR, and the set yields ascending
    // numbers, KANDOR (1) before TORVIK (3).
    void SetUp() override {
        for (const DomainType domain : {TORVIK, KANDOR, TORVIK}) {
            list.genericAdd(value(domain));
            order.genericAdd(value(domain));
            domains.genericAdd(value(domain));
        }
    }

    void expectAsAtFirst() const {
        EXPECT_THAT(list.values(), ElementsAre(TORVIK, KANDOR, TORVIK));
        EXPECT_THAT(order.values(), ElementsAre(TORVIK, KANDOR));
        EXPECT_THAT(domains.values(), ElementsAre(KANDOR, TORVIK));
    }

    PrimitiveSequence<DomainType>& list = holder->get<PrimitiveSequence<DomainType>>(u"domainList");
    PrimitiveSequence<DomainType>& order = holder->get<PrimitiveSequence<DomainType>>(u"domainOrder");
    PrimitiveSet<DomainType>& domains = holder->get<PrimitiveSet<DomainType>>(u"domainSet");
};

TEST_F(EnumerationCollections, AreEditedAndRestored) {
    {
        const auto abandoned = model->beginTransaction(false);
        // Takes out one of the two TORVIK entries and leaves two in the list. The insert makes
        // three, the replacement puts TORVIK in front, and removing position 2 leaves TORVIK,
        // VELLORA.
        list.genericRemove(value(TORVIK));
        viewOf(list).genericInsert(value(VELLORA), 1);
        viewOf(list).genericReplace(value(TORVIK), 0);
        viewOf(list).genericRemoveAt(2);
        EXPECT_TRUE(list.getAllValues() == (std::vector{value(TORVIK), value(VELLORA)}));
        EXPECT_TRUE(viewOf(list).genericAt(1) == value(VELLORA));
        EXPECT_EQ(viewOf(list).genericIndexOf(value(VELLORA)), 1);
        EXPECT_EQ(viewOf(list).genericIndexOf(value(KANDOR)), -1);
        // Replaces the former contents instead of adding to them, and clearing the list afterwards
        // must not affect the copy.
        order.copyContents(list);
        list.clear();
        domains.genericRemove(value(KANDOR));
        domains.genericAdd(value(VELLORA));
        domains.insert(TORVIK);  // Held already, so taking this back must keep it.
        EXPECT_THAT(order.values(), ElementsAre(TORVIK, VELLORA));
        EXPECT_THAT(domains.values(), ElementsAre(VELLORA, TORVIK));
    }
    expectAsAtFirst();
}

TEST_F(EnumerationCollections, StayAsTheyAreForRepeatsWrongTypesAndBadPositions) {
    Recorder recorder(model);
    viewOf(order).genericInsert(value(KANDOR), 0);
    // KANDOR is held at position 1, so putting it at 0 as well would break uniqueness, and the
    // sequence stays as it is.
    viewOf(order).genericReplace(value(KANDOR), 0);
    order.genericRemove(value(VELLORA));
    // The list has three entries, so 3 is already out of range for reading, removing and
    // replacing. Insertion is tested at 4, beyond the end position.
    EXPECT_RAISES("InvalidValue", viewOf(list).genericAt(3));
    EXPECT_RAISES("InvalidValue", viewOf(list).genericRemoveAt(3));
    EXPECT_RAISES("InvalidValue", viewOf(list).genericReplace(value(KANDOR), 3));
    EXPECT_RAISES("InvalidValue", viewOf(list).genericInsert(value(KANDOR), 4));
    EXPECT_RAISES("CannotCastIncompatibleTypes",
                  domains.genericAdd(Value::createPrimitiveValue(handles().m_RelOp, RelOp::GT)));
    EXPECT_EQ(recorder.take(), "");

    domains.genericRemove(value(VELLORA));
    // Removing an absent value from the set leaves an event, whereas the same removal from the
    // sequence above left none. The contents are unchanged in both cases.
    EXPECT_EQ(recorder.take(), "{ op Holder.5 }");
    expectAsAtFirst();
}

TEST_F(EnumerationCollections, StoreValuesThatNameNoLiteral) {
    const auto unnamed = static_cast<DomainType>(5);
    // A value of kind SINGLE with nothing assigned is stored as number 0. The collections check
    // the type but not the number, so 0 and 5 are kept, whereas the marshaler refuses a number
    // without a literal.
    list.genericAdd(Value(ValueMeta(handles().m_DomainType, ValueKind::SINGLE)));
    list.genericAdd(value(unnamed));
    domains.genericAdd(value(unnamed));
    EXPECT_THAT(list.values(), ElementsAre(TORVIK, KANDOR, TORVIK, static_cast<DomainType>(0), unnamed));
    EXPECT_THAT(domains.values(), ElementsAre(KANDOR, TORVIK, unnamed));
}

using OwnedCollections = EnumerationCollections;

TEST_F(OwnedCollections, OfADestroyedOwnerRefuseEveryEditAndNobodyHearsOfIt) {
    watched.insert(a);
    holder->destroy();
    const std::pair<const char*, std::function<void()>> edits[] = {
        {"set insert", [&] { watched.insert(b); }},
        {"set clear", [&] { watched.clear(); }},
        {"generic set", [&] { view.genericAdd(b); }},
        {"enumeration set", [&] { domains.insert(VELLORA); }},
        {"enumeration sequence", [&] { viewOf(list).genericInsert(value(VELLORA), 0); }},
        {"enumeration clear", [&] { list.clear(); }},
    };
    // Created after the holder's destruction, which would otherwise be recorded and mistaken for
    // the effect of an edit.
    Recorder recorder(model);
    for (const auto& [kind, edit] : edits) {
        SCOPED_TRACE(kind);
        expectRefused("ElementDestroyed", edit);
        EXPECT_EQ(recorder.take(), "");
    }
}

}  // namespace
}  // namespace test
