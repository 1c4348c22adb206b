#include "model/ordalis/FaultContainer.hpp"

#include "metamodel/Factories.ipp"
#include "model/DescribedElement.ipp"
#include "model/ordalis/FaultContainerSet.hpp"

namespace ordalis {

template class detail::DescribedElement<FaultContainerDescription>;
template struct metamodel::ElementCollections<FaultContainer>;
template struct metamodel::Builders<FaultContainer>;

FaultContainerSet FaultContainer::Impl::getFaultContainerSet() const {
    return field<Own::faultContainerSet>().get(*this);
}
void FaultContainer::Impl::setFaultContainerSet(const FaultContainerSet& owner) {
    field<Own::faultContainerSet>().set(*this, owner);
}
void FaultContainer::Impl::basicSetFaultContainerSet(const FaultContainerSet& owner) {
    field<Own::faultContainerSet>().basicSet(*this, owner);
}

}  // namespace ordalis
