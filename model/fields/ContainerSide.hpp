#pragma once

#include "model/fields/LinkUpkeep.hpp"
#include "platform/qd0/Storage.hpp"

namespace ordalis::detail {

/// The property that leads from a child to its owner of class `T`. It stores nothing: the framework keeps the link.
template <PropertyIndex Index, Property Meta::*Member, class T>
class ContainerSide : public Field<Index, Member, T, Role::kContainerSide> {
public:
    using Field<Index, Member, T, Role::kContainerSide>::property;

    explicit ContainerSide(ModelElementImpl& /*child*/) noexcept {}

    T get(const ModelElementImpl& child) const { return T(container_side::get(child, property())); }
    void set(ModelElementImpl& child, const ModelElement& owner) {
        container_side::set(child, property(), owner.get());
    }
    void basicSet(ModelElementImpl& child, const ModelElement& owner) {
        container_side::basicSet(child, property(), owner.get());
    }

    // Links

    void inverseAdd(ModelElementImpl& child, const ModelElement& owner) {
        container_side::inverseAdd(child, property(), owner.get());
    }
    void inverseRemove(ModelElementImpl& child, const ModelElement& /*owner*/) {
        container_side::inverseRemove(child, property());
    }
    bool containsProxyTo(const ModelElementImpl& /*child*/, const ModelElement& /*owner*/) const noexcept {
        return false;
    }
    void disassociate(ModelElementImpl& child) { basicSet(child, {}); }

    // Reflection

    bool has(const ModelElementImpl& child) const { return container_side::get(child, property()) != nullptr; }
    Value read(const ModelElementImpl& child, const Tag& /*tag*/) const {
        return Value::createElementValue(property(), get(child));
    }
    void write(ModelElementImpl& child, const Value& value, const Tag& /*tag*/) { set(child, value.getValue<T>()); }

    // Change tracking

    struct OldValue {
        Value read(const ModelElementImpl::Storage& storage) const {
            const bool wasOwned = storage.getOldContainmentFeature() == property()->getOpposite();
            return Value::createElementValue(property(), wasOwned ? T(storage.getOldContainer()) : T());
        }
    };

    void save(const ModelElementImpl& child, ModelElementImpl::Storage& storage, OldValue& /*old*/) const {
        storage.setOldContainer(child.container(), child.containmentFeature());
    }

    struct Pending {};
};

}  // namespace ordalis::detail
