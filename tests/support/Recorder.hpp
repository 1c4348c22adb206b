#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/qd0/ModelListener.hpp"
#include "platform/qd0/meta/Class.hpp"

namespace test {

/// Listens to a model for as long as it lives, and writes down what it is told.
class Recorder : public qd::zero::ModelListener {
public:
    using Element = qd::zero::ModelElement;

    explicit Recorder(qd::zero::Model model) : m_model(std::move(model)) { m_model->setListener(this); }
    ~Recorder() override { m_model->setListener(nullptr); }

    /// The notices since the last call. A transaction shows as "{", and "}" if committed or "!" if abandoned.
    std::string take() { return std::exchange(m_notices, {}); }

    /// The same without transactions and operations.
    std::string takeChanges() {
        m_notices.clear();
        return std::exchange(m_changes, {});
    }

    std::function<void(const Element&, const Element::Impl::Storage&)> onChanged;

private:
    void transactionBegan() override { note("{"); }
    void transactionCommitted(const boost::optional<qd::zero::Value>& /*result*/) override { note("}"); }
    void transactionAbandoned() noexcept override { note("!"); }
    void operationBegan(const Element& /*owner*/, const qd::zero::meta::Property& /*property*/) override { note("op"); }
    void created(const Element& element) override { noteChange('+' + classOf(element)); }
    void destroying(const Element& element) override { noteChange('-' + classOf(element)); }

    void modifying(const Element& element, qd::zero::PropertyIndex index) override {
        noteChange(classOf(element) + '.' + std::to_string(index));
    }

    void changed(const Element& element, const Element::Impl::Storage& oldValues) override {
        if (onChanged) onChanged(element, oldValues);
    }

    static std::string classOf(const Element& element) {
        return gw::i18n::ustring_to_utf8(element->getMetaClass()->getName());
    }
    static void append(std::string& text, const std::string& word) { text += (text.empty() ? "" : " ") + word; }
    void note(const std::string& word) { append(m_notices, word); }
    void noteChange(const std::string& word) {
        note(word);
        append(m_changes, word);
    }

    qd::zero::Model m_model;
    std::string m_notices;
    std::string m_changes;
};

}  // namespace test
