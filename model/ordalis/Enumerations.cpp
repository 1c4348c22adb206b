#include "model/ordalis/Enumerations.hpp"

#include "metamodel/Factories.ipp"

namespace ordalis::metamodel {

using qd::zero::AbstractOwnedCollection;
using qd::zero::ModelElement;
using qd::zero::meta::Enum;
using qd::zero::meta::Property;
using qd::zero::meta::PropertySerializerRegistry;

template std::unique_ptr<AbstractOwnedCollection> createPrimitiveCollectionFor<DomainType>(const ModelElement&,
                                                                                           const Property&);
template std::unique_ptr<AbstractOwnedCollection> createPrimitiveCollectionFor<RelOp>(const ModelElement&,
                                                                                      const Property&);
template std::unique_ptr<AbstractOwnedCollection> createPrimitiveCollectionFor<TriggerType>(const ModelElement&,
                                                                                            const Property&);

template void registerSerializersFor<DomainType>(PropertySerializerRegistry&, const Enum&);
template void registerSerializersFor<RelOp>(PropertySerializerRegistry&, const Enum&);
template void registerSerializersFor<TriggerType>(PropertySerializerRegistry&, const Enum&);

}  // namespace ordalis::metamodel
