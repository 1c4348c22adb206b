/*
 * Instantiates the element template, the collection factory and the builder factory for VLFault,
 * with the .ipp headers included for the template bodies, so that other sources can link to them.
 */
#include "model/ordalis/VLFault.hpp"

#include "metamodel/Factories.ipp"
#include "model/DescribedElement.ipp"

template class ordalis::detail::DescribedElement<ordalis::VLFaultDescription>;
template std::unique_ptr<qd::zero::AbstractOwnedCollection> ordalis::metamodel::createCollectionFor<ordalis::VLFault>(
    const qd::zero::ModelElement&, const qd::zero::meta::Property&);
template std::unique_ptr<qd::zero::ModelElement::Builder> ordalis::metamodel::createBuilderFor<ordalis::VLFault>(
    const qd::zero::Model&);
