#include "model/ordalis/Trigger.hpp"

#include "metamodel/Factories.ipp"
#include "model/DescribedElement.ipp"

template class ordalis::detail::DescribedElement<ordalis::TriggerDescription>;
template struct ordalis::metamodel::ElementCollections<ordalis::Trigger>;
template struct ordalis::metamodel::Builders<ordalis::Trigger>;
