#include "platform/zobl/Class.hpp"

#include <algorithm>

#include "platform/zobl/Errors.hpp"
#include "platform/zobl/Object.hpp"
#include "platform/zobl/Package.hpp"

namespace zobl {

ZOBClass* ZOBClass::getClass(const ZOBInterned& qualifiedName, const void* /*functionHandle*/) {
    const std::string_view name = qualifiedName.c_str();
    const auto dot = name.rfind('.');
    ZOBPackage* package = ZOBPackage::getPackage(internal::makeInterned(name.substr(0, dot == name.npos ? 0 : dot)));
    if (package == nullptr) return nullptr;
    const std::vector<ZOBClass*>& classes = package->getClasses();
    const auto entry = std::ranges::find(classes, qualifiedName, &ZOBClass::m_qualifiedName);
    ZOBClass* found = entry == classes.end() ? nullptr : *entry;
    if (found != nullptr && !found->m_defined) found->define();
    return found;
}

ZOBClass& ZOBClass::requireClass(const ZOBInterned& qualifiedName) {
    ZOBClass* found = getClass(qualifiedName);
    if (found == nullptr) raiseError("UnknownName", {qualifiedName.c_str()});
    return *found;
}

void ZOBClass::define() {
    static constexpr ZOBClient kClient;
    m_members = {};  // An earlier attempt may have failed half way.
    m_info->defineClass(this, &kClient);
    m_defined = true;
}

void ZOBClass::addSuperclasses(const std::vector<ZOBInterned>& names, int, int, int) {
    m_members.superclass = &requireClass(names.at(0));
}

ZOBIterator ZOBClass::getMethods(const ZOBInterned& name) const {
    std::vector<HostAllocated*> methods;
    for (const auto& method : m_members.methods) {
        if (name == ZOBInterned() || name == internal::makeInterned(method->getName())) methods.push_back(method.get());
    }
    return ZOBIterator(std::move(methods));
}

template <class Member>
Member& ZOBClass::require(std::vector<std::unique_ptr<Member>> Members::*list, std::string_view name) const {
    for (const ZOBClass* owner = this; owner != nullptr; owner = owner->m_members.superclass) {
        for (const auto& member : owner->m_members.*list) {
            if (name == member->getName() && name != owner->getName()) return *member;
        }
    }
    raiseError("UnknownMember", {m_qualifiedName.c_str(), name});
}

const ZOBPropInfo& ZOBClass::requireProperty(std::string_view name) const {
    return require(&Members::properties, name);
}

ZOBMethodInfo& ZOBClass::requireMethod(std::string_view name) const { return require(&Members::methods, name); }

ZOBEnumInfo& ZOBClass::requireLiteral(std::string_view name) const { return require(&Members::literals, name); }

bool ZOBClass::isA(const ZOBInterned& qualifiedName) const noexcept {
    return m_qualifiedName == qualifiedName ||
           (m_members.superclass != nullptr && m_members.superclass->isA(qualifiedName));
}

void ZOBClass::callSuperclassConstructors(const ZOBInterfacePtr& object, std::size_t count,
                                          const ZOBSuperclassCall* calls, int /*options*/) const {
    for (const ZOBSuperclassCall& call : std::span(calls, count)) {
        if (!object || !object->getClass().isA(call.className) || call.constructor == nullptr) {
            raiseError("UnknownMember", {m_qualifiedName.c_str(), call.className.c_str()});
        }
        int produced = 0;
        call.constructor->invoke(static_cast<std::size_t>(call.outputCount), &produced, call.outputs, call.inputCount,
                                 call.inputs);
    }
}

}  // namespace zobl
