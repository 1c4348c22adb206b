/*
 * Holds the parts of Symbol that need the complete Conditional type. Symbol.hpp can only declare
 * that class, because Conditional.hpp includes Symbol.hpp, so the accessors that return or take a
 * Conditional are defined here.
 */
#include "model/ordalis/conditional/Symbol.hpp"

#include "metamodel/Factories.ipp"
#include "model/DescribedElement.ipp"
#include "model/ordalis/conditional/Conditional.hpp"

// Belongs to the extern template declaration at the end of Symbol.hpp: sources that include that
// header rely on this instantiation.
template class ordalis::detail::DescribedElement<ordalis::conditional::SymbolDescription>;
template std::unique_ptr<qd::zero::AbstractOwnedCollection>
ordalis::metamodel::createCollectionFor<ordalis::conditional::Symbol>(const qd::zero::ModelElement&,
                                                                      const qd::zero::meta::Property&);

namespace ordalis::conditional {

Conditional Symbol::Impl::getConditional() const { return field<Own::conditional>().get(*this); }
void Symbol::Impl::setConditional(const Conditional& owner) { field<Own::conditional>().set(*this, owner); }
void Symbol::Impl::basicSetConditional(const Conditional& owner) { field<Own::conditional>().basicSet(*this, owner); }

}  // namespace ordalis::conditional
