/*
 * Instantiates the element template and both factories for ExpressionSymbol. Unlike the abstract
 * Symbol, this class has elements of its own, so it gets a builder factory as well as a collection
 * factory.
 */
#include "model/ordalis/conditional/ExpressionSymbol.hpp"

#include "metamodel/Factories.ipp"
#include "model/DescribedElement.ipp"

template class ordalis::detail::DescribedElement<ordalis::conditional::ExpressionSymbolDescription>;
template std::unique_ptr<qd::zero::AbstractOwnedCollection>
ordalis::metamodel::createCollectionFor<ordalis::conditional::ExpressionSymbol>(const qd::zero::ModelElement&,
                                                                                const qd::zero::meta::Property&);
template std::unique_ptr<qd::zero::ModelElement::Builder>
ordalis::metamodel::createBuilderFor<ordalis::conditional::ExpressionSymbol>(const qd::zero::Model&);
