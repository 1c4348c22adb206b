#include "host/Wrappers.hpp"

namespace ordalis::ti {

void TriggerWrapper::defineMembers(zobl::ZOBClass* host) const {
    addProperty<&Impl::getType, &Impl::setType>(host, "type");
    addProperty<&Impl::getSignal, &Impl::setSignal>(host, "signal");
    addProperty<&Impl::getValue, &Impl::setValue>(host, "value");
    addProperty<&Impl::getRelOp, &Impl::setRelOp>(host, "relOp");
}

}  // namespace ordalis::ti
