#include "host/Wrappers.hpp"

namespace ordalis::conditional::ti {

void ModelElementSymbolWrapper::defineMembers(zobl::ZOBClass* host) const {
    addProperty<&Impl::getModelElementID, &Impl::setModelElementID>(host, "modelElementID");
    addProperty<&Impl::getModelElementName, &Impl::setModelElementName>(host, "modelElementName");
}

}  // namespace ordalis::conditional::ti
