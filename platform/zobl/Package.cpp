#include "platform/zobl/Package.hpp"

#include <map>

namespace zobl {
namespace {

std::map<ZOBInterned, std::unique_ptr<ZOBPackage>>& packages() {
    static auto& byName = *new std::map<ZOBInterned, std::unique_ptr<ZOBPackage>>;
    return byName;
}

}  // namespace

ZOBPackage& ZOBPackage::root() {
    static auto& package = *new ZOBPackage("");
    return package;
}

ZOBPackage* ZOBPackage::getPackage(const ZOBInterned& qualifiedName) {
    if (qualifiedName == ZOBInterned()) return &root();
    const auto entry = packages().find(qualifiedName);
    return entry == packages().end() ? nullptr : entry->second.get();
}

void ZOBPackage::addSubPackage(std::unique_ptr<ZOBPackageInfo> info) {
    const std::string qualifiedName = m_prefix + info->getName();
    std::unique_ptr<ZOBPackage>& package = packages()[internal::makeInterned(qualifiedName)];
    if (!package) package.reset(new ZOBPackage(qualifiedName + '.'));
    package->m_info = std::move(info);
    package->m_initialized = false;
}

void ZOBPackage::addClass(std::unique_ptr<ZOBClassInfo> info, int /*ownership*/) {
    const ZOBInterned name = internal::makeInterned(m_prefix + info->getName());
    m_everyClassEver.push_back(std::make_unique<ZOBClass>(name, std::move(info)));
    m_classes.push_back(m_everyClassEver.back().get());
}

const std::vector<ZOBClass*>& ZOBPackage::getClasses() {
    if (m_initialized || !m_info) return m_classes;
    m_classes.clear();
    m_initialized = true;  // Already: the description may ask for the classes that it has added.
    try {
        m_info->initializePackage(this);
    } catch (...) {
        m_initialized = false;
        throw;
    }
    return m_classes;
}

}  // namespace zobl
