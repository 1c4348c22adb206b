#include "platform/qd0_ti/EmptyParentPackage.hpp"

#include "platform/zobl/Errors.hpp"

namespace qd::zero::ti {

using zobl::ZOBPackage;

EmptyParentPackage::EmptyParentPackage(const std::string& qualifiedName) {
    const auto dot = qualifiedName.rfind('.');
    m_name = qualifiedName.substr(dot + 1);
    if (dot != std::string::npos) m_parentName = qualifiedName.substr(0, dot);
}

void EmptyParentPackage::registerPackage(std::unique_ptr<EmptyParentPackage> package) {
    if (package->m_parentName.empty()) return ZOBPackage::addPackage(std::move(package));
    const zobl::ZOBInterned parentName = zobl::internal::makeInterned(package->m_parentName);
    if (ZOBPackage::getPackage(parentName) == nullptr) {
        registerPackage(std::make_unique<EmptyParentPackage>(package->m_parentName));
    }
    ZOBPackage* parent = ZOBPackage::getPackage(parentName);
    if (parent == nullptr) zobl::raiseError("UnknownName", {package->m_parentName});
    parent->addSubPackage(std::move(package));
}

}  // namespace qd::zero::ti
