#pragma once

#include <utility>

#include "platform/qd0/meta/Property.hpp"

namespace qd::zero {

/// The values of one many-valued property of one element. Without an owner it is a snapshot: its changes are neither
/// announced nor recorded. A collection must outlive the transactions in which it is changed.
class AbstractOwnedCollection {
public:
    /// The bracket around one edit. It holds a transaction, so the edit stands only if it is committed. A collection
    /// of a proxy, or of an element that is no longer alive, refuses every edit however it was reached.
    class Operation {
    public:
        explicit Operation(const AbstractOwnedCollection& collection);

        void commit() { m_transaction.commit({}); }

    private:
        Transaction m_transaction;
    };

    AbstractOwnedCollection(const AbstractOwnedCollection&) = delete;
    AbstractOwnedCollection& operator=(const AbstractOwnedCollection&) = delete;
    virtual ~AbstractOwnedCollection() = default;

    virtual meta::Type getCollectionType() const = 0;
    virtual bool empty() const = 0;

    /// Makes the contents a copy of those of `source`, which is of the same class.
    virtual void copyContents(const AbstractOwnedCollection& source) = 0;

    ModelElement::Impl* getOwner() const noexcept { return m_owner; }
    const meta::Property& getCollectionProperty() const noexcept { return m_property; }

    /// Announces that the collection is about to change.
    void modifying() const {
        if (m_owner != nullptr) m_owner->notifyEditing(m_property->getIndex());
    }

protected:
    AbstractOwnedCollection(ModelElement::Impl* owner, meta::Property property) noexcept
        : m_owner(owner), m_property(std::move(property)) {}

    /// Raises unless the owner may change, as `ModelElement::Impl::refuseChange` says.
    void refuseEdit() const {
        if (m_owner != nullptr) m_owner->refuseChange();
    }

    /// A transaction on the owner's model; on none for a snapshot, or while old state is being restored.
    Transaction beginTransaction() const;

    /// The same for an edit, once `refuseEdit` has passed, so that a refused edit is not announced.
    Transaction beginEdit() const;

    /// Runs `change` as one announced operation.
    template <class Change>
    void edit(const Change& change) {
        Operation operation(*this);
        modifying();
        change();
        operation.commit();
    }

    /// Keeps `undo` for a change of the contents that has just been made.
    template <class Undo>
    void recordUndo(Undo undo) const {
        if (m_owner != nullptr) m_owner->recordUndo(std::move(undo));
    }

private:
    ModelElement::Impl* m_owner;
    meta::Property m_property;
};

/// Raises `InvalidValue` unless `index` is below `limit`.
inline void checkIndex(std::size_t index, std::size_t limit) {
    if (index >= limit) reportException<qd0::messages::InvalidValue>();
}

}  // namespace qd::zero
