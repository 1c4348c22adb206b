#include "tests/support/Fixture.hpp"

namespace test {
namespace {

class Proxies : public ModelTest {
protected:
    /// Gives `c` and the returned failure mode proxies for each other.
    FailureMode linkThroughProxies() {
        auto other = make<FailureMode>(model);
        // An ordinary edit of one end updates the other as well. `basicAdd` fills in only this
        // end, so that both ends can hold a proxy instead of a direct link.
        other->getAssociatedFaultsMutable().basicAdd(proxyFor(c, model));
        c->setFailureMode(proxyFor(other, model));
        return other;
    }

    // Bound while the fixture is built, after the base class has set up `mode`. It is the live
    // sequence and not a copy, so later edits show through it.
    ElementSequence<Fault>& associated = mode->getAssociatedFaultsMutable();
};

TEST_F(Proxies, StandInForAClosedModelUntilAnEqualOneIsLinked) {
    Model remote = Model::create();
    const auto identity = remote->getIdentity();
    const auto remoteFault = make<TVFault>(remote);
    const auto remoteMode = make<FailureMode>(remote);
    model->link(remote);
    associated.insert(associated.begin() + 1, remoteFault);
    c->setFailureMode(remoteMode);
    // The identity is already taken by the linked `remote`, so a second model with it cannot join
    // until the first has gone.
    EXPECT_RAISES("CannotLinkModels", model->link(Model::create(identity)));

    // Dropping the last model handle closes the remote model, although `remoteFault` and
    // `remoteMode` still exist. From here on both references read as proxies.
    remote = {};
    const Fault faultProxy = associated[1];
    const FailureMode modeProxy = c->getFailureMode();
    ASSERT_TRUE(faultProxy && faultProxy->isProxy() && modeProxy && modeProxy->isProxy());
    EXPECT_EQ(faultProxy->getMetaClass(), TVFault::metaClass());
    // Access by index still yields the proxy at position 1, whereas `getAllValues` leaves it out.
    EXPECT_THAT(associated.getAllValues(), ElementsAre(a, b));
    EXPECT_REFUSED("CannotModifyProxy", faultProxy->setFailureMode({}));
    EXPECT_REFUSED("CannotModifyProxy", faultProxy->setFaultContainer(left));
    EXPECT_REFUSED("CannotModifyProxy", faultProxy->destroy());
    EXPECT_REFUSED("CannotModifyProxy", modeProxy->getAssociatedFaults());

    // As if it were loaded again: its own references come back as proxies too.
    const Model reloaded = Model::create(identity);
    // Reusing the old UUIDs in a model with the old identity is what lets the stored proxies find
    // these new elements.
    const auto newFault = TVFault::create(reloaded, remoteFault->getUuid());
    const auto newMode = FailureMode::create(reloaded, remoteMode->getUuid());
    newFault->setFailureMode(proxyFor(mode, reloaded));
    newMode->getAssociatedFaultsMutable().add(proxyFor(c, reloaded));
    model->link(reloaded);
    // Local resolution does not reach into linked models, so the raw entry must still be the proxy
    // on the next line. The iteration after it resolves the entry in place, which is why the raw
    // check comes first.
    associated.resolveLocal();
    EXPECT_THAT(stored(associated), ElementsAre(a, faultProxy, b));
    EXPECT_THAT(associated, ElementsAre(a, newFault, b));
    EXPECT_EQ(c->getFailureMode(), newMode);
    EXPECT_EQ(brokenLinkIn(reloaded), "");
}

TEST_F(Proxies, OfAPlainReferenceStayUntilTheElementRefersBack) {
    const Fault proxy = proxyFor(c, model);
    associated.add(proxy);
    // c exists in this very model, yet the entry stays a proxy, because c does not name `mode` as
    // its failure mode. Setting that end below turns the entry into c at the same position and
    // adds no fourth one.
    EXPECT_THAT(associated, ElementsAre(a, b, proxy));
    EXPECT_FALSE(associated.contains(proxy));
    c->setFailureMode(mode);
    EXPECT_THAT(stored(associated), ElementsAre(a, b, c));
}

TEST_F(Proxies, DoNotLetAUniqueSequenceHoldAnElementTwice) {
    const Fault proxy = proxyFor(c, model);
    // Only the first proxy for c goes in. The same proxy again, another proxy naming c, and a
    // proxy for the member a all count as duplicates.
    for (const Fault& entry : {proxy, proxy, proxyFor(c, model), proxyFor(a, model)}) associated.add(entry);
    EXPECT_THAT(stored(associated), ElementsAre(a, b, proxy));
    EXPECT_REFUSED("CannotAddSecondObject", associated.begin().assign(c));
    // The proxy at position 2 already names c, so nothing is inserted at the front. The call
    // returns that position and links c to `mode`.
    EXPECT_EQ(associated.insert(associated.begin(), c), associated.begin() + 2);
    EXPECT_EQ(c->getFailureMode(), mode);
}

TEST_F(Proxies, ThatNameOneElementAreOneEntryOfAUniqueSequence) {
    const auto proxyNaming = [&](std::u16string className, std::u16string uuid, boost::optional<std::u16string> home) {
        const ProxyId name{{std::move(className), std::move(uuid)}, std::move(home)};
        // The metaclass is KDFault whatever class name the identifier carries, so the aliases
        // below differ only in how they are written.
        return Fault(model->createProxy(KDFault::metaClass(), name));
    };
    const auto upperCase = [](std::u16string text) {
        // Digits, hyphens and dots sort below 'a' and pass unchanged, while 'f' becomes 'F'. There
        // is no upper bound, so this suits plain ASCII names and UUIDs only.
        std::ranges::transform(text, text.begin(),
                               [](char16_t unit) { return unit >= u'a' ? unit - u'a' + u'A' : unit; });
        return text;
    };
    const boost::uuids::uuid id = ElementImpl::generateNewUuid();
    const std::u16string kd = KDFault::metaClass()->getQualifiedName();
    const std::u16string uuid = uuidToText(id);
    const std::u16string home = uuidToText(model->getIdentity());
    const Fault first = proxyNaming(kd, uuid, boost::none);
    associated.add(first);
    // Each alias varies the spelling: the home model given or left out, the letter case, or a base
    // class name in place of the concrete one. All must compare equal to `first` and be rejected
    // as duplicates.
    for (const Fault& alias : {proxyNaming(kd, uuid, home), proxyNaming(kd, upperCase(uuid), boost::none),
                               proxyNaming(kd, upperCase(uuid), upperCase(home)),
                               proxyNaming(Fault::metaClass()->getQualifiedName(), uuid, boost::none),
                               proxyNaming(upperCase(kd), uuid, boost::none)}) {
        EXPECT_EQ(*alias->getProxyId(), *first->getProxyId());
        associated.add(alias);
    }
    EXPECT_THAT(stored(associated), ElementsAre(a, b, first));

    // An element created later under the same UUID takes over the proxy's entry once it refers
    // back to `mode`.
    const auto element = KDFault::create(model, id);
    element->setFailureMode(mode);
    EXPECT_THAT(associated, ElementsAre(a, b, element));
    associated.erase(associated.begin() + 2);
    EXPECT_THAT(stored(associated), ElementsAre(a, b));
    EXPECT_TRUE(element->getFailureMode().isEmpty());

    const std::u16string elsewhere = uuidToText(ElementImpl::generateNewUuid());
    EXPECT_EQ(*proxyNaming(kd, upperCase(uuid), upperCase(elsewhere))->getProxyId(),
              *proxyNaming(kd, uuid, elsewhere)->getProxyId())
        << "another model's element, named in either case";
}

TEST_F(Proxies, RefuseEveryEditOfTheirCollectionsHoweverTheyAreReached) {
    const FailureMode modeProxy = proxyFor(mode, model);
    const FaultContainer containerProxy = proxyFor(left, model);
    const auto sequenceOf = [](const ModelElement& proxy, const meta::Property& property) {
        // Goes through the generic property read because the typed getter refuses a proxy. The
        // returned pointer is into the proxy's own collection, so the caller must keep the proxy
        // alive.
        const Value value = proxy->getPropertyValue(property, Tag::PUBLIC_ACCESS);
        return &static_cast<ElementSequence<Fault>&>(value.getValue<ReferenceCollection&>());
    };
    const auto sequences = {sequenceOf(modeProxy, handles().m_FailureMode_associatedFaults),
                            sequenceOf(containerProxy, handles().m_FaultContainer_faults)};
    Recorder recorder(model);
    for (ElementSequence<Fault>* sequence : sequences) {
        SCOPED_TRACE(sequence->getCollectionProperty()->getIndex());
        auto& generic = static_cast<GenericSequenceInterface&>(*sequence->getGenericInterface());
        EXPECT_REFUSED("CannotModifyProxy", sequence->add(c));
        // This fault belongs to another model too, but the error is still the one about proxies,
        // so that check comes first.
        EXPECT_REFUSED("CannotModifyProxy", sequence->add(SampleModel().a));
        EXPECT_REFUSED("CannotModifyProxy", sequence->insert(sequence->begin(), c));
        EXPECT_REFUSED("CannotModifyProxy", sequence->erase(sequence->begin(), sequence->end()));
        EXPECT_REFUSED("CannotModifyProxy", generic.genericAdd(c));
        EXPECT_REFUSED("CannotModifyProxy", generic.genericInsert(c, 0));
        EXPECT_REFUSED("CannotModifyProxy", generic.genericEnsureAt(c, 0));
        EXPECT_REFUSED("CannotModifyProxy", generic.genericClear());
        EXPECT_EQ(generic.size(), 0U);
        EXPECT_FALSE(generic.genericContains(c));
    }
    EXPECT_EQ(recorder.take(), "") << "a refused edit begins no transaction";
}

TEST_F(Proxies, InAContainmentResolveToAnElementThatHasNoOtherOwner) {
    const auto loose = make<KDFault>(model);
    const Fault taken = proxyFor(a, model);
    auto& others = right->getFaultsMutable();
    others.add(taken);
    others.add(proxyFor(loose, model));
    Recorder recorder(model);
    // Called for its effect on the stored entries only. An in-memory read leaves the proxies
    // alone, while the public read below resolves them.
    right->getPropertyValue(handles().m_FaultContainer_faults, Tag::IN_MEMORY_ONLY);
    EXPECT_TRUE(others.storedAt(1)->isProxy());
    right->getPropertyValue(handles().m_FaultContainer_faults, Tag::PUBLIC_ACCESS);
    // a already belongs to `left`, so its proxy stays rather than pulling it out of there. `loose`
    // has no owner and is taken in, with its container link set to match.
    EXPECT_THAT(stored(others), ElementsAre(taken, loose));
    EXPECT_EQ(loose->getFaultContainer(), right);
    EXPECT_EQ(recorder.take(), "");
}

TEST_F(Proxies, DoNotResolveToAnElementOfAnotherClass) {
    // The identifier is that of an existing element, but of a failure mode container, so reading
    // the trigger must give back the proxy and not that element.
    const ModelElement proxy = model->createProxy(Trigger::metaClass(), modes->getPersistentProxyId(false));
    c->setTriggerOn(Trigger(proxy));
    EXPECT_EQ(c->getTriggerOn(), proxy);
    EXPECT_RAISES("CannotCreateAbstractClass", model->createProxy(Fault::metaClass(), a->getPersistentProxyId(false)));
}

TEST_F(Proxies, AFaultLeavesTheModeThatItsProxyStandsFor) {
    const FailureMode previous = linkThroughProxies();
    associated.insert(associated.end(), c);
    // Moving c to `mode` follows its proxy back to `previous` and removes the entry there, even
    // though that entry is itself a proxy.
    EXPECT_THAT(stored(previous->getAssociatedFaults()), IsEmpty());
    EXPECT_EQ(c->getFailureMode(), mode);
}

TEST_F(Proxies, AreDroppedByAnUnresolvingWriteOnlyIfItSucceeds) {
    const FailureMode previous = linkThroughProxies();
    const auto& property = handles().m_Fault_failureMode;
    const auto write = [&](const FailureMode& target) {
        c->setPropertyValue(property, Value::createElementValue(property, target), Tag::NO_PROXY_RESOLVE);
    };
    EXPECT_TRUE(c->getPropertyValue(property, Tag::NO_PROXY_RESOLVE).getValue<FailureMode>()->isProxy());
    // The sample model is not linked to this one, so the write fails before c's proxy has been
    // replaced.
    EXPECT_REFUSED("CannotCreateCrossModelAssociation", write(SampleModel().mode));
    write(mode);
    EXPECT_THAT(associated, ElementsAre(a, b, c));
    // In contrast to the resolving move in the test above, `previous` keeps its entry. It also
    // stays a proxy when read, since c now refers to `mode`.
    EXPECT_TRUE(previous->getAssociatedFaults()[0]->isProxy()) << "no upkeep reaches through the dropped proxy";
}

TEST_F(Proxies, ADeadTargetOfAnotherModelIsDroppedOnReading) {
    // The temporary sample model ends with this statement, leaving a handle to an element whose
    // model is closed.
    const FailureMode foreign = SampleModel().mode;
    c->basicSetFailureMode(foreign);
    EXPECT_TRUE(c->getFailureMode().isEmpty());

    const auto local = make<FailureMode>(model);
    local->destroy();
    c->basicSetFailureMode(local);
    // A destroyed element of the same model is still returned, unlike the foreign one above, and
    // stays until the reference is cleared.
    EXPECT_EQ(c->getFailureMode(), local);
    c->setFailureMode({});
}

}  // namespace
}  // namespace test
