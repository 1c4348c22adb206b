/*
 * Lists the host members of its class: two writable properties, a collection that can only be
 * read, and a method that creates into that collection.
 */
#include "host/Wrappers.hpp"

namespace ordalis::conditional::ti {

void ConditionalWrapper::defineMembers(zobl::ZOBClass* host) const {
    addProperty<&Impl::getName, &Impl::setName>(host, "name");
    addProperty<&Impl::getCondition, &Impl::setCondition>(host, "condition");
    addCollection<&Impl::getSymbols>(host, "symbols");
    host->addMethod(std::make_unique<CreateIntoSymbols>());
}

}  // namespace ordalis::conditional::ti
