#include "model/ordalis/conditional/Conditional.hpp"

#include "model/DescribedElement.ipp"

template class ordalis::detail::DescribedElement<ordalis::conditional::ConditionalDescription>;
