#include "model/ordalis/VLFault.hpp"

#include "metamodel/Factories.ipp"
#include "model/DescribedElement.ipp"

template class ordalis::detail::DescribedElement<ordalis::VLFaultDescription>;
template struct ordalis::metamodel::ElementCollections<ordalis::VLFault>;
template struct ordalis::metamodel::Builders<ordalis::VLFault>;
