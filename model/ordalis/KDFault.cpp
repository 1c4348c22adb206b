#include "model/ordalis/KDFault.hpp"

#include "metamodel/Factories.ipp"
#include "model/DescribedElement.ipp"

template class ordalis::detail::DescribedElement<ordalis::KDFaultDescription>;
template struct ordalis::metamodel::ElementCollections<ordalis::KDFault>;
template struct ordalis::metamodel::Builders<ordalis::KDFault>;
