// How elements keep both ends of their links in step.
#include "platform/qd0/ModelElement.hpp"
#include "platform/qd0/ReferenceCollection.hpp"
#include "platform/qd0/meta/Class.hpp"

namespace qd::zero {

namespace messages = qd0::messages;
using Impl = ModelElement::Impl;

namespace {

bool takesUpkeep(const Impl* element) noexcept { return element != nullptr && !element->isProxy(); }

// An element lies within itself, so the circularity check also refuses an element as its own
// container.
bool liesWithin(const Impl* element, const Impl& ancestor) noexcept {
    while (element != nullptr && element != &ancestor) element = element->container().get();
    return element != nullptr;
}

}  // namespace

meta::Property Impl::containmentFeature() const noexcept { return meta::Property(m_feature); }

bool Impl::isContainedThrough(const meta::Property& feature) const noexcept { return m_feature == feature.get(); }

// Container and feature change together, and without an owner the feature is null whatever was
// passed. If neither differs, the call returns before anything is noted or recorded.
void Impl::basicSetContainer(Impl* owner, const meta::Property& feature, PropertyIndex /*index*/) {
    const ElementImpl* newFeature = owner != nullptr ? feature.get() : nullptr;
    if (owner == m_container.get() && newFeature == m_feature) return;
    // Must come before the exchanges below, while the old container can still be read.
    if (m_model.listener() != nullptr) noteOldValue(CONTAINER_INDEX);
    // The captures make the change itself: each exchange stores the new value and hands the old
    // one to the undo step.
    recordUndo([this, oldOwner = std::exchange(m_container, ModelElement(owner)),
                oldFeature = std::exchange(m_feature, newFeature)]() mutable {
        m_container = std::move(oldOwner);
        m_feature = oldFeature;
    });
}

void Impl::makeUncontained() {
    if (isTopLevel()) return;
    // Opens a transaction only if the journal is not recording already, so that both ends of the
    // link change or neither does.
    auto transaction = m_model.journal().isRecording() ? Transaction() : m_model.beginTransaction(false);
    m_container->inverseRemove(self(), Borrowed<meta::Property>(m_feature));
    // Changes nothing if the removal has already reset this side.
    _basicSetUncontained(this);
    transaction.commit({});
}

void Impl::_setContainedByThis(Impl* child, const meta::Property& feature) {
    // A child already held through this feature must return here, because makeUncontained would
    // take it out of the very collection it belongs to.
    if (!takesUpkeep(child) || (child->m_container.get() == this && child->isContainedThrough(feature))) return;
    child->makeUncontained();
    child->basicSetContainer(this, feature, NO_INDEX);
}

void Impl::_basicSetUncontained(Impl* child) {
    if (child != nullptr) child->basicSetContainer(nullptr, {}, NO_INDEX);
}

void Impl::checkCircularContainment(const Impl* owner) const {
    // If a holds b and b holds c, putting a into c walks c, b, a and raises.
    if (liesWithin(owner, *this)) reportException<messages::CircularContainment>();
}

void Impl::checkCompatibleModel(const Impl* other, const meta::Property& property) const {
    if (other == nullptr) return;
    if (!isAlive() || !other->isAlive()) reportException<messages::CannotAddNonExistentObject>();

    const bool sameModel = &other->m_model == &m_model;
    // A proxy whose id names a model counts as leaving this one even if it was made here. A real
    // element of a linked model is reachable but needs a property that may cross models; a proxy
    // made in another model is refused whatever the property.
    const bool leavesModel = !sameModel || (other->isProxy() && other->m_proxyId->model);
    const bool reachable = sameModel || (!other->isProxy() && m_model.isLinkedTo(other->m_model));
    if (!reachable || (leavesModel && !property->mayCrossModels())) {
        reportException<messages::CannotCreateCrossModelAssociation>();
    }
    if (property->isComposite()) other->checkCircularContainment(this);
}

void Impl::_inverseAddThis(Impl* other, const meta::Property& property, bool /*fromSetter*/) {
    // If the other end holds a proxy to this element, the link is there already and adding would
    // double it.
    if (takesUpkeep(other) && !other->inverseContainsProxyTo(self(), property)) other->inverseAdd(self(), property);
}

void Impl::_inverseRemoveThis(Impl* other, const meta::Property& property) {
    if (other == nullptr) return;
    if (other->isProxy()) {
        // The back link is looked for at the element that the proxy resolves to. The result may be
        // empty: _inverseContainsThis answers false for null before target is used.
        const ModelElement target = m_model.peekResolveProxy(*this, other->self());
        if (_inverseContainsThis(target.get(), property)) target->inverseRemove(self(), property);
    } else {
        other->inverseContainsProxyTo(self(), property);  // So that the removal finds a proxy entry too.
        other->inverseRemove(self(), property);
    }
}

bool Impl::_inverseContainsThis(Impl* other, const meta::Property& property) const {
    if (!takesUpkeep(other)) return false;
    // The stored handles only: resolving them would ask this very question of the other end.
    const Value end = other->getPropertyValue(property, ReflectionPrivateTag::NO_PROXY_RESOLVE);
    const bool stored = property->isMany() ? end.getValue<ReferenceCollection&>().basicContains(self())
                                           : end.getValue<ModelElement>().get() == this;
    return stored || other->inverseContainsProxyTo(self(), property);
}

boost::optional<const ProxyId&> Impl::getProxyId() const noexcept {
    if (!isProxy()) return boost::none;
    return *m_proxyId;
}

ProxyId Impl::getPersistentProxyId(bool withModel) const {
    if (isProxy()) return *m_proxyId;
    ProxyId id{{getMetaClass()->getQualifiedName(), uuidToText(getUuid())}, boost::none};
    if (withModel) id.model = uuidToText(m_model.getIdentity());
    return id;
}

ModelElement Impl::resolveProxyIn(const meta::Property& property, const ModelElement& proxy) const {
    ModelElement target = m_model.resolveProxy(*this, proxy);
    if (!target || target->isProxy() || !property->isComposite()) return target;
    // The target is adopted only if it has no container, is of this model and does not contain
    // this element; adopting an ancestor would close a loop.
    if (target->isTopLevel() && &target->m_model == &m_model && !liesWithin(this, *target)) {
        target->basicSetContainer(const_cast<Impl*>(this), property, NO_INDEX);
    }
    // For a target held elsewhere the proxy is returned instead, so that the target does not show
    // up as a child here too.
    return target->m_container.get() == this && target->isContainedThrough(property) ? target : proxy;
}

void Impl::_convertToProxy(Impl* other, const meta::Property& property, const ProxyId& id) const {
    if (takesUpkeep(other)) other->convertToProxy(property, id, self());
}

// The proxy is made in this element's model, not the target's. A many-valued end swaps the entry
// in one call; any other removes the target and then adds the proxy.
void Impl::convertToProxy(const meta::Property& property, const ProxyId& id, const ModelElement& target) {
    const ModelElement proxy = m_model.createProxy(target->getMetaClass(), id);
    if (property->isMany()) {
        collectionOf(property).basicReplaceByProxy(target, proxy);
    } else {
        inverseRemove(target, property);
        inverseAdd(proxy, property);
    }
}

void Impl::inverseAdd(const ModelElement& other, const meta::Property& property) {
    _basicAdd(collectionOf(property), other);
}

void Impl::inverseRemove(const ModelElement& other, const meta::Property& property) {
    _basicRemove(collectionOf(property), other);
}

bool Impl::inverseContainsProxyTo(const ModelElement& other, const meta::Property& property) const {
    return property->isMany() && _basicContainsProxyTo(collectionOf(property), other);
}

// The property must be many-valued, since its value is read as a collection;
// inverseContainsProxyTo checks isMany first for that reason.
ReferenceCollection& Impl::collectionOf(const meta::Property& property) const {
    return getPropertyValue(property, ReflectionPrivateTag::NO_PROXY_RESOLVE).getValue<ReferenceCollection&>();
}

void Impl::_basicAdd(ReferenceCollection& collection, const ModelElement& element) {
    if (!collection.basicContains(element)) collection.basicAdd(element);
}

void Impl::_basicRemove(ReferenceCollection& collection, const ModelElement& element) {
    const Borrowed<ModelElement> leaving(element.get());  // `element` may be the very entry that goes.
    collection.basicRemove(element);
    const meta::Property& property = collection.getCollectionProperty();
    // A child leaves its container whole: in a composite collection that allows repeats, a, b, a
    // must end as b. Elsewhere the single removal above is enough.
    if (!property->isComposite() || property->isUnique()) return;
    while (collection.basicContains(leaving)) collection.basicRemove(leaving);
}

void Impl::_basicClear(ReferenceCollection& collection) { collection.basicClear(); }

bool Impl::_basicContainsProxyTo(ReferenceCollection& collection, const ModelElement& element) {
    return collection.basicContainsProxyTo(element);
}

void Impl::_basicCopyValues(ReferenceCollection& collection, const ReferenceCollection* source) {
    // A null source counts as an empty one.
    if (source != nullptr) {
        collection.basicCopyValues(*source);
    } else {
        collection.basicClear();
    }
}

}  // namespace qd::zero
