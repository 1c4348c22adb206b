#include "model/ordalis/KDFault.hpp"

#include "model/DescribedElement.ipp"

template class ordalis::detail::DescribedElement<ordalis::KDFaultDescription>;
