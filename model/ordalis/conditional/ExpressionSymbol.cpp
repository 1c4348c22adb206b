#include "model/ordalis/conditional/ExpressionSymbol.hpp"

#include "model/DescribedElement.ipp"

template class ordalis::detail::DescribedElement<ordalis::conditional::ExpressionSymbolDescription>;
