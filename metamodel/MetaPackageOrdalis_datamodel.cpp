#include "metamodel/MetaPackageOrdalis_datamodel.hpp"

#include <algorithm>
#include <mutex>

#include "metamodel/Tables.hpp"

using namespace qd::zero;
using namespace ordalis::metamodel;
using gw::i18n::utf8_to_ustring;

namespace {

constexpr std::u16string_view kRootUuid = u"376eec2d-2ed0-3c3e-afa4-76d01a87ac8b";
constexpr const char16_t* kRootUri = u"https://schema.qd0.example/qd0/ordalis_datamodel/Q7113n";

std::string qualify(const char* scope, const char* separator, const char* name) {
    return std::string(scope) + separator + name;
}

PropertyIndex countProperties(const PackageTable& package, ClassMember member) {
    if (member == nullptr) return 0;
    const ClassRow& row = *std::ranges::find(package.classes, member, &ClassRow::member);
    return countProperties(package, row.superclass) + row.properties.size();
}

meta::Property instantiateProperty(const PropertyRow& row, PropertyIndex index) {
    const auto has = [&](PropertyFlags flag) { return (row.flags & flag) != 0; };
    auto property =
        Meta::createProperty(row.name, has(kMany) ? ValueFlags::MANY : ValueFlags::SINGLE, has(kComposite), row.uuid);
    property->setIsOrdered(true);
    property->setIsUnique(!has(kNotUnique));
    property->setIsTransient(has(kTransient));
    if (row.defaultText != nullptr) property->setDefaultValue(std::u16string(row.defaultText));
    Meta::setPropertyIndex(property, index);
    return property;
}

/// Creates the elements of a package, unlinked, since the packages refer to each other.
void instantiate(Meta& handles, const PackageTable& package, const meta::MetaRegistry& registry) {
    const std::scoped_lock lock(registry.mutex());
    const Model::Thawer thaw = registry.freezer().thaw();
    handles.*package.member =
        Meta::createPackage(package.name, kRootUri + (u'/' + utf8_to_ustring(package.qualifiedName)));
    for (const ClassRow& row : package.classes) {
        handles.*row.member =
            Meta::createClass(utf8_to_ustring(row.name), qualify(package.qualifiedName, ".", row.name),
                              row.builderFactory == nullptr, row.uuid);
        PropertyIndex index = countProperties(package, row.superclass);
        for (const PropertyRow& property : row.properties) {
            handles.*property.member = instantiateProperty(property, ++index);
        }
    }
    for (const EnumRow& row : package.enumerations) {
        handles.*row.member = Meta::createEnum(utf8_to_ustring(row.name), row.uuid);
        for (const LiteralRow& literal : row.literals) {
            handles.*literal.member = Meta::createEnumLiteral(literal.name, literal.value, literal.uuid);
        }
    }
}

/// Links the elements of a package and registers its types.
struct Weaver {
    const Meta& handles;
    const PackageTable& package;
    meta::MetaRegistry& registry;
    meta::PropertySerializerRegistry& serializers;

    void weave() const {
        (handles.*package.member)->setParentPackage(handles.*package.parent);
        for (const ClassRow& row : package.classes) weave(row);
        for (const EnumRow& row : package.enumerations) weave(row);
    }

    void weave(const ClassRow& row) const {
        const meta::Class& type = handles.*row.member;
        type->setOwningPackage(handles.*package.member);
        type->setSuperclass(row.superclass != nullptr ? handles.*row.superclass : ModelElement::metaClass());
        for (const PropertyRow& property : row.properties) weave(property, type);
        registry.registerType(type, row.collectionFactory, row.builderFactory);
        registerNames(type, row.name);
    }

    void weave(const PropertyRow& row, const meta::Class& owner) const {
        const meta::Property& property = handles.*row.member;
        property->setOwningType(owner);
        property->setType(std::visit([this](auto type) { return find(type); }, row.type));
        if (row.opposite != nullptr) property->setOpposite(handles.*row.opposite);
        property->setIsQualificationUnique(true);
    }

    void weave(const EnumRow& row) const {
        meta::PrimitiveType& integer = meta::StandardTypes::integerMeta;
        if (!integer) integer = meta::internal::getPrimitiveTypeFromMetaRegistry(u"Integer");

        const meta::Enum& type = handles.*row.member;
        type->setOwningPackage(handles.*package.member);
        type->setUnderlyingType(integer);
        for (const LiteralRow& literal : row.literals) (handles.*literal.member)->setParentEnum(type);
        registry.registerType(type, row.collectionFactory, nullptr);
        registerNames(type, row.name);
        row.registerSerializers(serializers, type);
    }

    void registerNames(const meta::Type& type, const char* name) const {
        registry.registerTypeNames(type, qualify(package.nativeName, "::", name),
                                   qualify(package.qualifiedName, ".", name), "");
    }

    meta::Type find(const char16_t* primitive) const { return registry.getType(primitive); }

    template <class H>
    meta::Type find(H Meta::*member) const {
        return handles.*member;
    }
};

/// Makes way for a metamodel that is built again, as when the library is loaded twice.
void removeRootPackage(const Model& model, const ModelElement& root) {
    auto transaction = model->beginTransaction(true);
    if (const auto package = elementCast<meta::Package>(root)) Meta::unregisterRootPackage(package->getUri());
    root->destroy();
    transaction.commit({});
}

}  // namespace

MetaPackageOrdalis_datamodel* MetaPackageOrdalis_datamodel::getInstance() {
    static auto* const instance = new MetaPackageOrdalis_datamodel;
    return instance;
}

void MetaPackageOrdalis_datamodel::initialize() {
    meta::MetaRegistry* registry = meta::MetaRegistry::getInstance();
    const std::scoped_lock lock(registry->mutex());
    const Model& model = registry->model();
    const Model::Thawer thaw = registry->freezer().thaw();
    meta::PropertySerializerRegistry* serializers = meta::PropertySerializerRegistry::getInstance();

    const boost::uuids::uuid rootUuid = parseUuid(kRootUuid);
    if (const ModelElement previous = model->findElement(rootUuid, FindElementBehavior::THIS_MODEL_ONLY)) {
        removeRootPackage(model, previous);
    }

    auto transaction = model->beginTransaction(true);
    m_rootPackage = meta::Package::create(model, rootUuid);
    m_rootPackage->setName(u"");
    m_rootPackage->setUri(kRootUri);
    instantiate_ordalis(registry);
    instantiate_ordalis_conditional(registry);
    weave_ordalis(registry, serializers);
    weave_ordalis_conditional(registry, serializers);
    transaction.commit({});
    registerRootPackage(m_rootPackage);
}

void MetaPackageOrdalis_datamodel::instantiate_ordalis(meta::MetaRegistry* registry) {
    instantiate(*this, kOrdalisPackage, *registry);
}

void MetaPackageOrdalis_datamodel::instantiate_ordalis_conditional(meta::MetaRegistry* registry) {
    instantiate(*this, kConditionalPackage, *registry);
}

void MetaPackageOrdalis_datamodel::weave_ordalis(meta::MetaRegistry* registry,
                                                 meta::PropertySerializerRegistry* serializers) {
    Weaver{*this, kOrdalisPackage, *registry, *serializers}.weave();
}

void MetaPackageOrdalis_datamodel::weave_ordalis_conditional(meta::MetaRegistry* registry,
                                                             meta::PropertySerializerRegistry* serializers) {
    Weaver{*this, kConditionalPackage, *registry, *serializers}.weave();
}
