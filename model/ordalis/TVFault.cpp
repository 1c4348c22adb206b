#include "model/ordalis/TVFault.hpp"

#include "model/DescribedElement.ipp"

template class ordalis::detail::DescribedElement<ordalis::TVFaultDescription>;
