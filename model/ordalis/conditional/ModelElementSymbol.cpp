#include "model/ordalis/conditional/ModelElementSymbol.hpp"

#include "metamodel/Factories.ipp"
#include "model/DescribedElement.ipp"

template class ordalis::detail::DescribedElement<ordalis::conditional::ModelElementSymbolDescription>;
template struct ordalis::metamodel::ElementCollections<ordalis::conditional::ModelElementSymbol>;
template struct ordalis::metamodel::Builders<ordalis::conditional::ModelElementSymbol>;
