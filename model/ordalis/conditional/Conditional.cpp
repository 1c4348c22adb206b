/*
 * Emits the code of the conditional's element template and of its collection and builder
 * factories. The .ipp headers must come before these lines, since an explicit instantiation needs
 * the template bodies.
 */
#include "model/ordalis/conditional/Conditional.hpp"

#include "metamodel/Factories.ipp"
#include "model/DescribedElement.ipp"

template class ordalis::detail::DescribedElement<ordalis::conditional::ConditionalDescription>;
template std::unique_ptr<qd::zero::AbstractOwnedCollection>
ordalis::metamodel::createCollectionFor<ordalis::conditional::Conditional>(const qd::zero::ModelElement&,
                                                                           const qd::zero::meta::Property&);
template std::unique_ptr<qd::zero::ModelElement::Builder>
ordalis::metamodel::createBuilderFor<ordalis::conditional::Conditional>(const qd::zero::Model&);
