#include "host/Wrappers.hpp"

namespace ordalis::ti {

void FailureModeWrapper::defineMembers(zobl::ZOBClass* host) const {
    addProperty<&Impl::getFaultSubsystemName, &Impl::setFaultSubsystemName>(host, "faultSubsystemName");
    addProperty<&Impl::getID, &Impl::setID>(host, "ID");
    addUuid<&Impl::getResyncUUID, &Impl::setResyncUUID>(host, "resyncUUID");
    addProperty<&Impl::getModeContainer, &Impl::setModeContainer>(host, "modeContainer");
    addCollection<&Impl::getAssociatedFaults>(host, "associatedFaults");
}

}  // namespace ordalis::ti
