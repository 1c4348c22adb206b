#pragma once

#include <cstddef>

#include <boost/optional.hpp>

#include "platform/qd0/Value.hpp"

namespace qd::zero {

class Journal;

/// A group of changes that stands only if it is committed.
///
/// Destroying it without a commit restores exactly the state at its beginning, in its model and all linked ones. The
/// transaction around it stays open; any that is still open inside it ends with it.
class Transaction {
public:
    /// A transaction on no model. Committing it does nothing.
    Transaction() noexcept = default;
    Transaction(Transaction&& other) noexcept;
    Transaction& operator=(Transaction&&) = delete;
    ~Transaction() {
        if (m_journal != nullptr) abandon();
    }

    /// Keeps the changes: for good if this is the outermost transaction. The listener is given `result`.
    /// Raises `TransactionNotInnermost` if one is open inside this one, or if this one has ended.
    void commit(const boost::optional<Value>& result);

private:
    friend class Model;

    explicit Transaction(const Model& model);
    void abandon() noexcept;

    const Model* m_model = nullptr;
    Journal* m_journal = nullptr;  ///< Null once the transaction has ended.
    Transaction* m_outer = nullptr;
    std::size_t m_mark = 0;  ///< The length of the undo log at the beginning.
};

}  // namespace qd::zero
