#include "model/ordalis/Trigger.hpp"

#include "metamodel/Factories.ipp"
#include "model/DescribedElement.ipp"

template class ordalis::detail::DescribedElement<ordalis::TriggerDescription>;
template std::unique_ptr<qd::zero::AbstractOwnedCollection> ordalis::metamodel::createCollectionFor<ordalis::Trigger>(
    const qd::zero::ModelElement&, const qd::zero::meta::Property&);
template std::unique_ptr<qd::zero::ModelElement::Builder> ordalis::metamodel::createBuilderFor<ordalis::Trigger>(
    const qd::zero::Model&);
