#pragma once

#include <memory>
#include <string>

#include "platform/gw/Utf.hpp"
#include "platform/qd0/meta/Package.hpp"

namespace qd::zero::meta {

using CollectionFactory = std::unique_ptr<AbstractOwnedCollection> (*)(const ModelElement& owner, const Property&);
using BuilderFactory = std::unique_ptr<ModelElement::Builder> (*)(const Model&);

/// A class, an enumeration or a primitive type.
class Type::Impl : public NamedElement::Impl {
public:
    using NamedElement::Impl::Impl;

    /// The dotted name, in UTF-16 and in the 8 bits that the host takes.
    std::u16string getQualifiedName() const { return gw::i18n::utf8_to_ustring(m_qualifiedName); }
    const std::string& getQualifiedName8() const noexcept { return m_qualifiedName; }
    void setQualifiedName(const std::string& name) { change(m_qualifiedName, name); }

    Package getOwningPackage() const noexcept { return Package(container()); }
    void setOwningPackage(const Package& package) { join(package); }

    virtual bool isClass() const noexcept { return false; }

    /// True when values of this type may stand where `expected` is expected.
    virtual bool conformsTo(const Type& expected) const noexcept { return expected.get() == this; }

    /// A new collection of this type for `owner`'s `property`; null if the type has no factory. Raises
    /// `UnknownProperty` for an empty property.
    std::unique_ptr<AbstractOwnedCollection> createCollection(const ModelElement& owner,
                                                              const Property& property) const;

    /// A new builder on `model`; null if the type has no factory, as an abstract class has none.
    std::unique_ptr<ModelElement::Builder> instantiateBuilder(const Model& model) const;

private:
    friend class MetaRegistry;

    std::string m_qualifiedName;
    CollectionFactory m_collectionFactory = nullptr;
    BuilderFactory m_builderFactory = nullptr;
};

class PrimitiveType::Impl final : public Type::Impl {
public:
    using Type::Impl::Impl;

    const Class& getMetaClass() const override { return PrimitiveType::metaClass(); }
};

}  // namespace qd::zero::meta
