#include "platform/qd0/ChangeLog.hpp"

#include "platform/qd0/ModelListener.hpp"
#include "platform/qd0/meta/Property.hpp"

namespace qd::zero {

struct ChangeLog::Entry {
    ModelElement element;
    std::unique_ptr<ModelElement::Impl::Storage> oldValues;
};

ChangeLog::ChangeLog() = default;

ChangeLog::~ChangeLog() = default;

void ChangeLog::note(const ModelElement::Impl& element, PropertyIndex index) {
    constexpr PropertyIndex kContainer = ModelElement::Impl::CONTAINER_INDEX;
    std::shared_ptr<Entry>& entry = m_byElement[&element];
    if (!entry) {
        m_entries.push_back(std::make_shared<Entry>(Entry{element.This(), element.createStorage()}));
        entry = m_entries.back();
    }
    ModelElement::Impl::Storage& oldValues = *entry->oldValues;
    if (oldValues.isChanged(index)) return;

    // A container side shares its old value with the container link, which may have been saved first.
    const bool saved = oldValues.isChanged(kContainer) && element.getPropertyByIndex(index)->isContainerSide();
    if (!saved) element.copyValue(&oldValues, index);
    oldValues.setChanged(index, true);
    element.recordUndo([noted = entry, index] { noted->oldValues->setChanged(index, false); });
}

ChangeLog::Entries ChangeLog::takeEntries() noexcept {
    decltype(m_byElement)().swap(m_byElement);  // `clear` would wipe the buckets of the largest commit at every one.
    return std::exchange(m_entries, {});
}

// A listener may change the model in turn; those changes make up the next batch.
void ChangeLog::reportBatch() {
    for (const auto& entry : takeEntries()) {
        entry->oldValues->revertUnchanged(entry->element.get());
        ModelListener* listener = entry->element->getModel()->listener();
        if (listener != nullptr && entry->oldValues->hasChanges()) listener->changed(entry->element, *entry->oldValues);
    }
}

}  // namespace qd::zero
