#include "model/ordalis/FailureModeContainer.hpp"

#include "model/DescribedElement.ipp"

template class ordalis::detail::DescribedElement<ordalis::FailureModeContainerDescription>;
