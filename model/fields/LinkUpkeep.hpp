#pragma once

#include "model/Description.hpp"
#include "platform/qd0/ReferenceCollection.hpp"

// The work of the link fields that does not depend on the class of the linked elements.
namespace ordalis::detail {

/// One stored handle: a child, or the target of a plain reference. Reading may change it, hence the `const` members.
class StoredHandle {
public:
    const ModelElement& stored() const noexcept { return m_target; }

    /// The handle, after a proxy has given way to its element and a dead element of another model has been dropped.
    const ModelElement& resolve(const ModelElementImpl& owner, const Property& property) const;

    /// Replaces the target, with upkeep on the old one and the new one. Under a tag that resolves no proxies, a stored
    /// proxy is simply dropped for a real element.
    void set(ModelElementImpl& owner, const Property& property, ModelElementImpl* target, const Tag& tag);
    void basicSet(const ModelElementImpl& owner, const ModelElement& target) const;

    void inverseAdd(ModelElementImpl& owner, const Property& property, const ModelElement& other);
    void inverseRemove(ModelElementImpl& owner, const Property& property);
    bool containsProxyTo(const ModelElementImpl& owner, const ModelElement& other) const;

    void destroyChild(ModelElementImpl& owner, const Property& property, bool first, bool second);

private:
    void releaseTarget(ModelElementImpl& owner, const Property& property) const;

    mutable ModelElement m_target;
};

/// A child's view of its owner: the framework's container link, seen through the opposite of a containment.
namespace container_side {

ModelElementImpl* get(const ModelElementImpl& child, const Property& property) noexcept;
void set(ModelElementImpl& child, const Property& property, ModelElementImpl* owner);
void basicSet(ModelElementImpl& child, const Property& property, ModelElementImpl* owner);
void inverseAdd(ModelElementImpl& child, const Property& property, ModelElementImpl* owner);
void inverseRemove(ModelElementImpl& child, const Property& property);

}  // namespace container_side

void destroyChildren(qd::zero::ReferenceCollection& children, bool first, bool second);

/// Makes every target forget the collection's owner, then empties the collection.
void disassociateTargets(qd::zero::ReferenceCollection& targets);

/// If `target` is a live element of another model, its end of `owner`'s `property` gets a proxy for `owner`.
void leaveProxy(const ModelElementImpl& owner, const Property& property, const ModelElement& target,
                boost::optional<qd::zero::ProxyId>& id);

}  // namespace ordalis::detail
