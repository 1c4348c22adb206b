#pragma once

#include <utility>

#include "platform/qd0/ChangeLog.hpp"
#include "platform/qd0/Model.hpp"
#include "platform/qd0/UndoLog.hpp"

namespace qd::zero {

/// What the open transactions of a model, and of those linked to it, have changed.
class Journal {
public:
    bool isOpen() const noexcept { return m_innermost != nullptr; }

    /// True while changes are being taken back or made final. Nothing is recorded or announced then.
    bool isSettling() const noexcept { return m_settling; }

    bool isRecording() const noexcept { return isOpen() && !m_settling; }

    /// If a transaction is open, keeps `undo` for a change that has just been made (see `UndoLog::record`).
    template <class Undo>
    void record(Undo undo) {
        if (!isRecording()) return;
        const Settling quiet(*this);  // In case the step has to run at once.
        m_undoLog.record(std::move(undo));
    }

    ChangeLog& changeLog() noexcept { return m_changeLog; }

    /// Holds `model` until the outermost transaction ends, and returns the model that was held before.
    Model keepUntilEnd(const Model& model) noexcept { return std::exchange(m_orphan, model); }

private:
    friend class Transaction;

    class Settling {
    public:
        explicit Settling(Journal& journal) noexcept : m_flag(journal.m_settling) { m_flag = true; }
        Settling(const Settling&) = delete;
        Settling& operator=(const Settling&) = delete;
        ~Settling() { m_flag = false; }

    private:
        bool& m_flag;
    };

    void undoTo(std::size_t mark) noexcept {
        const Settling quiet(*this);
        m_undoLog.undoTo(mark);
    }

    /// Ends the innermost transaction. Ending the outermost one may close the models, and so free this journal.
    void returnTo(Transaction* outer) noexcept {
        if (outer == nullptr) {
            const Settling quiet(*this);
            m_undoLog.forget();
            m_changeLog.clear();
        }
        m_innermost = outer;
        if (outer == nullptr && m_orphan.get() != nullptr) m_orphan = Model();
    }

    UndoLog m_undoLog;
    ChangeLog m_changeLog;
    Transaction* m_innermost = nullptr;
    Model m_orphan;
    bool m_settling = false;
};

}  // namespace qd::zero
