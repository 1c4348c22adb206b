#include "platform/qd0/meta/Type.hpp"

#include "platform/qd0/AbstractOwnedCollection.hpp"
#include "platform/qd0/Builder.hpp"

namespace qd::zero::meta {

std::unique_ptr<AbstractOwnedCollection> Type::Impl::createCollection(const ModelElement& owner,
                                                                      const Property& property) const {
    requireProperty(property);
    return m_collectionFactory != nullptr ? m_collectionFactory(owner, property) : nullptr;
}

std::unique_ptr<ModelElement::Builder> Type::Impl::instantiateBuilder(const Model& model) const {
    return m_builderFactory != nullptr ? m_builderFactory(model) : nullptr;
}

}  // namespace qd::zero::meta
