/*
 * Builds the one registry of types and answers lookups by name and by URI. The first call of
 * getInstance() runs the constructor, which creates the built-in classes and primitive types while
 * the model is thawed and files them under their qualified names. The metaClass() functions at the
 * end read the classes stored there, so any of them may be the call that sets this off. Lookups
 * take the mutex and give an empty handle for a name that is unknown or whose element is dead.
 */
#include "platform/qd0/meta/MetaRegistry.hpp"

namespace qd::zero {

namespace meta {
namespace {

/// Storage without a destructor, so that exit handlers still find the types.
union StandardTypeStorage {
    // Makes the array the active member of the union, filled with empty handles.
    constexpr StandardTypeStorage() : types{} {}
    ~StandardTypeStorage() {}  // NOLINT(modernize-use-equals-default): a defaulted one would be deleted.

    PrimitiveType types[7];
};
// Initialised at compile time, so code that runs during static initialisation may already read the
// references below. It finds empty handles there until the registry exists.
constinit StandardTypeStorage standard;

template <class Map>
typename Map::mapped_type findLive(const Map& map, std::u16string_view key) {
    const auto entry = map.find(key);
    // An entry can outlast its element, so the handle is tested as well as the key.
    return entry != map.end() && entry->second ? entry->second : typename Map::mapped_type();
}

}  // namespace

constinit PrimitiveType& StandardTypes::stringMeta = standard.types[0];
constinit PrimitiveType& StandardTypes::uuidMeta = standard.types[1];
constinit PrimitiveType& StandardTypes::booleanMeta = standard.types[2];
constinit PrimitiveType& StandardTypes::realMeta = standard.types[3];
constinit PrimitiveType& StandardTypes::dateTimeMeta = standard.types[4];
constinit PrimitiveType& StandardTypes::qaArrayMeta = standard.types[5];
constinit PrimitiveType& StandardTypes::integerMeta = standard.types[6];

PrimitiveType internal::getPrimitiveTypeFromMetaRegistry(std::u16string_view name) {
    return elementCast<PrimitiveType>(MetaRegistry::getInstance()->getType(name));
}

MetaRegistry* MetaRegistry::getInstance() {
    // Never deleted, so destructors of static objects can still reach it at exit. Code run by the
    // constructor must not call this function, because re-entering the initialisation of a local
    // static is undefined.
    static auto* const instance = new MetaRegistry;
    return instance;
}

MetaRegistry::MetaRegistry() {
    // Must stay in scope for the whole constructor, since each call below changes the model.
    const Model::Thawer thaw = m_freezer.thaw();
    // Must come first. addClass() takes this very member as the superclass: it is still empty now,
    // which makes this class the root, and the later calls find it filled.
    m_classes.modelElement = addClass("qd.zero.ModelElement");
    m_classes.model = addClass("qd.zero.Model");
    m_classes.package = addClass("qd.zero.meta.Package");
    m_classes.metaClass = addClass("qd.zero.meta.Class");
    m_classes.property = addClass("qd.zero.meta.Property");
    m_classes.enumeration = addClass("qd.zero.meta.Enum");
    m_classes.enumLiteral = addClass("qd.zero.meta.EnumLiteral");
    m_classes.primitiveType = addClass("qd.zero.meta.PrimitiveType");
    StandardTypes::stringMeta = addPrimitiveType("String");
    StandardTypes::uuidMeta = addPrimitiveType("UUID");
    StandardTypes::booleanMeta = addPrimitiveType("Boolean");
    StandardTypes::realMeta = addPrimitiveType("Real");
    StandardTypes::dateTimeMeta = addPrimitiveType("DateTime");
    StandardTypes::qaArrayMeta = addPrimitiveType("QaArray");
    addPrimitiveType("Integer");
}

Class MetaRegistry::addClass(const std::string& qualifiedName) {
    // Keeps what follows the last dot: "qd.zero.meta.Enum" gives "Enum". Without a dot, rfind()
    // returns npos, adding 1 wraps to 0, and the whole name is kept.
    const std::u16string name = gw::i18n::utf8_to_ustring(qualifiedName.substr(qualifiedName.rfind('.') + 1));
    auto type = createElement<Class>(m_model, boost::uuids::nil_uuid(), name, true);
    type->setSuperclass(m_classes.modelElement);
    registerTypeNames(type, "", qualifiedName, "");
    return type;
}

PrimitiveType MetaRegistry::addPrimitiveType(const std::string& name) {
    auto type = createElement<PrimitiveType>(m_model, boost::uuids::nil_uuid(), gw::i18n::utf8_to_ustring(name));
    registerTypeNames(type, "", name, "");
    return type;
}

Type MetaRegistry::getType(std::u16string_view name) const {
    const std::scoped_lock lock(m_mutex);
    // The handle is returned by value and made while the lock is held, so a later change to the
    // map does not affect it.
    return findLive(m_types, name);
}

Package MetaRegistry::getRootPackage(std::u16string_view uri) const {
    const std::scoped_lock lock(m_mutex);
    return findLive(m_rootPackages, uri);
}

void MetaRegistry::registerType(const Type& type, CollectionFactory collectionFactory, BuilderFactory builderFactory) {
    requireElement(type);
    // Sets both factories or neither: if the second assignment throws, the uncommitted transaction
    // takes back the first.
    auto transaction = m_model->beginTransaction(false);
    type->basicAssign(type->m_collectionFactory, collectionFactory);
    type->basicAssign(type->m_builderFactory, builderFactory);
    transaction.commit({});
}

void MetaRegistry::registerTypeNames(const Type& type, const std::string& nativeName, const std::string& qualifiedName,
                                     const std::string& alias) {
    requireElement(type);
    auto transaction = m_model->beginTransaction(false);
    type->setQualifiedName(qualifiedName);
    for (const std::string* name : {&nativeName, &qualifiedName, &alias}) {
        // Up to three keys lead to the same type. Empty names are skipped, or all types without an
        // alias would compete for the empty key. The built-in types pass only a qualified name and
        // so get one entry.
        if (!name->empty()) setEntry(m_types, gw::i18n::utf8_to_ustring(*name), type);
    }
    transaction.commit({});
}

// These references stay valid until the process ends, because they point into the registry, which
// is never destroyed.
const Class& Package::metaClass() { return MetaRegistry::getInstance()->classes().package; }
const Class& Class::metaClass() { return MetaRegistry::getInstance()->classes().metaClass; }
const Class& Property::metaClass() { return MetaRegistry::getInstance()->classes().property; }
const Class& Enum::metaClass() { return MetaRegistry::getInstance()->classes().enumeration; }
const Class& EnumLiteral::metaClass() { return MetaRegistry::getInstance()->classes().enumLiteral; }
const Class& PrimitiveType::metaClass() { return MetaRegistry::getInstance()->classes().primitiveType; }

}  // namespace meta

const meta::Class& ModelElement::metaClass() { return meta::MetaRegistry::getInstance()->classes().modelElement; }
const meta::Class& Model::metaClass() { return meta::MetaRegistry::getInstance()->classes().model; }

}  // namespace qd::zero
