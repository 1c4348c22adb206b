#pragma once

#include <cstdint>
#include <string>

#include "platform/qd0/meta/MetaRegistry.hpp"

namespace qd::zero::meta {

/// The tools with which a metamodel builds itself in the registry's model, under its mutex and a thaw.
///
/// A UUID is given as its hyphenated text, or empty for a fresh one. Other text raises `InvalidValue`, and so does
/// an empty handle.
class AbstractMetaPackage {
public:
    static Package createPackage(const std::u16string& name, const std::u16string& uri);
    static Class createClass(const std::u16string& name, const std::string& qualifiedName, bool abstract,
                             const std::string& uuid);
    static Property createProperty(const std::u16string& name, ValueFlags values, bool composite,
                                   const std::string& uuid);
    static Enum createEnum(const std::u16string& name, const std::string& uuid);
    static EnumLiteral createEnumLiteral(const std::u16string& name, std::int32_t value, const std::string& uuid);

    static void setPropertyIndex(const Property& property, PropertyIndex index);

    /// A root package is filed under its URI.
    static void registerRootPackage(const Package& package);
    static void unregisterRootPackage(const std::u16string& uri);
};

}  // namespace qd::zero::meta
