/*
 * Creates elements on behalf of the host, either free in a model or directly inside an owner. Both
 * ways read the optional inputs into a `Request`, whose builder carries the initial values, and
 * pass it to `create`, which checks the class. The constructor then binds the element to the
 * host's object within a transaction, while a create-into method attaches it to the owner and
 * returns it. Wrong inputs raise before an element exists.
 */
#include "host/ElementMethods.hpp"

#include <algorithm>
#include <locale>
#include <span>

#include "platform/qd0_ti/Initializer.hpp"
#include "platform/zobl/Types.hpp"

namespace ti {
namespace {

using namespace qd::zero;
using namespace qd::zero::ti;
using zobl::factory::MethodAttributes;
using zobl::factory::impl::Invoker;
using BuilderPointer = std::unique_ptr<ModelElement::Builder>;
using Inputs = std::span<qaArray_tag* const>;

// The initializer and the UUID.
constexpr std::size_t kOptionalInputs = 2;

/// What the optional inputs of a creating method ask for.
struct Request {
    // Stays null if the inputs give none; `create` then refuses the request.
    BuilderPointer builder;
    boost::optional<boost::uuids::uuid> id;
};

/// The inputs after the first. Any beyond the optional ones are ignored.
Inputs optionalInputs(int inputCount, qaArray_tag* const* inputs) {
    // Needs at least one input; both callers turn away a call without any before they come here.
    // With four inputs, min(3, 2) keeps the second and third.
    return {inputs + 1, std::min(static_cast<std::size_t>(inputCount - 1), kOptionalInputs)};
}

bool isStructOrObject(const qaArray_tag* array) noexcept {
    return qaGetClassID(array) == qaSTRUCT_CLASS || qaGetClassID(array) == qaOBJECT_CLASS;
}

Request readConstructorInputs(Inputs inputs, const Model& model, const meta::Class& metaClass) {
    Request request;
    // The two may come in either order. The first single structure or object becomes the
    // initializer, and what is left is read as a UUID. That includes an array of several
    // structures or a second initializer; a second UUID raises.
    for (const qaArray_tag* input : inputs) {
        if (!request.builder && isStructOrObject(input) && qaGetNumberOfElements(input) == 1) {
            request.builder = detail::createBuilderFromStruct(input, 0, model, metaClass);
            if (!request.builder) reportException<qd0::messages::InvalidValue>();
        } else if (request.id) {
            reportException<qd0::messages::InvalidValue>();
        } else {
            request.id = detail::requireUuid(input);
        }
    }
    // Without an initializer the element starts from a plain builder of the constructor's own
    // class.
    if (!request.builder) request.builder = metaClass->instantiateBuilder(model);
    return request;
}

Request readCreateIntoInputs(Inputs inputs, const Model& model, const meta::Class& childClass) {
    Request request;
    // Here the order is fixed: an initializer counts only in first place.
    if (!inputs.empty() && isStructOrObject(inputs.front())) {
        request.builder = detail::createBuilderFromStructFirst(inputs.front(), 0, model, childClass);
        inputs = inputs.subspan(1);
    } else if (inputs.size() < kOptionalInputs) {
        // Reached with no input or with a lone UUID. Two inputs of which the first is no
        // initializer get no builder, and so end in `InvalidValue` at the latest in `create`.
        request.builder = childClass->instantiateBuilder(model);
    }
    // An initializer has been cut off by now, so the front is the UUID in either case.
    if (!inputs.empty()) request.id = detail::requireUuid(inputs.front());
    return request;
}

/// An initializer can name any class, so the builder's is tested before anything is created.
ModelElement create(const Request& request, const meta::Class& expected) {
    if (!request.builder || !request.builder->getMetaClass()->conformsTo(expected)) {
        reportException<qd0::messages::InvalidValue>();
    }
    // No UUID in the request is passed on as the nil one.
    return request.builder->create(request.id.value_or(boost::uuids::nil_uuid()));
}

std::string createIntoName(const meta::Property& containment) {
    std::string name = gw::i18n::ustring_to_utf8(containment->getName());
    // The property `faults` gives `createIntoFaults`. The classic locale keeps the name
    // independent of the locale set in the process.
    name.front() = std::toupper(name.front(), std::locale::classic());
    return "createInto" + name;
}

void invokeStaticMetaClass(const Invoker& invoker, std::size_t /*count*/, int* producedOutputs, qaArray_tag** outputs,
                           int /*inputCount*/, qaArray_tag* const* /*inputs*/) {
    // `target` is the function that `createStaticMetaClassMethod` stored, so the cast has to name
    // that same type.
    outputs[0] = announceElement(reinterpret_cast<MetaClassFunction*>(invoker.target)(), meta::Class::metaClass());
    if (*producedOutputs == 0) *producedOutputs = 1;
}

}  // namespace

ConstructMethod::ConstructMethod(const meta::Class& metaClass)
    : ZoblMethod(gw::i18n::ustring_to_utf8(metaClass->getName()), MethodAttributes()), m_class(metaClass) {
    // Both optional inputs are declared as any type, because either may come first.
    Invoker::createSignature("model opt_init opt_uuid", hostNameOf(m_class),
                             std::array{hostNameOf(Model::metaClass()), zobl::kAnyType, zobl::kAnyType}, signature());
    signature()->setNumOptionalInputs(kOptionalInputs);
}

void ConstructMethod::invoke(std::size_t /*count*/, int* /*producedOutputs*/, qaArray_tag** outputs, int inputCount,
                             qaArray_tag* const* inputs) {
    // A call without inputs gets an empty model and raises just like one whose first input is no
    // model.
    const Model model = inputCount > 0 ? findModel(inputs[0]) : Model();
    if (!model) reportException<qd0::messages::CannotCreateWithoutModel>();
    const Request request = readConstructorInputs(optionalInputs(inputCount, inputs), model, m_class);
    // A binding that fails takes the element back with everything created under it.
    auto transaction = model->beginTransaction(false);
    const ModelElement element = create(request, m_class);
    // The element's own class is announced, not `m_class`, since an initializer may have chosen a
    // subclass. The object to bind was already made by the host and waits in the first output.
    zobl::factory::basic::BindingRegistry::announceForConstructor(
        element.get(), makeInternedName(hostNameOf(element->getMetaClass())), vkGetArrayElement(outputs[0], 0), true);
    element.addRef();  // The binding's. Should the commit fail, the host's release gives it back.
    transaction.commit({});
}

CreateIntoMethod::CreateIntoMethod(const meta::Property& containment)
    : ZoblMethod(createIntoName(containment), MethodAttributes()),
      m_ownerClass(containment->getOwningType()),
      m_childClass(containment->getType()) {
    // The UUID has a fixed place here, so it can be declared as text.
    Invoker::createSignature("", hostNameOf(m_childClass),
                             std::array{hostNameOf(m_ownerClass), zobl::kAnyType, zobl::kCharType}, signature());
    signature()->setNumOptionalInputs(kOptionalInputs);
}

void CreateIntoMethod::invoke(std::size_t /*count*/, int* producedOutputs, qaArray_tag** outputs, int inputCount,
                              qaArray_tag* const* inputs) {
    const ModelElement owner = inputCount > 0 ? findElement(inputs[0], m_ownerClass) : ModelElement();
    if (!owner) qaErrMsgId(component_TESKEL::catalog_class::key_InvalidHandle());
    // The model is the owner's, so the child is never created in another one.
    const Request request = readCreateIntoInputs(optionalInputs(inputCount, inputs), owner->getModel(), m_childClass);
    const ModelElement child = create(request, m_childClass);
    // The subclass decides how to attach: by a setter for a single child, or by adding to a
    // collection.
    attach(owner, child);
    *producedOutputs = 1;
    // The child is created and attached even when the host asks for no output.
    if (outputs != nullptr) outputs[0] = announceElement(child, m_childClass);
}

std::unique_ptr<zobl::ZOBMethodInfo> createStaticMetaClassMethod(MetaClassFunction* metaClass) {
    constexpr MethodAttributes kAttributes(MethodAttributes::kStatic | MethodAttributes::kOverridesAllSignatures);
    // The function travels as the method's target, so one invoker serves each element class.
    auto method = std::make_unique<zobl::factory::impl::MethodImpl>("StaticMetaClass", kAttributes,
                                                                    &invokeStaticMetaClass, metaClass);
    Invoker::createSignature("", hostNameOf(meta::Class::metaClass()), {}, method->signature());
    return method;
}

}  // namespace ti
