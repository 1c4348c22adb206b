#include "model/ordalis/conditional/ModelElementSymbol.hpp"

#include "model/DescribedElement.ipp"

template class ordalis::detail::DescribedElement<ordalis::conditional::ModelElementSymbolDescription>;
