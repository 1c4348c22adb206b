#include "model/ordalis/FaultContainer.hpp"

#include "metamodel/Factories.ipp"
#include "model/DescribedElement.ipp"
#include "model/ordalis/FaultContainerSet.hpp"

namespace ordalis {

template class detail::DescribedElement<FaultContainerDescription>;
template std::unique_ptr<qd::zero::AbstractOwnedCollection> metamodel::createCollectionFor<FaultContainer>(
    const qd::zero::ModelElement&, const qd::zero::meta::Property&);
template std::unique_ptr<qd::zero::ModelElement::Builder> metamodel::createBuilderFor<FaultContainer>(
    const qd::zero::Model&);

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
