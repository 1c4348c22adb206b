#include "model/ordalis/FaultContainerSet.hpp"

#include "model/DescribedElement.ipp"

template class ordalis::detail::DescribedElement<ordalis::FaultContainerSetDescription>;
