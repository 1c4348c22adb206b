#pragma once

#include "platform/qd0_ti/Binding.hpp"
#include "platform/zobl/Property.hpp"

/// What the host classes of both packages share.
namespace ti {

/// A null or empty text gives the null name.
inline zobl::ZOBInterned makeInternedName(const char* name) {
    return name != nullptr ? zobl::internal::makeInterned(name) : zobl::ZOBInterned();
}

/// The element behind a host object, dead or alive; an empty handle if it has none of class `X`.
template <qd::zero::Handle X>
X selfFromInterface(zobl::ZOBInterface* object) {
    return X(qd::zero::ti::findElement(object, X::metaClass()).release(), qd::zero::AdoptReference{});
}

/// The element behind the first object of an array. Only an empty array gives an empty handle; anything else that is
/// no `X` raises `CannotCastIncompatibleTypes`.
template <qd::zero::Handle X>
X elementFromArray(const qaArray_tag* array) {
    return X(qd::zero::ti::requireElementOrNone(array, X::metaClass()));
}

/// The element of an accessor. Raises "InvalidHandle" if there is none.
template <qd::zero::Handle X>
X requireSelf(zobl::ZOBInterface* object) {
    X self = selfFromInterface<X>(object);
    zobl::factory::impl::validateSelfPointer(&self);
    return self;
}

}  // namespace ti
