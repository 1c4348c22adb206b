#include "model/ordalis/FailureModeContainer.hpp"

#include "metamodel/Factories.ipp"
#include "model/DescribedElement.ipp"

template class ordalis::detail::DescribedElement<ordalis::FailureModeContainerDescription>;
template struct ordalis::metamodel::ElementCollections<ordalis::FailureModeContainer>;
template struct ordalis::metamodel::Builders<ordalis::FailureModeContainer>;
