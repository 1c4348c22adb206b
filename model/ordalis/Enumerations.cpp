#include "model/ordalis/Enumerations.hpp"

#include "metamodel/Factories.ipp"

template struct ordalis::metamodel::EnumFactories<ordalis::DomainType>;
template struct ordalis::metamodel::EnumFactories<ordalis::RelOp>;
template struct ordalis::metamodel::EnumFactories<ordalis::TriggerType>;
