#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/qd0/meta/Class.hpp"

namespace qd::zero {

/// A read-only map of elements.
template <class Key, class Element, class Map>
class ElementMapBase {
public:
    explicit ElementMapBase(Map entries) : m_entries(std::move(entries)) {}

    auto begin() const noexcept { return m_entries.begin(); }
    auto end() const noexcept { return m_entries.end(); }

    /// The element under exactly this key, or an empty handle.
    Element operator[](const Key& key) const {
        const auto entry = m_entries.find(key);
        return entry == end() ? Element() : entry->second;
    }

private:
    Map m_entries;
};

namespace meta {

class EnumLiteral::Impl final : public NamedElement::Impl {
public:
    Impl(const Model& model, const boost::uuids::uuid& id, std::u16string name, std::int32_t value)
        : NamedElement::Impl(model, id, std::move(name)), m_value(value) {}

    const Class& getMetaClass() const override { return EnumLiteral::metaClass(); }

    std::int32_t getValue() const noexcept { return m_value; }

    const boost::optional<std::u16string>& getPublicIdentifier() const noexcept { return m_publicIdentifier; }
    void setPublicIdentifier(const std::u16string& identifier) { change(m_publicIdentifier, identifier); }

    /// The public identifier if there is one, else the name.
    const std::u16string& getPublicName() const noexcept {
        return m_publicIdentifier ? *m_publicIdentifier : getName();
    }

    Enum getParentEnum() const noexcept { return Enum(container()); }
    void setParentEnum(const Enum& parent) { join(parent); }

private:
    std::int32_t m_value;
    boost::optional<std::u16string> m_publicIdentifier;
};

class Enum::Impl final : public Type::Impl {
public:
    using Literals = ElementMapBase<std::u16string, EnumLiteral, std::map<std::u16string, EnumLiteral>>;
    using Type::Impl::Impl;

    const Class& getMetaClass() const override { return Enum::metaClass(); }

    const PrimitiveType& getUnderlyingType() const noexcept { return m_underlyingType; }
    void setUnderlyingType(const PrimitiveType& type) { change(m_underlyingType, type); }

    /// The literals by name.
    Literals getLiterals() const;

    /// Both give an empty handle if there is no such literal. One without a public identifier goes by its name.
    EnumLiteral findLiteralByValue(std::int32_t value) const;
    EnumLiteral findLiteralByPublicIdentifier(const std::u16string& identifier) const;

    /// Raises `InvalidValue` unless a literal has this value.
    void checkLiteral(std::int32_t value) const;

private:
    template <class Key, class Getter>
    EnumLiteral findLiteral(const Key& key, Getter getter) const;

    PrimitiveType m_underlyingType;
};

}  // namespace meta
}  // namespace qd::zero
