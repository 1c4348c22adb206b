#include "model/ordalis/KDFault.hpp"

#include "metamodel/Factories.ipp"
#include "model/DescribedElement.ipp"

template class ordalis::detail::DescribedElement<ordalis::KDFaultDescription>;
template std::unique_ptr<qd::zero::AbstractOwnedCollection> ordalis::metamodel::createCollectionFor<ordalis::KDFault>(
    const qd::zero::ModelElement&, const qd::zero::meta::Property&);
template std::unique_ptr<qd::zero::ModelElement::Builder> ordalis::metamodel::createBuilderFor<ordalis::KDFault>(
    const qd::zero::Model&);
