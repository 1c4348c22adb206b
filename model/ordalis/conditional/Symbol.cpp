#include "model/ordalis/conditional/Symbol.hpp"

#include "model/DescribedElement.ipp"
#include "model/ordalis/conditional/Conditional.hpp"

template class ordalis::detail::DescribedElement<ordalis::conditional::SymbolDescription>;

namespace ordalis::conditional {

Conditional Symbol::Impl::getConditional() const { return field<Own::Container>().get(*this); }
void Symbol::Impl::setConditional(const Conditional& owner) { field<Own::Container>().set(*this, owner); }
void Symbol::Impl::basicSetConditional(const Conditional& owner) { field<Own::Container>().basicSet(*this, owner); }

}  // namespace ordalis::conditional
