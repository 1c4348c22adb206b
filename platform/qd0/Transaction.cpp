#include "platform/qd0/Transaction.hpp"

#include "platform/qd0/ModelElement.hpp"
#include "platform/qd0/ModelListener.hpp"

namespace qd::zero {

Transaction::Transaction(const Model& model) : m_model(&model) {
    model->checkModifiable();
    if (ModelListener* listener = model->listener()) listener->transactionBegan();
    m_journal = &model->journal();
    m_outer = std::exchange(m_journal->m_innermost, this);
    m_mark = m_journal->m_undoLog.size();
}

Transaction::Transaction(Transaction&& other) noexcept
    : m_model(other.m_model),
      m_journal(std::exchange(other.m_journal, nullptr)),
      m_outer(other.m_outer),
      m_mark(other.m_mark) {
    if (m_journal == nullptr) return;
    Transaction** link = &m_journal->m_innermost;
    while (*link != &other) link = &(*link)->m_outer;
    *link = this;
}

void Transaction::commit(const boost::optional<Value>& result) {
    if (m_model == nullptr) return;
    if (m_journal == nullptr || m_journal->m_innermost != this) {
        reportException<qd0::messages::TransactionNotInnermost>();
    }
    if (m_outer == nullptr) m_journal->m_changeLog.report();
    if (ModelListener* listener = (*m_model)->listener()) listener->transactionCommitted(result);
    std::exchange(m_journal, nullptr)->returnTo(m_outer);
}

void Transaction::abandon() noexcept {
    Journal& journal = *std::exchange(m_journal, nullptr);
    while (journal.m_innermost != this) journal.m_innermost->abandon();
    journal.undoTo(m_mark);
    if (ModelListener* listener = (*m_model)->listener()) listener->transactionAbandoned();
    journal.returnTo(m_outer);
}

}  // namespace qd::zero
