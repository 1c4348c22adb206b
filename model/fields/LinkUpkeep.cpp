/*
 * Keeps both ends of a link in step when one of them changes. StoredHandle does this for a single
 * child or reference, the container_side functions for a child's view of its owner, and the free
 * functions for collections. A full set checks its arguments, opens a transaction, announces the
 * edit, updates this end and the far end, then commits. The basicSet functions change one end
 * only, while the inverse functions let the far end pass its change on to this one.
 */
#include "model/fields/LinkUpkeep.hpp"

namespace ordalis::detail {

using qd::zero::Borrowed;

const ModelElement& StoredHandle::resolve(const ModelElementImpl& owner, const Property& property) const {
    // An empty handle must return first, because the next branch dereferences handles that test
    // false.
    if (m_target.isEmpty()) return m_target;
    if (!m_target) {
        if (m_target->getModel() != owner.getModel()) basicSet(owner, {});
    } else if (m_target->isProxy()) {
        const ModelElement element = owner.resolveProxyIn(property, m_target);
        const Property& opposite = property->getOpposite();
        // The proxy stays stored if resolving yields another proxy, or if the element's opposite
        // end does not contain this owner.
        if (!element->isProxy() && (opposite.isEmpty() || owner._inverseContainsThis(element.get(), opposite))) {
            basicSet(owner, element);
        }
    }
    return m_target;
}

void StoredHandle::set(ModelElementImpl& owner, const Property& property, ModelElementImpl* target, const Tag& tag) {
    owner.refuseChange();
    // Dropping a proxy skips both the comparison below, which would resolve it, and the release of
    // the old target.
    const bool dropsProxy =
        !tag.resolvesProxies() && target != nullptr && !target->isProxy() && m_target && m_target->isProxy();
    if (!dropsProxy && resolve(owner, property).get() == target) return;
    owner.checkCompatibleModel(target, property);

    auto transaction = owner.getModel()->beginTransaction(false);
    owner.notifyEditing(property->getIndex());
    // The release must come before basicSet, since it finds the old target in m_target.
    if (!dropsProxy) releaseTarget(owner, property);
    basicSet(owner, Borrowed<ModelElement>(target));
    if (property->isComposite()) {
        owner._setContainedByThis(target, property);
    } else {
        owner._inverseAddThis(target, property->getOpposite(), true);
    }
    transaction.commit({});
}

void StoredHandle::basicSet(const ModelElementImpl& owner, const ModelElement& target) const {
    if (m_target != target) owner.basicAssign(m_target, target);
}

// Changes the far end only; m_target still holds the old target until the caller overwrites it.
void StoredHandle::releaseTarget(ModelElementImpl& owner, const Property& property) const {
    if (property->isComposite()) {
        ModelElementImpl::_basicSetUncontained(m_target.get());
    } else {
        owner._inverseRemoveThis(m_target.get(), property->getOpposite());
    }
}

void StoredHandle::inverseAdd(ModelElementImpl& owner, const Property& property, const ModelElement& other) {
    owner.notifyEditing(property->getIndex());
    // If the stored proxy stands for `other`, containsProxyTo has already swapped it, so nothing
    // is released and basicSet finds nothing to do.
    if (!property->isComposite() && !containsProxyTo(owner, other)) releaseTarget(owner, property);
    basicSet(owner, other);
}

void StoredHandle::inverseRemove(ModelElementImpl& owner, const Property& property) {
    owner.notifyEditing(property->getIndex());
    basicSet(owner, {});
}

// With a stored proxy that resolves to X, asking for X stores X and returns true; asking for Y
// leaves the proxy in place.
bool StoredHandle::containsProxyTo(const ModelElementImpl& owner, const ModelElement& other) const {
    if (m_target && m_target->isProxy() && owner.getModel()->peekResolveProxy(owner, m_target) == other) {
        basicSet(owner, other);
    }
    return m_target == other;
}

void StoredHandle::destroyChild(ModelElementImpl& owner, const Property& property, bool first, bool second) {
    if (!m_target) return;
    owner.notifyEditing(property->getIndex());
    m_target->destroyRecursively(first, false, second);
    basicSet(owner, {});
}

// Gives null for a child that is contained through some other property.
ModelElementImpl* container_side::get(const ModelElementImpl& child, const Property& property) noexcept {
    return child.container() && child.isContainedThrough(property->getOpposite()) ? child.container().get() : nullptr;
}

void container_side::set(ModelElementImpl& child, const Property& property, ModelElementImpl* owner) {
    child.refuseChange();
    if (get(child, property) == owner) return;
    if (owner != nullptr) {
        owner->refuseIfProxy();
        owner->checkCompatibleModel(&child, property->getOpposite());
    }
    auto transaction = child.getModel()->beginTransaction(false);
    // The child leaves its old owner and records the new one before the new owner's end gains the
    // entry.
    inverseAdd(child, property, owner);
    child._inverseAddThis(owner, property->getOpposite(), true);
    transaction.commit({});
}

void container_side::basicSet(ModelElementImpl& child, const Property& property, ModelElementImpl* owner) {
    child.basicSetContainer(owner, property->getOpposite(), property->getIndex());
}

void container_side::inverseAdd(ModelElementImpl& child, const Property& property, ModelElementImpl* owner) {
    child.notifyEditing(property->getIndex());
    // Leaving the owner that it already has would cost the child the entry just made for it.
    if (get(child, property) != owner) child.makeUncontained();
    basicSet(child, property, owner);
}

void container_side::inverseRemove(ModelElementImpl& child, const Property& property) {
    child.notifyEditing(property->getIndex());
    basicSet(child, property, nullptr);
}

void destroyChildren(qd::zero::ReferenceCollection& children, bool first, bool second) {
    // Proxies are visited here too, whereas disassociateTargets walks getAllValues.
    for (const ModelElement& child : children.getAllValuesAndProxies()) child->destroyRecursively(first, false, second);
    ModelElementImpl::_basicClear(children);
}

void disassociateTargets(qd::zero::ReferenceCollection& targets) {
    for (const ModelElement& target : targets.getAllValues()) {
        targets.getOwner()->_inverseRemoveThis(target.get(), targets.getOpposite());
    }
    ModelElementImpl::_basicClear(targets);
}

// The id is made for the first target that needs it and reused for later ones; it stays unset if
// none does.
void leaveProxy(const ModelElementImpl& owner, const Property& property, const ModelElement& target,
                boost::optional<qd::zero::ProxyId>& id) {
    if (!target || target->isProxy() || target->getModel() == owner.getModel()) return;
    if (!id) id = owner._getPersistentProxyId();
    owner._convertToProxy(target.get(), property->getOpposite(), *id);
}

}  // namespace ordalis::detail
