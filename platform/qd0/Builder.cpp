/*
 * Refuses values and children that a class does not take, and ties a tree of builders to one model
 * and one transaction. While an orchestrator lives, each builder added to it takes its model from
 * there and remembers what create returned. The orchestrator's destructor cuts both ties, so the
 * builders can be used again.
 */
#include "platform/qd0/Builder.hpp"

#include "platform/qd0/meta/Class.hpp"

namespace qd::zero {

namespace messages = qd0::messages;
using Builder = ModelElement::Builder;

namespace {

const Model& requireModel(const Builder& builder) {
    if (!builder.getModel()) reportException<messages::CannotCreateWithoutModel>();
    return builder.getModel();
}

}  // namespace

void Builder::setOrAdd(const meta::Property& property, const Value& /*value*/) { getMetaClass()->refuse(property); }

void Builder::setOrAdd(const meta::Property& property, std::unique_ptr<Builder>& child) {
    if (!getMetaClass()->hasProperty(property) || !property->isComposite()) getMetaClass()->refuse(property);
    if (!child) reportException<messages::CannotAddNonExistentObject>();
    child->getMetaClass()->refuseAs(property->getType());
}

ModelElement Builder::create(const boost::uuids::uuid& id) {
    ModelElement element = doCreate(false, id);
    // Kept only under an orchestrator, whose destructor resets it.
    if (m_orchestrator != nullptr) m_created = element;
    return element;
}

const Model& Builder::getModel() const noexcept {
    return m_orchestrator != nullptr ? m_orchestrator->m_model : m_model;
}

// The model is checked before a transaction is opened on it; this relies on m_model being declared
// before m_transaction.
Builder::Orchestrator::Orchestrator(Builder& root)
    : m_model(requireModel(root)), m_transaction(m_model->beginTransaction(false)) {
    addBuilder(root);
}

Builder::Orchestrator::~Orchestrator() {
    for (Builder* builder : m_builders) {
        builder->m_orchestrator = nullptr;
        // Otherwise the builder would go on holding a reference to the element.
        builder->m_created = {};
    }
}

void Builder::Orchestrator::addBuilder(Builder& builder) {
    // Refused at once: an element made in another model would be out of reach of this transaction.
    if (builder.m_model != Model() && builder.m_model != m_model) {
        reportException<messages::CannotCreateCrossModelAssociation>();
    }
    m_builders.push_back(&builder);
    builder.m_orchestrator = this;
}

ModelElement Builder::Orchestrator::getCreatedElement(const Builder& builder) const noexcept {
    return builder.m_orchestrator == this ? builder.m_created : ModelElement();
}

}  // namespace qd::zero
