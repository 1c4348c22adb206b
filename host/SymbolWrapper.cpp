#include "host/Wrappers.hpp"

namespace ordalis::conditional::ti {

void SymbolWrapper::defineMembers(zobl::ZOBClass* host) const {
    addProperty<&Impl::getName, &Impl::setName>(host, "name");
    addProperty<&Impl::getConditional, &Impl::setConditional>(host, "conditional");
}

}  // namespace ordalis::conditional::ti
