// What is left for the base to answer when no class has taken a reflective access.
#include "platform/gw/Utf.hpp"
#include "platform/qd0/ModelElement.hpp"
#include "platform/qd0/meta/Class.hpp"

namespace qd::zero {

using Impl = ModelElement::Impl;

constinit const Impl::ReflectionPrivateTag Impl::ReflectionPrivateTag::IN_MEMORY_ONLY;
constinit const Impl::ReflectionPrivateTag Impl::ReflectionPrivateTag::NO_PROXY_RESOLVE;
constinit const Impl::ReflectionPrivateTag Impl::ReflectionPrivateTag::PUBLIC_ACCESS;

bool Impl::isA(const meta::Type& type) const { return getMetaClass()->conformsTo(type); }

bool Impl::hasPropertyValue(const meta::Property& property, const ReflectionPrivateTag& /*tag*/) const {
    getMetaClass()->refuse(property);
}

Value Impl::getPropertyValue(const meta::Property& property, const ReflectionPrivateTag& /*tag*/) const {
    getMetaClass()->refuse(property);
}

void Impl::setPropertyValue(const meta::Property& property, const Value& /*value*/,
                            const ReflectionPrivateTag& /*tag*/) {
    getMetaClass()->refuse(property);
}

meta::Property Impl::getPropertyByIndex(PropertyIndex index) const {
    const std::u16string number = gw::i18n::utf8_to_ustring(std::to_string(index));
    reportException(qd0::messages::UnknownProperty(getMetaClass()->getQualifiedName(), number));
}

}  // namespace qd::zero
