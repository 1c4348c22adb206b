#include "model/ordalis/conditional/Conditional.hpp"

#include "metamodel/Factories.ipp"
#include "model/DescribedElement.ipp"

template class ordalis::detail::DescribedElement<ordalis::conditional::ConditionalDescription>;
template struct ordalis::metamodel::ElementCollections<ordalis::conditional::Conditional>;
template struct ordalis::metamodel::Builders<ordalis::conditional::Conditional>;
