#include "model/ordalis/VLFault.hpp"

#include "model/DescribedElement.ipp"

template class ordalis::detail::DescribedElement<ordalis::VLFaultDescription>;
