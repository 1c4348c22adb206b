/*
 * Instantiates the element base, the collection factory and the builder factory for failure mode
 * containers in one translation unit, with the template bodies taken from the two .ipp headers.
 */
#include "model/ordalis/FailureModeContainer.hpp"

#include "metamodel/Factories.ipp"
#include "model/DescribedElement.ipp"

template class ordalis::detail::DescribedElement<ordalis::FailureModeContainerDescription>;
template std::unique_ptr<qd::zero::AbstractOwnedCollection>
ordalis::metamodel::createCollectionFor<ordalis::FailureModeContainer>(const qd::zero::ModelElement&,
                                                                       const qd::zero::meta::Property&);
template std::unique_ptr<qd::zero::ModelElement::Builder>
ordalis::metamodel::createBuilderFor<ordalis::FailureModeContainer>(const qd::zero::Model&);
