#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/qd0/ModelElement.hpp"

namespace qd::zero::meta {

/// An element of a metamodel. Its members (a package's types, a class's properties, an enumeration's literals) are
/// contained by it and die with it. Every setter raises `ModelFrozen` outside a thaw of the registry's model, and
/// one that makes the element a member raises `InvalidValue` for an empty owner.
class NamedElement::Impl : public ModelElement::Impl {
public:
    Impl(const Model& model, const boost::uuids::uuid& id, std::u16string name = {})
        : ModelElement::Impl(model, id), m_name(std::move(name)) {}

    const std::u16string& getName() const noexcept { return m_name; }
    virtual void setName(const std::u16string& name) { change(m_name, name); }

    /// The members of class `H`, in the order in which they joined.
    template <Handle H>
    std::vector<H> getMembers() const {
        std::vector<H> members;
        for (const NamedElement& member : m_members) {
            if (member->isA(H::metaClass())) members.emplace_back(member);
        }
        return members;
    }

    void inverseRemove(const ModelElement& member, const Property& property) override;
    void doDestroy(bool first, bool second) override;
    void basicDisassociateAll() override { basicAssign(m_members, {}); }

protected:
    template <class T>
    void change(T& member, std::type_identity_t<T> value) {
        auto transaction = getModel()->beginTransaction(false);
        basicAssign(member, std::move(value));
        transaction.commit({});
    }

    /// Becomes the last member of `owner`.
    void join(const NamedElement& owner);

    const std::vector<NamedElement>& members() const noexcept { return m_members; }

private:
    std::u16string m_name;
    std::vector<NamedElement> m_members;
};

/// For messages: the name of the element, which may be missing.
inline std::u16string nameOf(const NamedElement& element) { return element.isEmpty() ? u"(none)" : element->getName(); }

/// Raises `InvalidValue` for an empty handle, which no metamodel can be built of or registered under.
void requireElement(const NamedElement& element);

/// Raises `UnknownProperty` for an empty property, as reflection does.
void requireProperty(const Property& property);

}  // namespace qd::zero::meta
