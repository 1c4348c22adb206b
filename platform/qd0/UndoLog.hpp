#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace qd::zero {

/// A stack of steps, each a small closure that takes back one change. Recording one does not allocate, as a rule.
///
/// A step must not throw. It may rely on finding everything exactly as its change left it.
class UndoLog {
public:
    UndoLog();
    UndoLog(const UndoLog&) = delete;
    UndoLog& operator=(const UndoLog&) = delete;
    ~UndoLog() { forget(); }

    std::size_t size() const noexcept { return m_size; }

    /// Keeps `undo` for a change that has just been made. If memory runs out, it runs `undo` and throws, so no change
    /// is ever left without its step.
    template <class Undo>
    void record(Undo undo) {
        static_assert(std::is_nothrow_move_constructible_v<Undo> && alignof(Undo) <= alignof(Step),
                      "an undo step must move without throwing, and be aligned no stricter than a step");
        if constexpr (sizeof(Undo) > sizeof(Step::closure)) {
            record([boxed = box(undo)] { (*boxed)(); });
        } else {
            Step& step = at(m_size++);
            new (step.closure.data()) Undo(std::move(undo));
            step.finish = &finish<Undo>;
            if (m_size == m_blocks.size() * kStepsPerBlock) grow();
        }
    }

    /// Runs the steps beyond the first `mark`, newest first, and drops them.
    void undoTo(std::size_t mark) noexcept { finishTo(mark, true); }

    /// Drops all steps without running them, and gives back the memory of a long log.
    void forget() noexcept {
        finishTo(0, false);
        m_blocks.resize(1);
    }

private:
    struct Step {
        void (*finish)(void* closure, bool run) noexcept;
        std::array<std::byte, 56> closure;
    };
    static constexpr std::size_t kStepsPerBlock = 128;
    using Block = std::array<Step, kStepsPerBlock>;

    template <class Undo>
    static void finish(void* closure, bool run) noexcept {
        Undo& undo = *std::launder(static_cast<Undo*>(closure));
        if (run) undo();
        undo.~Undo();
    }

    template <class Undo>
    static std::unique_ptr<Undo> box(Undo& undo) {
        try {
            return std::make_unique<Undo>(std::move(undo));
        } catch (...) {
            undo();  // NOLINT(bugprone-use-after-move): only the allocation throws, and it comes before the move.
            throw;
        }
    }

    Step& at(std::size_t index) noexcept { return (*m_blocks[index / kStepsPerBlock])[index % kStepsPerBlock]; }

    void finishTo(std::size_t mark, bool run) noexcept {
        while (m_size > mark) {
            Step& step = at(--m_size);
            step.finish(step.closure.data(), run);
        }
    }

    void grow();

    std::vector<std::unique_ptr<Block>> m_blocks;  ///< Always has room for one more step.
    std::size_t m_size = 0;
};

}  // namespace qd::zero
