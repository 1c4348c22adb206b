#include "model/ordalis/Trigger.hpp"

#include "model/DescribedElement.ipp"

template class ordalis::detail::DescribedElement<ordalis::TriggerDescription>;
