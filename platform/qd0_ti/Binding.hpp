#pragma once

#include "platform/qd0/ReferenceCollection.hpp"
#include "platform/qd0/meta/Class.hpp"
#include "platform/zobl/Object.hpp"

// A host object stands for an element, a collection or a model, and holds one reference to it (for a collection, to its
// owner) until the host releases it. The host class of an element has the qualified name of its meta class.
namespace qd::zero::ti {

inline constexpr const char* kSetClass = "qd.zero.Set";
inline constexpr const char* kSequenceClass = "qd.zero.Sequence";

inline const char* hostNameOf(const meta::Type& type) noexcept { return type->getQualifiedName8().c_str(); }

/// What the first object in `array` is bound to as an object of the named class, or null.
void* findNative(const qaArray_tag* array, const char* className);

/// The element of that class behind the object, or behind the first one in the array; else an empty handle.
ModelElement findElement(const zobl::ZOBInterface* object, const meta::Class& metaClass);
ModelElement findElement(const qaArray_tag* array, const meta::Class& metaClass);

/// The same, but only an empty array gives an empty handle. Anything else raises `CannotCastIncompatibleTypes`.
ModelElement requireElementOrNone(const qaArray_tag* array, const meta::Class& metaClass);

Model findModel(const qaArray_tag* array);

/// A new array with the element's host object; for an empty handle, an empty array of the declared class.
qaArray_tag* announceElement(const ModelElement& element, const meta::Class& declaredClass);
qaArray_tag* announceCollection(const ReferenceCollection& collection, const char* className);

/// Ends the binding of an element and gives back its reference. Without a binding it does nothing.
void releaseElement(void* native) noexcept;

}  // namespace qd::zero::ti
