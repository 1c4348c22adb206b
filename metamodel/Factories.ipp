// Only the source of a type includes this, to instantiate the factories of `Factories.hpp` for that type.
#pragma once

#include "collections/ElementSequence.hpp"
#include "collections/PrimitiveSequence.hpp"
#include "collections/PrimitiveSet.hpp"
#include "collections/UnorderedElementSet.hpp"
#include "metamodel/EnumPropertySerializers.hpp"
#include "metamodel/Factories.hpp"
#include "platform/qd0/Builder.hpp"

namespace ordalis::metamodel {

template <class X>
std::unique_ptr<qd::zero::AbstractOwnedCollection> createCollectionFor(const qd::zero::ModelElement& owner,
                                                                       const qd::zero::meta::Property& property) {
    if (!property->isOrdered()) return std::make_unique<qd::zero::UnorderedElementSet<X>>(owner.get(), property);
    return std::make_unique<qd::zero::ElementSequence<X>>(owner.get(), property->isUnique(), property,
                                                          qd::zero::meta::Property());
}

template <qd::zero::Enumeration E>
std::unique_ptr<qd::zero::AbstractOwnedCollection> createPrimitiveCollectionFor(
    const qd::zero::ModelElement& owner, const qd::zero::meta::Property& property) {
    if (!property->isOrdered()) return std::make_unique<qd::zero::PrimitiveSet<E>>(owner.get(), property);
    return std::make_unique<qd::zero::PrimitiveSequence<E>>(owner.get(), property, property->isUnique());
}

template <class X>
std::unique_ptr<qd::zero::ModelElement::Builder> createBuilderFor(const qd::zero::Model& model) {
    return std::make_unique<typename X::Builder>(model);
}

template <qd::zero::Enumeration E>
void registerSerializersFor(qd::zero::meta::PropertySerializerRegistry& registry, const qd::zero::meta::Enum& type) {
    using namespace qd::zero::meta;
    registry.registerPropertySerializer(type, std::make_unique<EnumPropertySerializerAsName<E>>(type), "");
    registry.registerPropertySerializer(type, std::make_unique<EnumPropertySerializerAsValue<E>>(type), "ID");
    registry.registerPropertySerializer(type, std::make_unique<EnumPropertySerializerAsPublicId<E>>(type), "PublicID");
}

}  // namespace ordalis::metamodel
