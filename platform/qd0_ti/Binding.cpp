#include "platform/qd0_ti/Binding.hpp"

namespace qd::zero::ti {

using zobl::factory::basic::BindingRegistry;
using zobl::internal::makeInterned;

void* findNative(const qaArray_tag* array, const char* className) {
    const zobl::ZOBInterfacePtr object = vkGetArrayElement(array, 0);
    return object ? object->getBoundPointer(makeInterned(className)) : nullptr;
}

ModelElement findElement(const zobl::ZOBInterface* object, const meta::Class& metaClass) {
    void* native = object != nullptr ? object->getBoundPointer(makeInterned(hostNameOf(metaClass))) : nullptr;
    return ModelElement(static_cast<ModelElement::Impl*>(native));
}

ModelElement findElement(const qaArray_tag* array, const meta::Class& metaClass) {
    return findElement(vkGetArrayElement(array, 0).get(), metaClass);
}

ModelElement requireElementOrNone(const qaArray_tag* array, const meta::Class& metaClass) {
    ModelElement element = findElement(array, metaClass);
    if (element.isEmpty() && !qaIsEmpty(array)) {
        reportException(qd0::messages::CannotCastIncompatibleTypes(std::string(qaGetClassName(array))));
    }
    return element;
}

Model findModel(const qaArray_tag* array) {
    return Model(static_cast<Model::Impl*>(findNative(array, hostNameOf(Model::metaClass()))));
}

qaArray_tag* announceElement(const ModelElement& element, const meta::Class& declaredClass) {
    const meta::Class& metaClass = element.isEmpty() ? declaredClass : element->getMetaClass();
    bool isNew = false;
    qaArray_tag* array = BindingRegistry::announce(element.get(), makeInterned(hostNameOf(metaClass)), isNew);
    if (isNew) element.addRef();
    return array;
}

qaArray_tag* announceCollection(const ReferenceCollection& collection, const char* className) {
    bool isNew = false;
    qaArray_tag* array =
        BindingRegistry::announce(const_cast<ReferenceCollection*>(&collection), makeInterned(className), isNew);
    if (isNew && collection.getOwner() != nullptr) collection.getOwner()->addRef();
    return array;
}

void releaseElement(void* native) noexcept {
    if (BindingRegistry::remove(native) && native != nullptr) static_cast<ModelElement::Impl*>(native)->removeRef();
}

}  // namespace qd::zero::ti
