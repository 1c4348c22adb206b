/*
 * Implements properties that hold at most one element, on top of a StoredHandle. SingleLink passes
 * the owner and the property to the handle, which does the upkeep, and adds reflection and change
 * tracking. SingleContainment and SingleReference add what differs between owning a child and
 * pointing at a peer. During building, values wait in a Pending until build passes them to set, so
 * a built link gets the same two-sided upkeep as one set later.
 */
#pragma once

#include <utility>

#include "model/fields/ChildBuilder.hpp"
#include "model/fields/LinkUpkeep.hpp"

namespace ordalis::detail {

/// What a single containment and a single reference share. `T` need only be complete where a member is used.
template <PropertyIndex Index, Property Meta::*Member, class T, Role TheRole>
class SingleLink : public Field<Index, Member, T, TheRole> {
public:
    using Field<Index, Member, T, TheRole>::property;

    explicit SingleLink(ModelElementImpl& /*owner*/) noexcept {}

    T get(const ModelElementImpl& owner) const { return T(m_handle.resolve(owner, property())); }
    void set(ModelElementImpl& owner, const ModelElement& target, const Tag& tag = Tag::PUBLIC_ACCESS) {
        m_handle.set(owner, property(), target.get(), tag);
    }
    void basicSet(ModelElementImpl& owner, const ModelElement& target) { m_handle.basicSet(owner, target); }

    // Links

    void inverseAdd(ModelElementImpl& owner, const ModelElement& other) {
        m_handle.inverseAdd(owner, property(), other);
    }
    // The other element is ignored: with one handle there is only one entry to clear.
    void inverseRemove(ModelElementImpl& owner, const ModelElement& /*other*/) {
        m_handle.inverseRemove(owner, property());
    }
    // Clears this end only and does not tell the old target; disassociateIncoming goes through set
    // instead.
    void disassociate(ModelElementImpl& owner) { basicSet(owner, {}); }

    // Reflection

    bool has(const ModelElementImpl& /*owner*/) const noexcept { return static_cast<bool>(m_handle.stored()); }
    Value read(const ModelElementImpl& owner, const Tag& tag) const {
        // Without resolving, the stored handle goes out as it is, so the caller may receive a
        // proxy.
        return Value::createElementValue(property(), tag.resolvesProxies() ? get(owner) : T(m_handle.stored()));
    }
    void write(ModelElementImpl& owner, const Value& value, const Tag& tag) { set(owner, value.getValue<T>(), tag); }

    // Change tracking

    struct OldValue {
        ModelElement target;

        Value read(const ModelElementImpl::Storage& /*storage*/) const {
            return Value::createElementValue(property(), T(target));
        }
    };

    // Takes the handle unresolved, so saving never changes the field.
    void save(const ModelElementImpl& /*owner*/, ModelElementImpl::Storage& /*storage*/, OldValue& old) const {
        old.target = m_handle.stored();
    }
    // Uses basicSet, so the far end is not touched and has to be restored through its own saved
    // value.
    void restore(ModelElementImpl& owner, const OldValue& old) { basicSet(owner, old.target); }
    bool isUnchanged(const OldValue& old) const noexcept { return m_handle.stored() == old.target; }

protected:
    StoredHandle m_handle;
};

/// A property that owns at most one child of class `T`.
template <PropertyIndex Index, Property Meta::*Member, class T>
class SingleContainment : public SingleLink<Index, Member, T, Role::kContainment> {
public:
    using SingleContainment::SingleLink::SingleLink;

    T createInto(ModelElementImpl& owner, BuilderWrapper<T> builder, const boost::uuids::uuid& id) {
        // Attaching goes through set, so a child that is already there is released first.
        return createAndAttach(owner, builder, id, [&](const T& child) { this->set(owner, child); });
    }

    /// The child has no end of its own that could ask.
    bool containsProxyTo(const ModelElementImpl& /*owner*/, const ModelElement& /*other*/) const noexcept {
        return false;
    }

    void destroyChildren(ModelElementImpl& owner, bool first, bool second) {
        this->m_handle.destroyChild(owner, this->property(), first, second);
    }

    struct Pending {
        ChildBuilder child;

        // A second builder replaces the first, unlike in ManyContainment, where builders pile up.
        void store(BuilderPointer&& builder) noexcept { child = ChildBuilder(std::move(builder)); }
    };

    void build(ModelElementImpl& owner, const ModelElement::Builder& builder, const Pending& pending) {
        this->set(owner, pending.child.create(builder));
    }
};

/// A property that refers to at most one `T`, which refers back through the opposite.
template <PropertyIndex Index, Property Meta::*Member, class T>
class SingleReference : public SingleLink<Index, Member, T, Role::kReference> {
public:
    using SingleReference::SingleLink::SingleLink;

    bool containsProxyTo(const ModelElementImpl& owner, const ModelElement& other) const {
        return this->m_handle.containsProxyTo(owner, other);
    }

    // The full set also removes the owner from the target's opposite end.
    void disassociateIncoming(ModelElementImpl& owner) { this->set(owner, {}); }

    void leaveProxies(ModelElementImpl& owner, boost::optional<qd::zero::ProxyId>& id) {
        // Reads the stored handle rather than get, so a proxy is not resolved just to be skipped
        // by leaveProxy.
        leaveProxy(owner, this->property(), this->m_handle.stored(), id);
    }

    struct Pending {
        ModelElement target;

        void store(const ModelElement& element) noexcept { target = element; }
    };

    void build(ModelElementImpl& owner, const ModelElement::Builder& /*builder*/, const Pending& pending) {
        this->set(owner, pending.target);
    }
};

}  // namespace ordalis::detail
