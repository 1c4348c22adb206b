#pragma once

#include "platform/qd0/meta/NamedElement.hpp"

namespace qd::zero::meta {

/// A group of types and sub-packages.
class Package::Impl final : public NamedElement::Impl {
public:
    using NamedElement::Impl::Impl;

    const Class& getMetaClass() const override { return Package::metaClass(); }

    /// The namespace URI, under which a root package is registered.
    const std::u16string& getUri() const noexcept { return m_uri; }
    void setUri(const std::u16string& uri) { change(m_uri, uri); }

    Package getParentPackage() const noexcept { return Package(container()); }
    void setParentPackage(const Package& parent) { join(parent); }

private:
    std::u16string m_uri;
};

inline Package Package::create(const Model& model, const boost::uuids::uuid& id) {
    return createElement<Package>(model, id);
}

}  // namespace qd::zero::meta
