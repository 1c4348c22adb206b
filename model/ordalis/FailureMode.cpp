/*
 * Instantiates the element base and the factories for failure modes, and defines the container
 * accessors that the header can only declare.
 */
#include "model/ordalis/FailureMode.hpp"

#include "metamodel/Factories.ipp"
#include "model/DescribedElement.ipp"
#include "model/ordalis/FailureModeContainer.hpp"

namespace ordalis {

template class detail::DescribedElement<FailureModeDescription>;
template std::unique_ptr<qd::zero::AbstractOwnedCollection> metamodel::createCollectionFor<FailureMode>(
    const qd::zero::ModelElement&, const qd::zero::meta::Property&);
template std::unique_ptr<qd::zero::ModelElement::Builder> metamodel::createBuilderFor<FailureMode>(
    const qd::zero::Model&);

// These accessors pass FailureModeContainer by value or convert it, which needs the complete
// class; the header has only a forward declaration.
FailureModeContainer FailureMode::Impl::getModeContainer() const { return field<Own::modeContainer>().get(*this); }
void FailureMode::Impl::setModeContainer(const FailureModeContainer& owner) {
    field<Own::modeContainer>().set(*this, owner);
}
void FailureMode::Impl::basicSetModeContainer(const FailureModeContainer& owner) {
    field<Own::modeContainer>().basicSet(*this, owner);
}

}  // namespace ordalis
