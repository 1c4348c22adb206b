// The host classes of the framework itself: models, elements, meta classes and collections. Positions count from 0.
#include <cmath>

#include "platform/qd0_ti/Binding.hpp"
#include "platform/qd0_ti/EmptyParentPackage.hpp"
#include "platform/qd0_ti/FrameworkClass.hpp"
#include "platform/qd0_ti/Initializer.hpp"
#include "platform/zobl/Errors.hpp"
#include "platform/zobl/Types.hpp"

namespace qd::zero::ti {
namespace {

using zobl::factory::basic::BindingRegistry;
using Inputs = FrameworkClass::Inputs;
using HostValue = zobl::script::Value;

constexpr const char* kModelClass = "qd.zero.Model";
constexpr const char* kElementClass = "qd.zero.ModelElement";
constexpr const char* kMetaClass = "qd.zero.meta.Class";

// Conversions

template <class Native>
Native& native(const HostValue& object, const char* className) {
    void* pointer = findNative(object.array(), className);
    if (pointer == nullptr) qaErrMsgId(component_TESKEL::catalog_class::key_InvalidHandle());
    return *static_cast<Native*>(pointer);
}

Model::Impl& model(const HostValue& object) { return native<Model::Impl>(object, kModelClass); }

ModelElement::Impl& element(const HostValue& object) { return native<ModelElement::Impl>(object, kElementClass); }

meta::Class metaClass(const HostValue& object) { return meta::Class(&native<ModelElement::Impl>(object, kMetaClass)); }

ReferenceCollection& collection(const HostValue& object) { return native<ReferenceCollection>(object, kSetClass); }

GenericCollectionInterface& set(const HostValue& object) { return *collection(object).getGenericInterface(); }

GenericSequenceInterface& sequence(const HostValue& object) {
    return static_cast<GenericSequenceInterface&>(
        *native<ReferenceCollection>(object, kSequenceClass).getGenericInterface());
}

ModelElement member(const HostValue& value) { return requireElementOrNone(value.array(), ModelElement::metaClass()); }

std::size_t position(const HostValue& value) {
    constexpr double kBeyondAnyCollection = 0x1p53;
    const double number = value.number();
    if (number < 0 || number > kBeyondAnyCollection || number != std::floor(number)) {
        reportException<qd0::messages::InvalidValue>();
    }
    return static_cast<std::size_t>(number);
}

HostValue toHost(const ModelElement& value) {
    return HostValue(std::move(*qaArrayPtr(announceElement(value, ModelElement::metaClass()))));
}

/// Adapts a method body without a result.
template <auto Body>
HostValue withoutResult(Inputs inputs) {
    Body(inputs);
    return {};
}

// Bodies that are longer than a line

void constructModel(Inputs in) {
    const Model created = Model::create();
    BindingRegistry::announceForConstructor(created.get(), zobl::internal::makeInterned(kModelClass),
                                            vkGetArrayElement(in[0].array(), 0), true);
    created.addRef();
}

/// A model destroys only its own elements.
void destroyElement(Inputs in) {
    ModelElement::Impl& doomed = element(in[1]);
    if (doomed.getModel().get() != &model(in[0])) reportException<qd0::messages::ElementOfAnotherModel>();
    doomed.destroy();
}

void releaseModel(void* pointer) noexcept {
    if (BindingRegistry::remove(pointer)) Model(static_cast<Model::Impl*>(pointer)).removeRef();
}

HostValue createProxy(Inputs in) {
    const meta::Class type = metaClass(in[1]);
    const ProxyId id{{type->getQualifiedName(), uuidToText(detail::requireUuid(in[2].array()))}, boost::none};
    return toHost(model(in[0]).createProxy(type, id));
}

void releaseCollection(void* pointer) noexcept {
    const ModelElement::Impl* owner = static_cast<ReferenceCollection*>(pointer)->getOwner();
    if (BindingRegistry::remove(pointer) && owner != nullptr) owner->removeRef();
}

// The classes

FrameworkClass modelClass() {
    return {kModelClass,
            nullptr,
            releaseModel,
            {
                {"Model", {}, withoutResult<constructModel>},
                {"size", {}, [](Inputs in) -> HostValue { return static_cast<double>(model(in[0]).size()); }},
                {"close", {}, withoutResult<[](Inputs in) { model(in[0]).close(); }>},
                {"destroyElement", {kElementClass}, withoutResult<destroyElement>},
                {"createProxy", {kMetaClass, zobl::kCharType}, createProxy},
            }};
}

FrameworkClass elementClass() {
    return {kElementClass,
            nullptr,
            releaseElement,
            {
                {"isValid", {}, [](Inputs in) -> HostValue { return element(in[0]).isAlive(); }},
                {"getUuid", {}, [](Inputs in) { return HostValue(qaArray_tag{uuidToText(element(in[0]).getUuid())}); }},
            }};
}

FrameworkClass metaClassClass() {
    constexpr auto getQualifiedName = [](Inputs in) -> HostValue { return hostNameOf(metaClass(in[0])); };
    return {kMetaClass, nullptr, releaseElement, {{"getQualifiedName", {}, getQualifiedName}}};
}

FrameworkClass setClass() {
    return {kSetClass,
            nullptr,
            releaseCollection,
            {
                {"size", {}, [](Inputs in) -> HostValue { return static_cast<double>(set(in[0]).size()); }},
                {"contains",
                 {kElementClass},
                 [](Inputs in) -> HostValue { return set(in[0]).genericContains(member(in[1])); }},
                {"add", {kElementClass}, withoutResult<[](Inputs in) { set(in[0]).genericAdd(member(in[1])); }>},
                {"remove", {kElementClass}, withoutResult<[](Inputs in) { set(in[0]).genericRemove(member(in[1])); }>},
                {"clear", {}, withoutResult<[](Inputs in) { set(in[0]).genericClear(); }>},
            }};
}

FrameworkClass sequenceClass() {
    constexpr auto insertAt = [](Inputs in) { sequence(in[0]).genericInsert(member(in[1]), position(in[2])); };
    constexpr auto replaceAt = [](Inputs in) { sequence(in[0]).genericReplace(member(in[1]), position(in[2])); };
    constexpr auto removeAt = [](Inputs in) { sequence(in[0]).genericRemoveAt(position(in[1])); };
    return {kSequenceClass,
            kSetClass,
            releaseCollection,
            {
                {"at", {zobl::kRealType}, [](Inputs in) { return toHost(sequence(in[0]).genericAt(position(in[1]))); }},
                {"indexOf",
                 {kElementClass},
                 [](Inputs in) -> HostValue { return sequence(in[0]).genericIndexOf(member(in[1])); }},
                {"insertAt", {kElementClass, zobl::kRealType}, withoutResult<insertAt>},
                {"replaceAt", {kElementClass, zobl::kRealType}, withoutResult<replaceAt>},
                {"removeAt", {zobl::kRealType}, withoutResult<removeAt>},
            }};
}

class FrameworkPackage final : public EmptyParentPackage {
public:
    FrameworkPackage(const std::string& name, std::vector<FrameworkClass (*)()> classes)
        : EmptyParentPackage(name), m_classes(std::move(classes)) {}

    void initializePackage(zobl::ZOBPackage* package) override {
        for (const auto table : m_classes) package->addClass(describe(table()), 2);
    }

private:
    std::vector<FrameworkClass (*)()> m_classes;
};

bool registerPackages() {
    EmptyParentPackage::registerPackage(
        std::make_unique<FrameworkPackage>("qd.zero", std::vector{modelClass, elementClass, setClass, sequenceClass}));
    EmptyParentPackage::registerPackage(
        std::make_unique<FrameworkPackage>("qd.zero.meta", std::vector{metaClassClass}));
    return true;
}

[[maybe_unused]] const bool kRegistered = registerPackages();

}  // namespace
}  // namespace qd::zero::ti
