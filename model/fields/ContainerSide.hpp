#pragma once

#include "model/fields/LinkUpkeep.hpp"
#include "platform/qd0/Storage.hpp"

namespace ordalis::detail {

/// The property that leads from a child to its owner of class `T`. It stores nothing: the framework keeps the link.
template <PropertyIndex Index, Property Meta::*Member, class T>
class ContainerSide : public Field<Index, Member, T, Role::kContainerSide> {
public:
    using Field<Index, Member, T, Role::kContainerSide>::property;

    explicit ContainerSide(Owner& /*child*/) noexcept {}

    T get(const Owner& child) const { return T(container_side::get(child, property())); }
    void set(Owner& child, const ModelElement& owner) { container_side::set(child, property(), owner.get()); }
    void basicSet(Owner& child, const ModelElement& owner) { container_side::basicSet(child, property(), owner.get()); }

    // Links

    void inverseAdd(Owner& child, const ModelElement& owner) {
        container_side::inverseAdd(child, property(), owner.get());
    }
    void inverseRemove(Owner& child, const ModelElement& /*owner*/) {
        container_side::inverseRemove(child, property());
    }
    bool containsProxyTo(const Owner& /*child*/, const ModelElement& /*owner*/) const noexcept { return false; }
    void disassociate(Owner& child) { basicSet(child, {}); }

    // Reflection

    bool has(const Owner& child) const { return container_side::get(child, property()) != nullptr; }
    Value read(const Owner& child, const Tag& /*tag*/) const {
        return Value::createElementValue(property(), get(child));
    }
    void write(Owner& child, const Value& value, const Tag& /*tag*/) { set(child, value.getValue<T>()); }

    // Change tracking

    struct OldValue {
        Value read(const Owner::Storage& storage) const {
            const bool wasOwned = storage.getOldContainmentFeature() == property()->getOpposite();
            return Value::createElementValue(property(), wasOwned ? T(storage.getOldContainer()) : T());
        }
    };

    void save(const Owner& child, Owner::Storage& storage, OldValue& /*old*/) const {
        storage.setOldContainer(child.container(), child.containmentFeature());
    }

    struct Pending {};
};

}  // namespace ordalis::detail
