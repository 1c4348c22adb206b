// How an element comes into its model, announces its changes and dies.
#include "platform/qd0/Builder.hpp"
#include "platform/qd0/ModelListener.hpp"

namespace qd::zero {

using Impl = ModelElement::Impl;

/// Holds the model's reference to a destroyed element until the transaction decides.
class Impl::Burial {
public:
    explicit Burial(Impl& element) noexcept : m_element(&element, AdoptReference{}) {}
    Burial(Burial&&) noexcept = default;
    Burial& operator=(Burial&&) = delete;
    ~Burial() {
        if (!m_element.isEmpty()) m_element->bury();
    }

    /// Brings the element back.
    void operator()() {
        m_element->setAlive(true);
        m_element->m_model.m_elements.insert(*m_element);
        m_element.release();
    }

private:
    ModelElement m_element;
};

Impl::Impl(const Model& model, const boost::uuids::uuid& id)
    : ElementImpl(id.is_nil() ? generateNewUuid() : id), m_model(*model.get()) {
    m_model.checkModifiable();
    if (!id.is_nil() && m_model.m_elements.find(id) != nullptr) {
        reportException(qd0::messages::DuplicateUuid(uuidToText(id)));
    }
    // By UUID, because the element is gone by then if a derived constructor throws or a proxy loses its holders.
    m_model.journal().record([&owner = m_model, uuid = getUuid()] {
        auto* element = static_cast<Impl*>(owner.m_elements.find(uuid));
        if (element == nullptr) return;
        if (element->isProxy()) element->addRef();
        element->leaveModel();
        const Burial burial(*element);
    });
    m_model.m_elements.insert(*this);
    m_model.pin();
}

Impl::Impl(Builder& builder, const boost::uuids::uuid& id) : Impl(builder.getModel(), id) {}

Impl::~Impl() {
    if (isAlive()) leaveModel();
    m_model.unpin();
}

void Impl::notifyCreated() {
    markConstructed();
    didCreate();
    if (ModelListener* listener = m_model.listener()) listener->created(self());
}

void Impl::refuseDead() const {
    if (!m_model.isAlive()) reportException<qd0::messages::ModelClosed>();
    reportException<qd0::messages::ElementDestroyed>();
}

void Impl::notifyModifying(PropertyIndex index) {
    notifyEditing(index);
    if (!m_constructed || !m_model.journal().isRecording()) return;
    auto oldValue = createStorage();
    copyValue(oldValue.get(), index);
    oldValue->setChanged(index, true);
    recordUndo([this, storage = std::move(oldValue)] { copyStateFromStorage(storage.get()); });
}

void Impl::announce(PropertyIndex index) const {
    if (m_model.journal().isSettling()) return;
    noteOldValue(index);
    m_model.listener()->modifying(self(), index);
}

void Impl::noteOldValue(PropertyIndex index) const {
    if (m_constructed && m_model.journal().isRecording()) m_model.journal().changeLog().note(*this, index);
}

void Impl::destroy() {
    if (!isAlive()) return;
    refuseIfProxy();
    auto transaction = m_model.beginTransaction(false);
    destroyRecursively(false, true, false);
    transaction.commit({});  // It may free this element.
}

void Impl::destroyRecursively(bool first, bool leaveOwner, bool second) {
    if (!isAlive() || isProxy()) return;
    aboutToDestroy();
    notifyDestroying();
    if (leaveOwner) makeUncontained();
    disassociateIncoming();
    doDestroy(first, second);
}

void Impl::notifyDestroying() {
    if (ModelListener* listener = m_model.listener()) listener->destroying(self());
}

void Impl::doDestroy(bool /*first*/, bool /*second*/) {
    if (!isAlive()) return;  // A listener got there first.
    _basicSetUncontained(this);
    leaveModel();
    m_model.journal().record(Burial(*this));
}

void Impl::leaveModel() noexcept {
    m_model.m_elements.erase(*this);
    setAlive(false);
}

// Dropping the last links is what breaks the cycles of counted handles.
void Impl::bury() noexcept {
    basicDisassociateAll();
    m_container = {};
    m_feature = nullptr;
    invalidate();
}

}  // namespace qd::zero
