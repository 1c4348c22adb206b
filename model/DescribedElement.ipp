// Only the source of an element class includes this, to instantiate `DescribedElement` for its description.
#pragma once

#include <optional>

#include "model/DescribedElement.hpp"

namespace ordalis::detail {

// Creation

template <class D>
DescribedElement<D>::DescribedElement(const qd::zero::Model& model, const boost::uuids::uuid& id) : Base(model, id) {}

template <class D>
DescribedElement<D>::DescribedElement(PendingValues& pending, const boost::uuids::uuid& id)
    : Base(pending.superclassPart(), id) {
    buildFields<Role::kAttribute>(pending);
    // Only the last constructor links: after it, nothing can fail and free the element under those that point at it.
    if constexpr (IsConcrete<D>) {
        auto transaction = this->getModel()->beginTransaction(false);
        buildEveryLevel<Role::kReference>(pending);
        transaction.commit({});
    }
}

template <class D>
DescribedElement<D>::~DescribedElement() {
    // Each level marks the count before its members go, so that no release during their destruction frees it again.
    this->markDeleting();
}

template <class D>
ModelElement DescribedElement<D>::create(const qd::zero::Model& model,
                                         const boost::uuids::uuid& id) requires IsConcrete<D> {
    return qd::zero::createElement<typename D::Handle>(model, id);
}

template <class D>
ModelElement DescribedElement<D>::build(PendingValues& pending, bool bare,
                                        const boost::uuids::uuid& id) requires IsConcrete<D> {
    ModelElement::Builder& builder = pending.builder();
    std::optional<ModelElement::Builder::Orchestrator> ownOrchestrator;
    if (builder.getOrchestrator() == nullptr) {
        ownOrchestrator.emplace(builder);
    } else if (ModelElement created = builder.getOrchestrator()->getCreatedElement(builder)) {
        return created;
    }

    typename D::Handle element(new typename D::Handle::Impl(pending, id));
    if (bare) {
        element->markConstructed();
    } else {
        element->notifyCreated();
        element->cascadeCreation(pending);
    }
    if (ownOrchestrator) ownOrchestrator->commit();
    return element;
}

template <class D>
template <Role TheRole>
void DescribedElement<D>::buildFields(PendingValues& pending) {
    const ModelElement::Builder& builder = pending.builder();
    Properties::forEach([&]<IsStored F>() {
        if (F::kRole != TheRole || !builder.isSet(F::kIndex)) return;
        field<F>().build(*this, builder, pending.template slot<F>());
    });
}

template <class D>
template <Role TheRole>
void DescribedElement<D>::buildEveryLevel(PendingValues& pending) {
    if constexpr (IsSubclass<D>) Base::template buildEveryLevel<TheRole>(pending.superclassPart());
    buildFields<TheRole>(pending);
}

template <class D>
std::int64_t DescribedElement<D>::PendingValues::doSetOrAdd(const Property& property, const Value& value) {
    const auto store = [&]<IsBuiltFromValue F>() -> std::int64_t {
        slot<F>().store(value.getValue<typename F::ValueType>());
        return F::kIndex;
    };
    return Properties::select(property, store, []() -> std::int64_t { return -1; });
}

template <class D>
std::int64_t DescribedElement<D>::PendingValues::doSetOrAdd(const Property& property, BuilderPointer& child) {
    const auto store = [&]<IsContainment F>() -> std::int64_t {
        if (!child || !child->getMetaClass()->conformsTo(property->getType())) return -1;
        slot<F>().store(std::move(child));
        return F::kIndex;
    };
    return Properties::select(property, store, []() -> std::int64_t { return -1; });
}

// Reflection

template <class D>
const qd::zero::meta::Class& DescribedElement<D>::getMetaClass() const {
    return D::Handle::metaClass();
}

template <class D>
bool DescribedElement<D>::hasPropertyValue(const Property& property, const Tag& tag) const {
    return Properties::select(
        property, [&]<class F>() { return field<F>().has(*this); },
        [&] { return Base::hasPropertyValue(property, tag); });
}

template <class D>
Value DescribedElement<D>::getPropertyValue(const Property& property, const Tag& tag) const {
    return Properties::select(
        property, [&]<class F>() { return field<F>().read(*this, tag); },
        [&] { return Base::getPropertyValue(property, tag); });
}

template <class D>
void DescribedElement<D>::setPropertyValue(const Property& property, const Value& value, const Tag& tag) {
    Properties::select(
        property, [&]<IsSingle F>() { field<F>().write(*this, value, tag); },
        [&] { Base::setPropertyValue(property, value, tag); });
}

template <class D>
Property DescribedElement<D>::getPropertyByIndex(PropertyIndex index) const {
    return Properties::select(
        index, []<class F>() { return F::property(); }, [&] { return Base::getPropertyByIndex(index); });
}

// Links

template <class D>
void DescribedElement<D>::inverseAdd(const ModelElement& other, const Property& property) {
    Properties::select(
        property, [&]<IsLink F>() { field<F>().inverseAdd(*this, other); }, [&] { Base::inverseAdd(other, property); });
}

template <class D>
void DescribedElement<D>::inverseRemove(const ModelElement& other, const Property& property) {
    Properties::select(
        property, [&]<IsLink F>() { field<F>().inverseRemove(*this, other); },
        [&] { Base::inverseRemove(other, property); });
}

template <class D>
bool DescribedElement<D>::inverseContainsProxyTo(const ModelElement& other, const Property& property) const {
    return Properties::select(
        property, [&]<IsLink F>() { return field<F>().containsProxyTo(*this, other); },
        [&] { return Base::inverseContainsProxyTo(other, property); });
}

// Destruction

template <class D>
void DescribedElement<D>::disassociateIncoming() {
    Properties::forEach([&]<IsReference F>() { field<F>().disassociateIncoming(*this); });
    Base::disassociateIncoming();
}

template <class D>
void DescribedElement<D>::doDestroy(bool first, bool second) {
    Properties::forEach([&]<IsContainment F>() { field<F>().destroyChildren(*this, first, second); });
    Base::doDestroy(first, second);
}

template <class D>
void DescribedElement<D>::convertReferencesToProxies(bool convert, boost::optional<qd::zero::ProxyId>& id) {
    Properties::forEach([&]<IsReference F>() {
        if (convert) field<F>().leaveProxies(*this, id);
        field<F>().disassociate(*this);
    });
    Base::convertReferencesToProxies(convert, id);
}

template <class D>
void DescribedElement<D>::basicDisassociateAll() {
    Properties::forEach([&]<IsLink F>() { field<F>().disassociate(*this); });
    Base::basicDisassociateAll();
}

template <class D>
void DescribedElement<D>::invalidate() noexcept {
    Properties::forEach([&]<IsMany F>() { field<F>().invalidate(*this); });
    Base::invalidate();
}

// Change tracking

template <class D>
std::unique_ptr<ModelElementImpl::Changes> DescribedElement<D>::createChanges() const {
    return std::make_unique<ModelElementImpl::Changes>(this->getUuid(), this->getModel(), getMetaClass(),
                                                       kPropertyCount);
}

template <class D>
std::unique_ptr<ModelElementImpl::Storage> DescribedElement<D>::createStorage() const {
    return std::make_unique<Storage>(this->getUuid(), this->getModel(), getMetaClass(), kPropertyCount + 1);
}

template <class D>
void DescribedElement<D>::copyValue(ModelElementImpl::Storage* storage, PropertyIndex index) const {
    auto& own = static_cast<Storage&>(*storage);
    Properties::select(
        index, [&]<class F>() { field<F>().save(*this, own, own.template old<F>()); },
        [&] { Base::copyValue(storage, index); });
}

template <class D>
void DescribedElement<D>::copyStateFromStorage(ModelElementImpl::Storage* storage) {
    auto& own = static_cast<Storage&>(*storage);
    Properties::forEach([&]<IsStored F>() {
        if (own.isChanged(F::kIndex)) field<F>().restore(*this, own.template old<F>());
    });
    Base::copyStateFromStorage(storage);
}

template <class D>
void DescribedElement<D>::Storage::revertUnchanged(ModelElementImpl* element) {
    const auto& own = static_cast<const DescribedElement&>(*element);
    Properties::forEach([&]<IsStored F>() {
        if (this->isChanged(F::kIndex) && own.template field<F>().isUnchanged(old<F>())) {
            this->setChanged(F::kIndex, false);
        }
    });
    Base::Storage::revertUnchanged(element);
}

template <class D>
Value DescribedElement<D>::Storage::getOldValue(const Property& property, const Tag& tag) const {
    const auto inherited = [&] { return Base::Storage::getOldValue(property, tag); };
    const auto own = [&]<class F>() {
        const typename F::OldValue& oldValue = m_oldValues;
        return this->isChanged(F::kIndex) ? oldValue.read(*this) : inherited();
    };
    return Properties::select(property, own, inherited);
}

}  // namespace ordalis::detail
