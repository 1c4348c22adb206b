#include "host/Wrappers.hpp"

namespace ordalis::ti {

void FaultWrapper::defineMembers(zobl::ZOBClass* host) const {
    addProperty<&Impl::getFaultName, &Impl::setFaultName>(host, "faultName");
    addProperty<&Impl::getFaultDescription, &Impl::setFaultDescription>(host, "faultDescription");
    addProperty<&Impl::getIsDependent, &Impl::setIsDependent>(host, "isDependent");
    addProperty<&Impl::getProbability, &Impl::setProbability>(host, "probability");
    addProperty<&Impl::getDependencyLogic, &Impl::setDependencyLogic>(host, "dependencyLogic");
    addProperty<&Impl::getTriggerOn, &Impl::setTriggerOn>(host, "triggerOn");
    addProperty<&Impl::getDomain, &Impl::setDomain>(host, "domain");
    addUuid<&Impl::getResyncUUID, &Impl::setResyncUUID>(host, "resyncUUID");
    addDateTime<&Meta::m_Fault_lastUpdated>(host, "lastUpdated");
    addProperty<&Impl::getFailureMode, &Impl::setFailureMode>(host, "failureMode");
    addProperty<&Impl::getFaultContainer, &Impl::setFaultContainer>(host, "faultContainer");
    host->addMethod(std::make_unique<CreateIntoTriggerOn>());
}

}  // namespace ordalis::ti
