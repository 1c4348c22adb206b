#include "platform/qd0/Storage.hpp"

#include "platform/qd0/meta/Property.hpp"

namespace qd::zero {

using Impl = ModelElement::Impl;

void Impl::Storage::setOldContainer(const ModelElement& container, const meta::Property& feature) noexcept {
    m_oldContainer = container;
    m_oldFeature = feature;
    m_hasOldContainer = true;
}

bool Impl::Storage::isContainerChange(const Impl& element, PropertyIndex index) const {
    return isChanged(index) && (index == CONTAINER_INDEX || element.getPropertyByIndex(index)->isContainerSide());
}

void Impl::Storage::revertUnchanged(Impl* element) {
    if (element->container() != m_oldContainer || !element->isContainedThrough(m_oldFeature)) return;
    for (PropertyIndex index = 0; index < getCount(); ++index) {
        if (isContainerChange(*element, index)) setChanged(index, false);
    }
}

Value Impl::Storage::getOldValue(const meta::Property& property, const ReflectionPrivateTag& /*tag*/) const {
    reportException(qd0::messages::NoOldValue(nameOf(property)));
}

std::unique_ptr<Impl::Changes> Impl::createChanges() const {
    return std::make_unique<Changes>(getUuid(), getModel(), getMetaClass(), 0);
}

std::unique_ptr<Impl::Storage> Impl::createStorage() const {
    return std::make_unique<Storage>(getUuid(), getModel(), getMetaClass(), 1);
}

void Impl::copyValue(Storage* storage, PropertyIndex index) const {
    if (index == CONTAINER_INDEX) storage->setOldContainer(container(), containmentFeature());
}

void Impl::copyStateFromStorage(Storage* storage) {
    if (!storage->hasOldContainer()) return;
    for (PropertyIndex index = 0; index < storage->getCount(); ++index) {
        if (storage->isContainerChange(*this, index)) {
            basicSetContainer(storage->getOldContainer().get(), storage->getOldContainmentFeature(), index);
        }
    }
}

}  // namespace qd::zero
