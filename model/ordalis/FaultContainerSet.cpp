#include "model/ordalis/FaultContainerSet.hpp"

#include "metamodel/Factories.ipp"
#include "model/DescribedElement.ipp"

template class ordalis::detail::DescribedElement<ordalis::FaultContainerSetDescription>;
template struct ordalis::metamodel::ElementCollections<ordalis::FaultContainerSet>;
template struct ordalis::metamodel::Builders<ordalis::FaultContainerSet>;
