#pragma once

#include <vector>

#include "model/Classes.hpp"
#include "tests/support/Errors.hpp"
#include "tests/support/ModelState.hpp"
#include "tests/support/Recorder.hpp"

namespace test {

using namespace ordalis;
using namespace ordalis::conditional;
using namespace qd::zero;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Tag = ModelElement::Impl::ReflectionPrivateTag;

inline const boost::uuids::uuid kFresh = boost::uuids::nil_uuid();

inline const Meta& handles() { return *Meta::getInstance(); }

template <class X>
X make(const Model& model) {
    return X::create(model, kFresh);
}

/// A proxy in `model` for `target`, which may be of the same model.
template <class X>
X proxyFor(const X& target, const Model& model) {
    return X(model->createProxy(target->getMetaClass(), target->getPersistentProxyId(target->getModel() != model)));
}

/// The entries as they are stored.
inline std::vector<ModelElement> stored(const ReferenceCollection& collection) {
    return collection.getAllValuesAndProxies();
}

/// One small model with every kind of link:
///     set { left { a { trigger }, b, c }, right, condition { symbol } }      modes { mode -> a, b }
struct SampleModel {
    SampleModel() {
        left->setFaultContainerSet(set);
        right->setFaultContainerSet(set);
        for (const Fault& fault : {a, b, c}) faults.add(fault);
        a->setTriggerOn(trigger);
        set->getConditionalsMutable().add(condition);
        symbol->setConditional(condition);
        mode->setModeContainer(modes);
        a->setFailureMode(mode);
        b->setFailureMode(mode);
    }

    Model model = Model::create();
    FaultContainerSet set = make<FaultContainerSet>(model);
    FaultContainer left = make<FaultContainer>(model);
    FaultContainer right = make<FaultContainer>(model);
    Fault a = make<KDFault>(model);
    Fault b = make<VLFault>(model);
    Fault c = make<TVFault>(model);
    Trigger trigger = make<Trigger>(model);
    Conditional condition = make<Conditional>(model);
    Symbol symbol = make<ExpressionSymbol>(model);
    FailureModeContainer modes = make<FailureModeContainer>(model);
    FailureMode mode = make<FailureMode>(model);
    ElementSequence<Fault>& faults = left->getFaultsMutable();
};

/// Every test ends with both ends of every link in agreement.
class ModelTest : public testing::Test, public SampleModel {
protected:
    void TearDown() override { EXPECT_EQ(brokenLinkIn(model), ""); }

    /// Expects that `work` raises the message of this key and changes nothing.
    template <class Work>
    void expectRefused(const char* key, const Work& work) {
        const std::string before = stateOf(model);
        EXPECT_EQ(errorOf(work), key);
        EXPECT_EQ(stateOf(model), before);
    }

    /// A fault that has been destroyed.
    Fault deadFault() const {
        auto fault = make<KDFault>(model);
        fault->destroy();
        return fault;
    }
};

}  // namespace test

#define EXPECT_REFUSED(key, ...)                                     \
    do {                                                             \
        SCOPED_TRACE(#__VA_ARGS__);                                  \
        expectRefused(key, [&] { static_cast<void>(__VA_ARGS__); }); \
    } while (false)
