/*
 * Answers questions about a class by walking up its chain of superclasses, and words the errors
 * for properties and types that do not fit.
 */
#include "platform/qd0/meta/Class.hpp"

#include <algorithm>

namespace qd::zero::meta {

bool Class::Impl::conformsTo(const Type& expected) const noexcept {
    // Starts at the class itself, so a class conforms to itself. An empty expected type matches
    // nothing, as the walk then ends at null.
    const Impl* ancestor = this;
    while (ancestor != nullptr && ancestor != expected.get()) ancestor = ancestor->m_superclass.get();
    return ancestor != nullptr;
}

Property Class::Impl::findProperty(std::u16string_view name) const {
    // Own members come first, so an own property hides an inherited one of the same name.
    const auto own = std::ranges::find(members(), name, &NamedElement::Impl::getName);
    if (own != members().end()) return Property(*own);
    return m_superclass ? m_superclass->findProperty(name) : Property();
}

bool Class::Impl::hasProperty(const Property& property) const {
    return property && conformsTo(property->getOwningType());
}

void Class::Impl::refuse(const Property& property) const {
    // An inherited property counts as known here, so it is reported as not settable.
    if (hasProperty(property))
        reportException(qd0::messages::PropertyNotSettable(getQualifiedName(), nameOf(property)));
    reportException(qd0::messages::UnknownProperty(getQualifiedName(), nameOf(property)));
}

void Class::Impl::refuseAs(const Type& expected) const {
    const std::u16string name = expected.isEmpty() ? u"(none)" : expected->getQualifiedName();
    reportException(qd0::messages::CannotAddIncompatibleTypes(getQualifiedName(), name));
}

}  // namespace qd::zero::meta
