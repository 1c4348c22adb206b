#include "model/ordalis/TVFault.hpp"

#include "metamodel/Factories.ipp"
#include "model/DescribedElement.ipp"

template class ordalis::detail::DescribedElement<ordalis::TVFaultDescription>;
template struct ordalis::metamodel::ElementCollections<ordalis::TVFault>;
template struct ordalis::metamodel::Builders<ordalis::TVFault>;
