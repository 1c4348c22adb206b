#pragma once

#include <string>

#include <boost/optional.hpp>

#include "platform/qd0/meta/Type.hpp"

namespace qd::zero {

enum class ValueFlags { SINGLE = 1, MANY = 2 };

namespace meta {

/// Something that has one value, or many, of a type.
class TypedElement::Impl : public NamedElement::Impl {
public:
    Impl(const Model& model, const boost::uuids::uuid& id, std::u16string name, ValueFlags values)
        : NamedElement::Impl(model, id, std::move(name)), m_values(values) {}

    const Type& getType() const noexcept { return m_type; }
    void setType(const Type& type) { change(m_type, type); }

    bool isMany() const noexcept { return m_values == ValueFlags::MANY; }

    bool isOrdered() const noexcept { return m_ordered; }
    void setIsOrdered(bool ordered) { change(m_ordered, ordered); }

    void basicDisassociateAll() override { basicAssign(m_type, {}); }

private:
    Type m_type;
    ValueFlags m_values;
    bool m_ordered = false;
};

/// A property of a class. Every flag is false until it is set.
class Property::Impl final : public TypedElement::Impl {
public:
    Impl(const Model& model, const boost::uuids::uuid& id, std::u16string name, ValueFlags values, bool composite)
        : TypedElement::Impl(model, id, std::move(name), values), m_composite(composite) {}

    const Class& getMetaClass() const override { return Property::metaClass(); }

    Class getOwningType() const noexcept { return Class(container()); }
    void setOwningType(const Class& owner) { join(owner); }

    PropertyIndex getIndex() const noexcept { return m_index; }
    void setIndex(PropertyIndex index) { change(m_index, index); }

    /// The other end of a two-way link, or an empty handle.
    const Property& getOpposite() const noexcept { return m_opposite; }
    void setOpposite(const Property& opposite) { change(m_opposite, opposite); }

    /// A composite property contains its elements; its opposite is their container side.
    bool isComposite() const noexcept { return m_composite; }
    bool isContainerSide() const noexcept { return !m_opposite.isEmpty() && m_opposite->m_composite; }

    bool isUnique() const noexcept { return m_unique; }
    void setIsUnique(bool unique) { change(m_unique, unique); }

    bool isQualificationUnique() const noexcept { return m_qualificationUnique; }
    void setIsQualificationUnique(bool unique) { change(m_qualificationUnique, unique); }

    bool isTransient() const noexcept { return m_transient; }
    void setIsTransient(bool transient) { change(m_transient, transient); }

    /// A guarded reference stays within its model, as every containment does.
    bool mayCrossModels() const noexcept { return !m_crossModelGuarded && !m_composite; }
    void setIsCrossModelGuarded(bool guarded) { change(m_crossModelGuarded, guarded); }

    const boost::optional<std::u16string>& getDefaultValue() const noexcept { return m_default; }
    void setDefaultValue(const boost::optional<std::u16string>& text) { change(m_default, text); }

    void basicDisassociateAll() override {
        basicAssign(m_opposite, {});
        TypedElement::Impl::basicDisassociateAll();
    }

private:
    Property m_opposite;
    PropertyIndex m_index = 0;
    bool m_composite;
    bool m_unique = false;
    bool m_qualificationUnique = false;
    bool m_transient = false;
    bool m_crossModelGuarded = false;
    boost::optional<std::u16string> m_default;
};

}  // namespace meta
}  // namespace qd::zero
