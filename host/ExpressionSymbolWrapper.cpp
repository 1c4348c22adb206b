#include "host/Wrappers.hpp"

namespace ordalis::conditional::ti {

void ExpressionSymbolWrapper::defineMembers(zobl::ZOBClass* host) const {
    addProperty<&Impl::getExpression, &Impl::setExpression>(host, "expression");
}

}  // namespace ordalis::conditional::ti
