#include "platform/qd0/Model.hpp"

#include <algorithm>

#include "platform/qd0/Builder.hpp"
#include "platform/qd0/meta/Class.hpp"

namespace qd::zero {

namespace messages = qd0::messages;

namespace {

/// One text per element: the class as the proxy's own, UUIDs in lower case, and no model where that is the proxy's own,
/// as each means the same.
ProxyId canonical(ProxyId id, const meta::Class& metaClass, const boost::uuids::uuid& ownModel) {
    id.className = metaClass->getQualifiedName();
    if (const auto uuid = uuidFromText(id.uuid)) id.uuid = uuidToText(*uuid);
    if (const auto model = id.model ? uuidFromText(*id.model) : boost::none) {
        id.model = *model == ownModel ? boost::none : boost::make_optional(uuidToText(*model));
    }
    return id;
}

}  // namespace

Model Model::create(const boost::uuids::uuid& identity) {
    return Model(new Impl(identity.is_nil() ? ElementImpl::generateNewUuid() : identity));
}

void Model::addRef() const noexcept {
    if (m_impl != nullptr) m_impl->addOwner();
}

void Model::removeRef() const noexcept {
    if (m_impl != nullptr) m_impl->removeOwner();
}

Model::Impl::Impl(const boost::uuids::uuid& identity) : m_identity(identity), m_journal(std::make_shared<Journal>()) {
    m_self.m_impl = this;
}

Model::Impl::~Impl() { m_self.m_impl = nullptr; }

void Model::Impl::addOwner() noexcept {
    if (m_owners.fetch_add(1, std::memory_order_relaxed) == 0) pin();
}

void Model::Impl::removeOwner() noexcept {
    if (m_owners.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    const Model next = std::move(m_nextOrphan);
    if (m_alive && m_journal->isOpen()) {
        m_nextOrphan = m_journal->keepUntilEnd(m_self);
    } else if (m_alive) {
        closeUnowned();
    }
    unpin();
}

void Model::Impl::unpin() noexcept {
    if (m_pins.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

void Model::Impl::checkModifiable() const {
    if (!m_alive) reportException<messages::ModelClosed>();
    if (m_frost > 0) reportException<messages::ModelFrozen>();
}

std::vector<ModelElement> Model::Impl::getElements() const {
    std::vector<ModelElement> elements;
    elements.reserve(size());
    m_elements.forEach([&](const ElementImpl& element) { elements.emplace_back(&element); });
    return elements;
}

ModelElement Model::Impl::findElement(const boost::uuids::uuid& id, FindElementBehavior /*behavior*/) const noexcept {
    return ModelElement(m_elements.find(id));
}

void Model::Impl::link(const Model& other) {
    if (!m_alive || !other) reportException<messages::ModelClosed>();
    if (isLinkedTo(*other.get())) return;
    if (m_journal->isOpen() || other->m_journal->isOpen()) reportException<messages::TransactionOpen>();
    if (findModel(other->m_identity) != nullptr || other->findModel(m_identity) != nullptr) {
        reportException<messages::CannotLinkModels>();
    }
    m_links.reserve(m_links.size() + 1);  // Neither side is linked unless both are.
    other->m_links.push_back(this);
    m_links.push_back(other.get());
    other->shareJournal(m_journal);
}

bool Model::Impl::isLinkedTo(const Impl& other) const noexcept {
    return std::ranges::find(m_links, &other) != m_links.end();
}

const Model::Impl* Model::Impl::findModel(const boost::uuids::uuid& identity) const noexcept {
    if (identity == m_identity) return this;
    const auto linked = std::ranges::find(m_links, identity, &Impl::m_identity);
    return linked == m_links.end() ? nullptr : *linked;
}

void Model::Impl::shareJournal(const std::shared_ptr<Journal>& journal) noexcept {
    if (m_journal == journal) return;
    m_journal = journal;
    for (Impl* linked : m_links) linked->shareJournal(journal);
}

void Model::Impl::close() {
    if (!m_alive) return;
    if (m_journal->isOpen()) reportException<messages::TransactionOpen>();
    convertIncomingReferences();
    releaseElements();
}

void Model::Impl::closeUnowned() noexcept {
    m_listener = nullptr;
    addOwner();  // Handles made meanwhile must not close the model again.
    try {
        convertIncomingReferences();
    } catch (...) {  // NOLINT(bugprone-empty-catch): nobody can be told; linked models keep dead handles instead.
    }
    releaseElements();
    if (m_owners.fetch_sub(1, std::memory_order_acq_rel) == 1) m_pins.fetch_sub(1, std::memory_order_relaxed);
}

void Model::Impl::convertIncomingReferences() {
    if (m_links.empty()) return;
    auto transaction = beginTransaction(false);
    m_elements.forEach([](ElementImpl& element) {
        boost::optional<ProxyId> id;
        static_cast<ModelElement::Impl&>(element).convertReferencesToProxies(true, id);
    });
    transaction.commit({});
}

void Model::Impl::releaseElements() noexcept {
    m_alive = false;
    m_listener = nullptr;
    for (Impl* linked : std::exchange(m_links, {})) std::erase(linked->m_links, this);

    const auto slots = m_elements.takeAll();
    for (const ElementIndex::Slot& slot : slots) {
        auto* element = static_cast<ModelElement::Impl*>(slot.element);
        if (element->isProxy()) element->addRef();  // Its holders are about to let go.
        element->setAlive(false);
    }
    for (const ElementIndex::Slot& slot : slots) {
        static_cast<ModelElement::Impl*>(slot.element)->bury();
        slot.element->removeRef();
    }
}

ModelElement Model::Impl::createProxy(const meta::Class& metaClass, const ProxyId& id) {
    const auto builder = metaClass->instantiateBuilder(m_self);
    if (!builder) reportException(messages::CannotCreateAbstractClass(metaClass->getQualifiedName()));
    auto ownId = std::make_unique<ProxyId>(canonical(id, metaClass, m_identity));
    ModelElement proxy = builder->doCreate(true, boost::uuids::nil_uuid());
    proxy->m_proxyId = std::move(ownId);
    proxy.removeRef();  // The model's reference.
    return proxy;
}

ModelElement Model::Impl::peekResolveProxy(const ModelElement::Impl& /*holder*/, const ModelElement& proxy) const {
    if (!proxy || !proxy->isProxy()) return proxy;
    const ProxyId& id = *proxy->m_proxyId;
    const auto identity = id.model ? uuidFromText(*id.model) : m_identity;
    const auto uuid = uuidFromText(id.uuid);
    const Impl* model = identity ? findModel(*identity) : nullptr;
    ModelElement element = model != nullptr && uuid ? model->findElement(*uuid) : ModelElement();
    return element && !element->isProxy() && element->isA(proxy->getMetaClass()) ? element : proxy;
}

}  // namespace qd::zero
