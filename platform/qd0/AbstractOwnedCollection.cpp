/*
 * Opens the transaction for an edit of a collection and tells the model's listener of it, except
 * for a snapshot or while the journal settles.
 */
#include "platform/qd0/AbstractOwnedCollection.hpp"

#include "platform/qd0/ModelListener.hpp"

namespace qd::zero {
namespace {

bool isTracked(const ModelElement::Impl* owner) noexcept {
    return owner != nullptr && !owner->getModel()->journal().isSettling();
}

}  // namespace

// The transaction comes first: beginEdit raises if the owner refuses the edit, and then the
// listener hears nothing.
AbstractOwnedCollection::Operation::Operation(const AbstractOwnedCollection& collection)
    : m_transaction(collection.beginEdit()) {
    const ModelElement::Impl* owner = collection.m_owner;
    if (ModelListener* listener = isTracked(owner) ? owner->getModel()->listener() : nullptr) {
        listener->operationBegan(owner->This(), collection.m_property);
    }
}

Transaction AbstractOwnedCollection::beginEdit() const {
    refuseEdit();
    return beginTransaction();
}

Transaction AbstractOwnedCollection::beginTransaction() const {
    return isTracked(m_owner) ? m_owner->getModel()->beginTransaction(false) : Transaction();
}

}  // namespace qd::zero
