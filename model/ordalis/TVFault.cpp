#include "model/ordalis/TVFault.hpp"

#include "metamodel/Factories.ipp"
#include "model/DescribedElement.ipp"

template class ordalis::detail::DescribedElement<ordalis::TVFaultDescription>;
template std::unique_ptr<qd::zero::AbstractOwnedCollection> ordalis::metamodel::createCollectionFor<ordalis::TVFault>(
    const qd::zero::ModelElement&, const qd::zero::meta::Property&);
template std::unique_ptr<qd::zero::ModelElement::Builder> ordalis::metamodel::createBuilderFor<ordalis::TVFault>(
    const qd::zero::Model&);
