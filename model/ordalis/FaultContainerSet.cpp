#include "model/ordalis/FaultContainerSet.hpp"

#include "metamodel/Factories.ipp"
#include "model/DescribedElement.ipp"

template class ordalis::detail::DescribedElement<ordalis::FaultContainerSetDescription>;
template std::unique_ptr<qd::zero::AbstractOwnedCollection>
ordalis::metamodel::createCollectionFor<ordalis::FaultContainerSet>(const qd::zero::ModelElement&,
                                                                    const qd::zero::meta::Property&);
template std::unique_ptr<qd::zero::ModelElement::Builder>
ordalis::metamodel::createBuilderFor<ordalis::FaultContainerSet>(const qd::zero::Model&);
