#include "host/Wrappers.hpp"

namespace ordalis::ti {

void FaultContainerWrapper::defineMembers(zobl::ZOBClass* host) const {
    addProperty<&Impl::getIsEnabled, &Impl::setIsEnabled>(host, "isEnabled");
    addProperty<&Impl::getFaultedEntityID, &Impl::setFaultedEntityID>(host, "faultedEntityID");
    addProperty<&Impl::getFaultedEntityName, &Impl::setFaultedEntityName>(host, "faultedEntityName");
    addUuid<&Impl::getActiveFaultUUID, &Impl::setActiveFaultUUID>(host, "activeFaultUUID");
    addProperty<&Impl::getFaultContainerSet, &Impl::setFaultContainerSet>(host, "faultContainerSet");
    addCollection<&Impl::getFaults>(host, "faults");
    host->addMethod(std::make_unique<CreateIntoFaults>());
}

}  // namespace ordalis::ti
