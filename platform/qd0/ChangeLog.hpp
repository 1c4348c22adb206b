#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/qd0/meta/Handles.hpp"

namespace qd::zero {

/// For listeners: each changed element with the values that it had when the outermost transaction began.
class ChangeLog {
public:
    ChangeLog();
    ChangeLog(const ChangeLog&) = delete;
    ChangeLog& operator=(const ChangeLog&) = delete;
    ~ChangeLog();

    /// Saves the value of a property that is about to change, unless an older one has been saved.
    void note(const ModelElement::Impl& element, PropertyIndex index);

    /// Tells the listeners of every real change, in the order of the elements' first changes, and empties the log.
    void report() {
        while (!m_entries.empty()) reportBatch();
    }

    void clear() noexcept {
        if (!m_byElement.empty()) takeEntries();
    }

private:
    struct Entry;
    using Entries = std::vector<std::shared_ptr<Entry>>;

    Entries takeEntries() noexcept;
    void reportBatch();

    Entries m_entries;
    std::unordered_map<const ModelElement::Impl*, std::shared_ptr<Entry>> m_byElement;
};

}  // namespace qd::zero
