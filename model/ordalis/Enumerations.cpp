/*
 * Instantiates the collection factory and the serializer registration for the three enumerations,
 * using the template bodies included below. Other translation units can then link against these
 * instances without including the bodies.
 */
#include "model/ordalis/Enumerations.hpp"

#include "metamodel/Factories.ipp"

namespace ordalis::metamodel {

template std::unique_ptr<qd::zero::AbstractOwnedCollection> createPrimitiveCollectionFor<DomainType>(
    const qd::zero::ModelElement&, const qd::zero::meta::Property&);
template std::unique_ptr<qd::zero::AbstractOwnedCollection> createPrimitiveCollectionFor<RelOp>(
    const qd::zero::ModelElement&, const qd::zero::meta::Property&);
template std::unique_ptr<qd::zero::AbstractOwnedCollection> createPrimitiveCollectionFor<TriggerType>(
    const qd::zero::ModelElement&, const qd::zero::meta::Property&);

// Registration is instantiated separately from the collections, so a further enumeration needs a
// line in both groups.
template void registerSerializersFor<DomainType>(qd::zero::meta::PropertySerializerRegistry&,
                                                 const qd::zero::meta::Enum&);
template void registerSerializersFor<RelOp>(qd::zero::meta::PropertySerializerRegistry&, const qd::zero::meta::Enum&);
template void registerSerializersFor<TriggerType>(qd::zero::meta::PropertySerializerRegistry&,
                                                  const qd::zero::meta::Enum&);

}  // namespace ordalis::metamodel
