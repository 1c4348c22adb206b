/*
 * Allocates the undo log's blocks one step ahead of need.
 */
#include "platform/qd0/UndoLog.hpp"

namespace qd::zero {

UndoLog::UndoLog() { m_blocks.push_back(std::make_unique_for_overwrite<Block>()); }

void UndoLog::grow() {
    try {
        m_blocks.push_back(std::make_unique_for_overwrite<Block>());
    } catch (...) {
        // Takes back the change just recorded, which also frees a slot again.
        undoTo(m_size - 1);
        throw;
    }
}

}  // namespace qd::zero
