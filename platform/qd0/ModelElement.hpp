#pragma once

#include <limits>
#include <memory>
#include <utility>

#include "platform/qd0/Journal.hpp"
#include "platform/qd0/Messages.hpp"
#include "platform/qd0/Model.hpp"
#include "platform/qd0/SaturatingCount.hpp"

namespace qd::zero {

/// The base of every element: its model, its container, and the upkeep that keeps both ends of a link in step.
///
/// Applications use the first group of members. The hooks are for element classes to override, and the members that
/// begin with `_` or `basic` are for them and their collections to call: those change one end of a link only. Wherever
/// another element is passed as a pointer it may be null, and a proxy takes part in no upkeep.
class ModelElement::Impl : public ElementImpl {
public:
    class Changes;
    class Storage;

    /// How a reflective access treats proxies. The tags differ by identity.
    class ReflectionPrivateTag {
    public:
        static const ReflectionPrivateTag IN_MEMORY_ONLY;
        static const ReflectionPrivateTag NO_PROXY_RESOLVE;
        static const ReflectionPrivateTag PUBLIC_ACCESS;

        ReflectionPrivateTag(const ReflectionPrivateTag&) = delete;
        ReflectionPrivateTag& operator=(const ReflectionPrivateTag&) = delete;

        bool resolvesProxies() const noexcept { return this != &IN_MEMORY_ONLY && this != &NO_PROXY_RESOLVE; }

    private:
        constexpr ReflectionPrivateTag() = default;
    };

    static constexpr PropertyIndex NO_INDEX = std::numeric_limits<PropertyIndex>::max();

    /// The index under which a store keeps the container link, which not every class has a property for.
    static constexpr PropertyIndex CONTAINER_INDEX = 0;

    ~Impl() override;

    ModelElement This() const noexcept { return ModelElement(this); }

    /// Tests false once the model has closed. A copy of the handle keeps it open.
    const Model& getModel() const noexcept { return m_model.m_self; }

    virtual const meta::Class& getMetaClass() const = 0;
    bool isA(const meta::Type& type) const;

    const ModelElement& container() const noexcept { return m_container; }
    meta::Property containmentFeature() const noexcept;
    bool isContainedThrough(const meta::Property& feature) const noexcept;
    bool isTopLevel() const noexcept { return m_container.isEmpty(); }

    /// Takes the element out of its container, which loses it.
    void makeUncontained();

    /// A proxy stands for an element that is known only by its identifier. It refuses every change.
    bool isProxy() const noexcept { return m_proxyId != nullptr; }
    boost::optional<const ProxyId&> getProxyId() const noexcept;

    /// What a proxy for this element is made from: with its model, for use in any other.
    ProxyId getPersistentProxyId(bool withModel) const;

    /// Destroys the element and all that it contains, and ends every two-way link with them. A dead element is left
    /// alone. Raises `CannotModifyProxy`.
    void destroy();

    /// Reflection. A property of another class raises `UnknownProperty`; writing a collection `PropertyNotSettable`.
    virtual bool hasPropertyValue(const meta::Property& property, const ReflectionPrivateTag& tag) const;
    virtual Value getPropertyValue(const meta::Property& property, const ReflectionPrivateTag& tag) const;
    virtual void setPropertyValue(const meta::Property& property, const Value& value, const ReflectionPrivateTag& tag);
    virtual meta::Property getPropertyByIndex(PropertyIndex index) const;

    // Hooks for links. By default they work on the collection that reflection gives for the property.

    /// Puts `other` into this element's end of a link, or takes it out.
    virtual void inverseAdd(const ModelElement& other, const meta::Property& property);
    virtual void inverseRemove(const ModelElement& other, const meta::Property& property);

    /// True if this end holds a proxy for `other`, which then takes the proxy's place.
    virtual bool inverseContainsProxyTo(const ModelElement& other, const meta::Property& property) const;

    /// Puts a new proxy in the place of `target`.
    virtual void convertToProxy(const meta::Property& property, const ProxyId& id, const ModelElement& target);

    // Hooks for the element's life, in the order of their calls.

    virtual void didCreate() {}
    virtual void aboutToDestroy() {}
    virtual void notifyDestroying();

    /// Ends the plain references between this element and others.
    virtual void disassociateIncoming() {}

    /// Destroys the children; the base then lets the element die. The flags are only passed on.
    virtual void doDestroy(bool first, bool second);

    /// When the model closes: drops the plain references and, if `convert`, leaves proxies in other models. `id` is
    /// filled when it is first needed.
    virtual void convertReferencesToProxies(bool /*convert*/, boost::optional<ProxyId>& /*id*/) {}

    /// Drops every link without upkeep.
    virtual void basicDisassociateAll() {}

    /// The element has died, and no transaction can bring it back.
    virtual void invalidate() noexcept {}

    // Hooks for change tracking. A store is always one that `createStorage` of the same element made.

    virtual std::unique_ptr<Changes> createChanges() const;
    virtual std::unique_ptr<Storage> createStorage() const;
    virtual void copyValue(Storage* storage, PropertyIndex index) const;
    virtual void copyStateFromStorage(Storage* storage);

    // Services for element classes and their collections.

    /// Comes before a property changes: tells the listener, and saves the whole value for an abandoned transaction.
    void notifyModifying(PropertyIndex index);

    /// The same notice without the saving, for a change that records its own undo.
    void notifyEditing(PropertyIndex index) const {
        if (m_model.listener() != nullptr) announce(index);
    }

    /// Ends the construction: `notifyCreated` with a notice, `markConstructed` without.
    void notifyCreated();
    void markConstructed() noexcept { m_constructed = true; }

    /// If a transaction is open, keeps `undo` for a change of this element that has just been made.
    template <class Undo>
    void recordUndo(Undo undo) const {
        // The model keeps a live element in memory; nothing else need keep a dead one or a proxy.
        ModelElement kept = isAlive() && !isProxy() ? ModelElement() : This();
        m_model.journal().record([element = std::move(kept), step = std::move(undo)]() mutable { step(); });
    }

    /// Assigns a member of this element, undoably and without a notice.
    template <class T>
    void basicAssign(T& member, T value) const {
        recordUndo([&member, old = std::exchange(member, std::move(value))]() mutable { member = std::move(old); });
    }

    /// Raises `CannotModifyProxy` if this is a proxy.
    void refuseIfProxy() const {
        if (isProxy()) reportException<qd0::messages::CannotModifyProxy>();
    }

    /// Raises unless the element is alive: `ModelClosed` once its model has closed, else `ElementDestroyed`.
    void refuseIfDead() const {
        if (!isAlive()) refuseDead();
    }

    /// What comes first in every public change of the element: `refuseIfProxy`, then `refuseIfDead`.
    void refuseChange() const {
        refuseIfProxy();
        refuseIfDead();
    }

    /// Raises `CircularContainment` if `owner` is this element or lies inside it.
    void checkCircularContainment(const Impl* owner) const;

    /// Raises unless this element's `property` may hold `other`: `CannotAddNonExistentObject` if one of them is dead,
    /// `CannotCreateCrossModelAssociation` if their models do not allow it.
    void checkCompatibleModel(const Impl* other, const meta::Property& property) const;

    /// What may take the place of a proxy in this element's `property`, or the proxy. A containment takes only an
    /// element that no other holds, and becomes its container.
    ModelElement resolveProxyIn(const meta::Property& property, const ModelElement& proxy) const;

    /// Sets the container link alone. A null container also clears the feature.
    void basicSetContainer(Impl* owner, const meta::Property& feature, PropertyIndex index);

    /// The entries for this element in the sequences of other elements, as a child or as the target of a reference.
    /// While it is zero, no such sequence need be searched, however long it is.
    SaturatingCount& entryCount(bool asChild) const noexcept { return asChild ? m_childEntries : m_targetEntries; }

    /// Makes `other`'s `property` hold this element, unless it does. Both values of the flag mean the same here.
    void _inverseAddThis(Impl* other, const meta::Property& property, bool fromSetter);

    /// Makes `other`'s `property` lose this element. If `other` is a proxy, the element that it stands for does.
    void _inverseRemoveThis(Impl* other, const meta::Property& property);

    /// True if `other`'s `property` holds this element or a proxy for it.
    bool _inverseContainsThis(Impl* other, const meta::Property& property) const;

    /// Becomes the container of `child`, which leaves its previous one.
    void _setContainedByThis(Impl* child, const meta::Property& feature);
    static void _basicSetUncontained(Impl* child);

    /// Makes `other`'s `property` hold a proxy instead of this element.
    void _convertToProxy(Impl* other, const meta::Property& property, const ProxyId& id) const;
    ProxyId _getPersistentProxyId() const { return getPersistentProxyId(true); }

    /// `destroy` within the caller's transaction. It leaves a proxy alone, and the owner too unless `leaveOwner`.
    void destroyRecursively(bool first, bool leaveOwner, bool second);

    /// A collection's basic operations as the end of a link needs them: an element is added only if it is absent, and a
    /// child is removed with all its entries.
    static void _basicAdd(ReferenceCollection& collection, const ModelElement& element);
    static void _basicRemove(ReferenceCollection& collection, const ModelElement& element);
    static void _basicClear(ReferenceCollection& collection);
    static bool _basicContainsProxyTo(ReferenceCollection& collection, const ModelElement& element);

    /// A null source stands for an empty one.
    static void _basicCopyValues(ReferenceCollection& collection, const ReferenceCollection* source);

protected:
    /// Makes the element alive in `model`, which owns it. The nil UUID asks for a fresh one. Raises `DuplicateUuid`.
    ///
    /// A derived constructor that links other elements does so in a transaction of its own, so that a failure takes
    /// the links back while the members still exist.
    Impl(const Model& model, const boost::uuids::uuid& id);
    Impl(Builder& builder, const boost::uuids::uuid& id);

private:
    friend class Model::Impl;
    class Burial;

    Borrowed<ModelElement> self() const noexcept { return Borrowed<ModelElement>(this); }
    [[noreturn, gnu::cold]] void refuseDead() const;
    void announce(PropertyIndex index) const;
    void noteOldValue(PropertyIndex index) const;
    ReferenceCollection& collectionOf(const meta::Property& property) const;
    void leaveModel() noexcept;
    void bury() noexcept;

    bool m_constructed = false;
    mutable SaturatingCount m_childEntries;
    mutable SaturatingCount m_targetEntries;
    std::unique_ptr<const ProxyId> m_proxyId;
    Model::Impl& m_model;
    ModelElement m_container;
    const ElementImpl* m_feature = nullptr;  ///< Not counted: a metamodel outlives its elements.
};

/// Creates an element of the concrete class `H` in one transaction. Raises `CannotCreateWithoutModel` if there is no
/// open model, and `DuplicateUuid`.
template <Handle H, class... Arguments>
H createElement(const Model& model, const boost::uuids::uuid& id, Arguments&&... arguments) {
    if (!model) reportException<qd0::messages::CannotCreateWithoutModel>();
    auto transaction = model->beginTransaction(false);
    H element(new typename H::Impl(model, id, std::forward<Arguments>(arguments)...));
    element->notifyCreated();
    transaction.commit({});
    return element;
}

}  // namespace qd::zero
