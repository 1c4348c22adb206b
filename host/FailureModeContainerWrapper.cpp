#include "host/Wrappers.hpp"

namespace ordalis::ti {

void FailureModeContainerWrapper::defineMembers(zobl::ZOBClass* host) const {
    addUuid<&Impl::getFaultModelUUID, &Impl::setFaultModelUUID>(host, "faultModelUUID");
    addProperty<&Impl::getFaultModelName, &Impl::setFaultModelName>(host, "faultModelName");
    addCollection<&Impl::getFailureModes>(host, "failureModes");
    host->addMethod(std::make_unique<CreateIntoFailureModes>());
}

}  // namespace ordalis::ti
