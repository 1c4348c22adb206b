#include "model/ordalis/Fault.hpp"

#include "metamodel/Factories.ipp"
#include "model/DescribedElement.ipp"
#include "model/ordalis/FailureMode.hpp"
#include "model/ordalis/FaultContainer.hpp"

namespace ordalis {

template class detail::DescribedElement<FaultDescription>;
template std::unique_ptr<qd::zero::AbstractOwnedCollection> metamodel::createCollectionFor<Fault>(
    const qd::zero::ModelElement&, const qd::zero::meta::Property&);

FailureMode Fault::Impl::getFailureMode() const { return field<Own::failureMode>().get(*this); }
void Fault::Impl::setFailureMode(const FailureMode& mode) { field<Own::failureMode>().set(*this, mode); }
void Fault::Impl::basicSetFailureMode(const FailureMode& mode) { field<Own::failureMode>().basicSet(*this, mode); }

FaultContainer Fault::Impl::getFaultContainer() const { return field<Own::faultContainer>().get(*this); }
void Fault::Impl::setFaultContainer(const FaultContainer& owner) { field<Own::faultContainer>().set(*this, owner); }
void Fault::Impl::basicSetFaultContainer(const FaultContainer& owner) {
    field<Own::faultContainer>().basicSet(*this, owner);
}

void Fault::Impl::BuilderImpl::doSetFailureMode(const FailureMode& mode) { slot<Own::failureMode>().store(mode); }

}  // namespace ordalis
