#include "platform/zobl/Object.hpp"

#include <unordered_map>

#include "platform/zobl/Errors.hpp"
#include "platform/zobl/Types.hpp"

using namespace zobl;
using factory::basic::BindingRegistry;

namespace {

bool usingPxr = false;

std::unordered_map<void*, std::weak_ptr<ZOBInterface>>& bindings() {
    static auto& byNative = *new std::unordered_map<void*, std::weak_ptr<ZOBInterface>>;
    return byNative;
}

qaArrayPtr arrayOf(const ZOBInterfacePtr& object) {
    return qaArrayPtr(
        new qaArray_tag{qaArray_tag::Objects{object->getClass().getInternedName().c_str(), {object}, {}}});
}

}  // namespace

qaArray_tag* BindingRegistry::announce(void* native, const ZOBInterned& className, bool& isNew) {
    isNew = false;
    if (native == nullptr) return vkCreateZOBLEmpty(className);
    if (const auto known = bindings().find(native); known != bindings().end()) {
        return arrayOf(known->second.lock()).release();
    }
    const auto object = std::make_shared<ZOBInterface>(ZOBClass::requireClass(className));
    qaArrayPtr array = arrayOf(object);
    // Last, so that no failure can release a binding for which the caller has not yet taken its reference.
    announceForConstructor(native, className, object, true);
    isNew = true;
    return array.release();
}

void BindingRegistry::announceForConstructor(void* native, const ZOBInterned& className, const ZOBInterfacePtr& object,
                                             bool /*owned*/) {
    if (!object || !object->getClass().isA(className) || !bindings().try_emplace(native, object).second) {
        qaErrMsgId(component_TESKEL::catalog_class::key_InvalidHandle());
    }
    object->m_native = native;
}

bool BindingRegistry::remove(void* native) noexcept { return bindings().erase(native) != 0; }

bool vkGetZoblUsingPXR() noexcept { return usingPxr; }

void vkSetZoblUsingPXR(bool enabled) noexcept { usingPxr = enabled; }

ZOBInterfacePtr vkGetArrayElement(const qaArray_tag* array, std::size_t index) noexcept {
    const auto* objects = array->as<qaArray_tag::Objects>();
    return objects != nullptr && index < objects->instances.size() ? objects->instances[index] : nullptr;
}

const qaArray_tag* vkGetUnderlyingArray(const qaArray_tag* array) noexcept {
    const auto* objects = array->as<qaArray_tag::Objects>();
    return objects != nullptr && objects->underlying ? objects->underlying.get() : array;
}

qaArray_tag* vkCreateZOBLEmpty(const ZOBInterned& className) {
    return new qaArray_tag{qaArray_tag::Objects{ZOBClass::requireClass(className).getInternedName().c_str(), {}, {}}};
}

qaArray_tag* vkCreateBuiltinBasedArrayFromUnderlyingArray(const ZOBInterned& className, const qaArray_tag* underlying) {
    qaArrayPtr array(vkCreateZOBLEmpty(className));
    std::get<qaArray_tag::Objects>(array->data).underlying = std::make_shared<qaArray_tag>(*underlying);
    return array.release();
}

qaArray_tag* vkConstructObjectWithClient(const ZOBInterned& className, int inputCount, qaArray_tag* const* inputs,
                                         const ZOBClient* /*client*/) {
    const ZOBClass& hostClass = ZOBClass::requireClass(className);
    ZOBMethodInfo* constructor =
        zobiToMethod(hostClass.getMethods(internal::makeInterned(hostClass.getName())).nextElement());
    if (constructor == nullptr || hostClass.getInfo().isAbstract()) raiseError("AbstractClass", {className.c_str()});

    // A handle class may always be asked for a default object; whether it has one is for its constructor to say.
    if (inputCount != 0 || !hostClass.getInfo().isHandleClass()) {
        checkCall(*constructor, {inputs, static_cast<std::size_t>(inputCount)});
    }
    qaArrayPtr array = arrayOf(std::make_shared<ZOBInterface>(hostClass));
    qaArray_tag* slot = array.get();
    int produced = 0;
    constructor->invoke(1, &produced, &slot, inputCount, inputs);
    return array.release();
}
