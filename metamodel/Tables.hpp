#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <variant>

#include "metamodel/MetaPackageOrdalis_datamodel.hpp"

/// The metamodel as data. Each row names the member of the singleton that receives its handle.
namespace ordalis::metamodel {

using Meta = MetaPackageOrdalis_datamodel;
using PackageMember = qd::zero::meta::Package Meta::*;
using ClassMember = qd::zero::meta::Class Meta::*;
using PropertyMember = qd::zero::meta::Property Meta::*;
using EnumMember = qd::zero::meta::Enum Meta::*;
using LiteralMember = qd::zero::meta::EnumLiteral Meta::*;

/// How a property differs from a single value. All are ordered and qualification-unique, and unique unless said.
enum PropertyFlags : unsigned { kSingle = 0, kMany = 1, kComposite = 2, kTransient = 4, kNotUnique = 8 };

/// A property's index follows from its place: the rows of a class continue the indexes of its superclass.
struct PropertyRow {
    PropertyMember member;
    const char16_t* name;
    const char* uuid;
    std::variant<const char16_t*, ClassMember, EnumMember> type;  ///< A text names a primitive type.
    const char16_t* defaultText = nullptr;
    unsigned flags = kSingle;
    PropertyMember opposite = nullptr;
};

constexpr PropertyRow link(PropertyMember member, const char16_t* name, const char* uuid, ClassMember type,
                           unsigned flags, PropertyMember opposite = nullptr) {
    return {member, name, uuid, type, nullptr, flags, opposite};
}

struct ClassRow {
    ClassMember member;
    const char* name;
    const char* uuid;
    qd::zero::meta::CollectionFactory collectionFactory;
    qd::zero::meta::BuilderFactory builderFactory;  ///< Null for an abstract class.
    std::span<const PropertyRow> properties;
    ClassMember superclass = nullptr;  ///< Of the same package; null for `ModelElement`.
};

/// Whether each many-valued reference of `classes` names its opposite. The model needs it: an element that goes takes
/// itself out of the other end of each such reference.
constexpr bool manyReferencesHaveOpposites(std::span<const ClassRow> classes) {
    const auto lacksOpposite = [](const PropertyRow& row) {
        return std::holds_alternative<ClassMember>(row.type) && (row.flags & (kMany | kComposite)) == kMany &&
               row.opposite == nullptr;
    };
    return std::ranges::none_of(
        classes, [&](const ClassRow& row) { return std::ranges::any_of(row.properties, lacksOpposite); });
}

struct LiteralRow {
    LiteralMember member;
    const char16_t* name;
    std::int32_t value;
    const char* uuid;
};

struct EnumRow {
    EnumMember member;
    const char* name;
    const char* uuid;
    qd::zero::meta::CollectionFactory collectionFactory;
    void (*registerSerializers)(qd::zero::meta::PropertySerializerRegistry&, const qd::zero::meta::Enum&);
    std::span<const LiteralRow> literals;
};

struct PackageTable {
    PackageMember member;
    PackageMember parent;
    const char16_t* name;
    const char* qualifiedName;
    const char* nativeName;
    std::span<const ClassRow> classes;
    std::span<const EnumRow> enumerations;
};

extern const PackageTable kOrdalisPackage;
extern const PackageTable kConditionalPackage;

}  // namespace ordalis::metamodel
