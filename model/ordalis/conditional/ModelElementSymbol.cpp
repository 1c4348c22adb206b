/*
 * Instantiates the element template, the collection factory and the builder factory for
 * ModelElementSymbol. Another concrete kind of symbol needs the same three, with its own
 * description and class as arguments.
 */
#include "model/ordalis/conditional/ModelElementSymbol.hpp"

#include "metamodel/Factories.ipp"
#include "model/DescribedElement.ipp"

template class ordalis::detail::DescribedElement<ordalis::conditional::ModelElementSymbolDescription>;
template std::unique_ptr<qd::zero::AbstractOwnedCollection>
ordalis::metamodel::createCollectionFor<ordalis::conditional::ModelElementSymbol>(const qd::zero::ModelElement&,
                                                                                  const qd::zero::meta::Property&);
template std::unique_ptr<qd::zero::ModelElement::Builder>
ordalis::metamodel::createBuilderFor<ordalis::conditional::ModelElementSymbol>(const qd::zero::Model&);
