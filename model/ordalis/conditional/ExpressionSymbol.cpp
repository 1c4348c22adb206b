#include "model/ordalis/conditional/ExpressionSymbol.hpp"

#include "metamodel/Factories.ipp"
#include "model/DescribedElement.ipp"

template class ordalis::detail::DescribedElement<ordalis::conditional::ExpressionSymbolDescription>;
template struct ordalis::metamodel::ElementCollections<ordalis::conditional::ExpressionSymbol>;
template struct ordalis::metamodel::Builders<ordalis::conditional::ExpressionSymbol>;
