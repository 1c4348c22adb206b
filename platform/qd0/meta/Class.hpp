#pragma once

#include <string_view>

#include "platform/qd0/meta/Property.hpp"

namespace qd::zero::meta {

/// A class of elements, with at most one superclass.
class Class::Impl final : public Type::Impl {
public:
    Impl(const Model& model, const boost::uuids::uuid& id, std::u16string name, bool abstract)
        : Type::Impl(model, id, std::move(name)), m_abstract(abstract) {}

    const Class& getMetaClass() const override { return Class::metaClass(); }

    bool isAbstract() const noexcept { return m_abstract; }

    const Class& getSuperclass() const noexcept { return m_superclass; }
    void setSuperclass(const Class& superclass) { change(m_superclass, superclass); }

    bool isClass() const noexcept override { return true; }
    bool conformsTo(const Type& expected) const noexcept override;

    /// The own or inherited property of this name, or an empty handle.
    Property findProperty(std::u16string_view name) const;
    bool hasProperty(const Property& property) const;

    /// Raises `PropertyNotSettable` for a property of this class, and `UnknownProperty` for any other.
    [[noreturn]] void refuse(const Property& property) const;

    /// Raises `CannotAddIncompatibleTypes`: an element of this class has been offered as an `expected`, which may be
    /// empty.
    [[noreturn]] void refuseAs(const Type& expected) const;

private:
    Class m_superclass;
    bool m_abstract;
};

}  // namespace qd::zero::meta
