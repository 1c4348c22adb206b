// Seeded random edits over two linked models. ORDALIS_STEPS sets their number, and ORDALIS_SEED the first seed.
#include <cstdlib>
#include <random>

#include "tests/support/Fixture.hpp"

namespace test {
namespace {

// Keeps handles to what it creates in `m_known`, dead ones included, and draws owners and targets
// from there. A refused edit is a valid outcome. What counts is that no link is broken after a
// step, and that closing a transaction leaves the expected state.
class RandomEditor {
public:
    explicit RandomEditor(unsigned long seed) : m_random(seed) {
        m_models[0]->link(m_models[1]);
        if (seed % 2 == 0) m_models[0]->setListener(&m_listener);
    }

    RandomEditor(const RandomEditor&) = delete;
    RandomEditor& operator=(const RandomEditor&) = delete;
    // Transactions nest, so the innermost is closed first; a vector promises no such order when it
    // destroys its elements.
    ~RandomEditor() {
        while (!m_open.empty()) m_open.pop_back();
    }

    /// Makes one edit, which may well be refused, and checks the outcome.
    void step() {
        // Repetition sets the odds: of the 15 entries, 4 edit a sequence, 3 set a link and 1
        // destroys.
        static constexpr void (RandomEditor::*kEdits[])() = {
            &RandomEditor::create,       &RandomEditor::create,       &RandomEditor::build,
            &RandomEditor::setAttribute, &RandomEditor::setLink,      &RandomEditor::setLink,
            &RandomEditor::setLink,      &RandomEditor::editSequence, &RandomEditor::editSequence,
            &RandomEditor::editSequence, &RandomEditor::editSequence, &RandomEditor::read,
            &RandomEditor::destroy,      &RandomEditor::bracket,      &RandomEditor::bracket};
        // About one step in 200 reloads instead of drawing from the table. The key of a refusal is
        // dropped, but an exception of another kind passes through `errorOf` and fails the test.
        errorOf([&] { (this->*(below(200) == 0 ? &RandomEditor::reload : kEdits[below(std::size(kEdits))]))(); });
        for (const Model& model : m_models) ASSERT_EQ(brokenLinkIn(model), "");
    }

private:
    static constexpr std::size_t kMaxElements = 24;

    struct Open {
        Transaction transaction;
        std::string stateBefore;
    };

    // `limit` must not be zero. The standard fixes what `std::mt19937_64` yields but not what its
    // distributions make of it, so the plain remainder keeps the draws of a seed the same across
    // libraries.
    std::size_t below(std::size_t limit) { return m_random() % limit; }
    const Model& anyModel() { return m_models[below(4) == 0 ? 1 : 0]; }
    std::string state() const { return stateOf(m_models[0]) + stateOf(m_models[1]); }

    /// Collects what a creation made, in an order that does not depend on the UUIDs, so that a seed repeats.
    void remember(const ModelElement& element) {
        m_known.push_back(element);
        for (const auto& property : propertiesOf(element->getMetaClass())) {
            if (!property->isComposite()) continue;
            for (const ModelElement& child : storedIn(element, property)) remember(child);
        }
    }

    /// An element of the type from either model, now and then a dead one; or none.
    ModelElement any(const meta::Type& type) {
        std::vector<ModelElement> candidates;
        for (const ModelElement& element : m_known) {
            // The handle of a dead element is false but not empty, so it can still be asked for
            // its type. A dead match gets in about once in eight times.
            if (element->isA(type) && (element || below(8) == 0)) candidates.push_back(element);
        }
        return candidates.empty() ? ModelElement() : candidates[below(candidates.size())];
    }

    /// What to offer to a link of `owner`: an element, a proxy for one, or none.
    ModelElement anyTarget(const ModelElement& owner, const meta::Property& property) {
        // A proxy needs a live target and a live owner, in whose model it is made. Given those, 1
        // offer in 10 is none, and a quarter of the rest, 22.5% of all, are proxies.
        ModelElement target = below(10) == 0 ? ModelElement() : any(property->getType());
        return target && owner && below(4) == 0 ? proxyFor(target, owner->getModel()) : target;
    }

    /// An element with one of its properties that `fits`; or an empty property.
    template <class Predicate>
    std::pair<ModelElement, meta::Property> anyProperty(const Predicate& fits) {
        const ModelElement element = any(below(2) == 0   ? ModelElement::metaClass()
                                         : below(2) == 0 ? Fault::metaClass()
                                                         : FailureMode::metaClass());
        // Testing `isEmpty` rather than the handle itself lets a dead element through, so edits
        // are tried on dead owners too.
        auto properties = element.isEmpty() ? std::vector<meta::Property>() : propertiesOf(element->getMetaClass());
        std::erase_if(properties, std::not_fn(fits));
        return {element, properties.empty() ? meta::Property() : properties[below(properties.size())]};
    }

    bool hasRoom() {
        // Dead handles are dropped once more than 48 are known, but not while a transaction is
        // open: abandoning it can bring back an element destroyed inside it, which the editor
        // would then no longer know.
        if (m_open.empty() && m_known.size() > 2 * kMaxElements) std::erase_if(m_known, std::logical_not());
        return static_cast<std::size_t>(std::ranges::count_if(m_known, [](const auto& known) { return bool(known); })) <
               kMaxElements;
    }

    void create() {
        const meta::Class types[] = {KDFault::metaClass(),
                                     VLFault::metaClass(),
                                     TVFault::metaClass(),
                                     FailureMode::metaClass(),
                                     FailureMode::metaClass(),
                                     FaultContainer::metaClass(),
                                     FaultContainerSet::metaClass(),
                                     Trigger::metaClass(),
                                     Conditional::metaClass(),
                                     ExpressionSymbol::metaClass(),
                                     FailureModeContainer::metaClass()};
        const meta::Class& type = types[below(std::size(types))];
        if (hasRoom()) remember(type->instantiateBuilder(anyModel())->create(kFresh));
    }

    void build() {
        if (!hasRoom()) return;
        const FaultContainerSet owner(any(FaultContainerSet::metaClass()));
        // With no set to build into, and in half of the other cases, this makes a failure mode.
        // Its three faults may repeat, be dead or belong to the other model.
        if (owner.isEmpty() || below(2) == 0) {
            FailureMode::Builder builder(anyModel());
            for (int count = 0; count != 3; ++count) builder.addAssociatedFaults(Fault(any(Fault::metaClass())));
            return remember(builder.create());
        }
        auto fault = TVFault::Builder().setTriggerOn(Trigger::Builder());
        fault.setFailureMode(FailureMode(any(FailureMode::metaClass())));
        remember(owner->createIntoFaultContainers(FaultContainer::Builder().addFaults(fault).addFaults(fault), kFresh));
    }

    void setAttribute() {
        const auto [element, property] =
            anyProperty([](const auto& p) { return p->getType() == meta::StandardTypes::stringMeta; });
        if (!property) return;
        element->setPropertyValue(property, Value::createPrimitiveValue(property, std::u16string(below(20), u'x')),
                                  Tag::PUBLIC_ACCESS);
    }

    void setLink() {
        const auto [element, property] =
            anyProperty([](const auto& p) { return p->getType()->isClass() && !p->isMany(); });
        if (!property) return;
        const Value target = Value::createElementValue(property, anyTarget(element, property));
        element->setPropertyValue(property, target, below(4) == 0 ? Tag::NO_PROXY_RESOLVE : Tag::PUBLIC_ACCESS);
    }

    void editSequence() {
        const auto [element, property] = anyProperty([](const auto& p) { return p->isMany(); });
        if (!property) return;
        // Proxies must stay unresolved here, so that the edits meet them as stored entries. The
        // result is a reference, so the calls below change the element's own collection.
        auto& sequence = element->getPropertyValue(property, Tag::NO_PROXY_RESOLVE).getValue<ReferenceCollection&>();
        auto& view = dynamic_cast<GenericSequenceInterface&>(*sequence.getGenericInterface());
        const ModelElement target = anyTarget(element, property);
        // Three entries give 0 to 3, so the place just past the end is tried too.
        const std::size_t index = below(view.size() + 1);
        switch (below(12)) {
            case 0: return view.genericRemove(target);
            case 1: return view.genericRemoveAt(index);
            case 2: return view.genericClear();
            case 3: return eraseRange(dynamic_cast<ElementSequence<Fault>*>(&sequence), index);
            case 4:
            case 5: return view.genericReplace(target, index);
            case 6:
            case 7: return view.genericInsert(target, index);
            case 8: return view.genericEnsureAt(target, index);
            default: return view.genericAdd(target);
        }
    }

    void eraseRange(ElementSequence<Fault>* sequence, std::size_t end) {
        if (sequence == nullptr) return;
        // The start is drawn from 0 to `end`, so the range is never reversed. With `end` 3, a
        // start of 1 erases entries 1 and 2, and a start of 3 erases none.
        const auto first = sequence->begin() + static_cast<std::ptrdiff_t>(below(end + 1));
        sequence->erase(first, sequence->begin() + static_cast<std::ptrdiff_t>(end));
    }

    /// Reading resolves proxies.
    void read() {
        const auto [element, property] = anyProperty([](const auto& p) { return p->getType()->isClass(); });
        if (property) element->getPropertyValue(property, Tag::PUBLIC_ACCESS);
    }

    void destroy() {
        if (const ModelElement element = any(ModelElement::metaClass())) element->destroy();
    }

    void bracket() {
        if (m_open.empty() || (m_open.size() < 3 && below(3) == 0)) {
            // The transaction begins on one model but the text covers both, so abandoning it must
            // also take back edits in the linked one. The braces evaluate left to right: the text
            // is taken after the beginning.
            m_open.push_back({anyModel()->beginTransaction(false), state()});
            return;
        }
        const bool commits = below(2) == 0;
        if (commits) m_open.back().transaction.commit({});
        // After a commit, closing must change nothing; without one, it must bring back the text
        // from the start. That text is copied here because `pop_back` destroys it.
        const std::string expected = commits ? state() : m_open.back().stateBefore;
        m_open.pop_back();
        ASSERT_EQ(state(), expected);
    }

    /// Closes the second model, and links one with the same elements and with proxies for their failure modes.
    void reload() {
        while (!m_open.empty()) m_open.pop_back();
        // The new model takes over the identity of the old one, and its elements the old UUIDs, so
        // that both can be referred to alike.
        const Model reloaded = Model::create(m_models[1]->getIdentity());
        // The loop runs over a copy, since `push_back` may invalidate iterators into `m_known`.
        for (const ModelElement& old : std::vector(m_known)) {
            if (!old || old->getModel() != m_models[1]) continue;
            m_known.push_back(old->getMetaClass()->instantiateBuilder(reloaded)->create(old->getUuid()));
            const auto fault = elementCast<Fault>(old);
            const FailureMode mode = fault ? fault->getFailureMode() : FailureMode();
            if (mode) Fault(m_known.back())->setFailureMode(proxyFor(mode, reloaded));
        }
        // The old model is closed after the loop, which still reads from it, and before the link,
        // so that the first model is not linked to two open models of one identity.
        m_models[1]->close();
        m_models[1] = reloaded;
        m_models[0]->link(reloaded);
    }

    std::mt19937_64 m_random;
    // Declared before the models so that it is destroyed after them, as the first one may point to
    // it.
    ModelListener m_listener;
    Model m_models[2] = {Model::create(), Model::create()};
    std::vector<ModelElement> m_known;
    std::vector<Open> m_open;
};

unsigned long setting(const char* name, unsigned long fallback) {
    const char* text = std::getenv(name);
    return text != nullptr ? std::stoul(text) : fallback;
}

TEST(RandomEdits, KeepBothEndsOfEveryLinkInStepAndAreTakenBackExactly) {
    constexpr unsigned long kStepsPerSeed = 1000;
    unsigned long seed = setting("ORDALIS_SEED", 1);
    // With 2500 steps from seed 1, seeds 1 and 2 run 1000 steps and seed 3 the last 500, each on
    // new models.
    for (unsigned long left = setting("ORDALIS_STEPS", 10'000); left != 0; ++seed) {
        RandomEditor editor(seed);
        for (unsigned long step = 0; step != kStepsPerSeed && left != 0; ++step, --left) {
            editor.step();
            // A failed assertion inside `step` merely returns from it, so the run has to be
            // stopped here. Steps count from 0: to repeat a failure at step 41, set the seed shown
            // and at least 42 steps.
            ASSERT_FALSE(HasFailure()) << "at step " << step << " of ORDALIS_SEED=" << seed;
        }
    }
}

}  // namespace
}  // namespace test
