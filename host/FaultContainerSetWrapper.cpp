#include "host/Wrappers.hpp"

namespace ordalis::ti {

void FaultContainerSetWrapper::defineMembers(zobl::ZOBClass* host) const {
    addUuid<&Impl::getModelUUID, &Impl::setModelUUID>(host, "modelUUID");
    addProperty<&Impl::getModelName, &Impl::setModelName>(host, "modelName");
    addProperty<&Impl::getIsEnabled, &Impl::setIsEnabled>(host, "isEnabled");
    addDateTime<&Meta::m_FaultContainerSet_lastUpdatedAt>(host, "lastUpdatedAt");
    addCollection<&Impl::getFaultContainers>(host, "faultContainers");
    addCollection<&Impl::getConditionals>(host, "conditionals");
    host->addMethod(std::make_unique<CreateIntoFaultContainers>());
    host->addMethod(std::make_unique<CreateIntoConditionals>());
}

}  // namespace ordalis::ti
