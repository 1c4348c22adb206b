/*
 * Creates the elements of a metamodel and files its root packages in the registry. The create
 * functions share one helper, which settles the UUID and places the element in the registry's
 * model. What the constructor of an element does not take, such as a URI or a qualified name, is
 * set straight afterwards. A root package therefore has its URI before registerRootPackage() reads
 * it as the key.
 */
#include "platform/qd0/meta/AbstractMetaPackage.hpp"

namespace qd::zero::meta {
namespace {

template <Handle H, class... Arguments>
H create(const std::string& uuid, const Arguments&... arguments) {
    // The nil UUID asks for a fresh one. Other text is parsed before anything is created, so bad
    // text leaves no element behind.
    const auto id = uuid.empty() ? boost::uuids::nil_uuid() : parseUuid(gw::i18n::utf8_to_ustring(uuid));
    return createElement<H>(MetaRegistry::getInstance()->model(), id, arguments...);
}

}  // namespace

Package AbstractMetaPackage::createPackage(const std::u16string& name, const std::u16string& uri) {
    auto package = create<Package>("", name);
    package->setUri(uri);
    return package;
}

Class AbstractMetaPackage::createClass(const std::u16string& name, const std::string& qualifiedName, bool abstract,
                                       const std::string& uuid) {
    auto type = create<Class>(uuid, name, abstract);
    type->setQualifiedName(qualifiedName);
    return type;
}

Property AbstractMetaPackage::createProperty(const std::u16string& name, ValueFlags values, bool composite,
                                             const std::string& uuid) {
    return create<Property>(uuid, name, values, composite);
}

Enum AbstractMetaPackage::createEnum(const std::u16string& name, const std::string& uuid) {
    return create<Enum>(uuid, name);
}

EnumLiteral AbstractMetaPackage::createEnumLiteral(const std::u16string& name, std::int32_t value,
                                                   const std::string& uuid) {
    return create<EnumLiteral>(uuid, name, value);
}

void AbstractMetaPackage::setPropertyIndex(const Property& property, PropertyIndex index) {
    requireElement(property);
    property->setIndex(index);
}

void AbstractMetaPackage::registerRootPackage(const Package& package) {
    requireElement(package);
    MetaRegistry* registry = MetaRegistry::getInstance();
    // The key is the URI at this moment. Unregistering needs the same text, even if the package
    // has been given another URI since.
    registry->setEntry(registry->m_rootPackages, package->getUri(), package);
}

void AbstractMetaPackage::unregisterRootPackage(const std::u16string& uri) {
    MetaRegistry* registry = MetaRegistry::getInstance();
    // Passes an empty handle in place of a package; getRootPackage() answers such an entry like a
    // missing key.
    registry->setEntry(registry->m_rootPackages, uri, {});
}

}  // namespace qd::zero::meta
