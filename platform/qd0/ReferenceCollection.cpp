#include "platform/qd0/ReferenceCollection.hpp"

namespace qd::zero {

void ReferenceCollection::checkCompatibleModel(const ModelElement::Impl* element) const {
    refuseEdit();
    if (getOwner() != nullptr) getOwner()->checkCompatibleModel(element, getCollectionProperty());
}

ModelElement ReferenceCollection::resolveProxy(const ModelElement& proxy) const {
    return getOwner() != nullptr ? getOwner()->resolveProxyIn(getCollectionProperty(), proxy) : peekResolveProxy(proxy);
}

ModelElement ReferenceCollection::peekResolveProxy(const ModelElement& proxy) {
    return proxy->getModel()->peekResolveProxy(*proxy, proxy);
}

void ReferenceCollection::linkElement(ModelElement::Impl& element) const {
    if (!needsUpkeep()) return;
    if (m_opposite.isEmpty()) {
        getOwner()->_setContainedByThis(&element, getCollectionProperty());
    } else {
        getOwner()->_inverseAddThis(&element, m_opposite, false);
    }
}

void ReferenceCollection::unlinkElement(ModelElement::Impl& element) const {
    if (!needsUpkeep() || element.isProxy()) return;
    if (m_opposite.isEmpty()) {
        ModelElement::Impl::_basicSetUncontained(&element);
    } else {
        getOwner()->_inverseRemoveThis(&element, m_opposite);
    }
}

bool ReferenceCollection::refersBack(const ModelElement& element) const {
    return m_opposite.isEmpty() ||
           (getOwner() != nullptr && getOwner()->_inverseContainsThis(element.get(), m_opposite));
}

}  // namespace qd::zero
