#pragma once

#include <memory>
#include <vector>

#include "platform/qd0/AbstractOwnedCollection.hpp"
#include "platform/qd0/GenericCollectionInterface.hpp"

namespace qd::zero {

/// A collection of elements. The `basic` operations test nothing and leave the other end of each link alone.
class ReferenceCollection : public AbstractOwnedCollection {
public:
    void copyContents(const AbstractOwnedCollection& source) override {
        basicCopyValues(static_cast<const ReferenceCollection&>(source));
    }

    virtual void genericAdd(const ModelElement& element) { m_interface->genericAdd(element); }
    virtual void genericRemove(const ModelElement& element) { m_interface->genericRemove(element); }

    /// The elements, without the proxies that stay unresolved.
    virtual std::vector<ModelElement> getAllValues() const = 0;

    /// Everything that is stored, as it is stored.
    virtual std::vector<ModelElement> getAllValuesAndProxies() const { return getAllValues(); }

    /// Owned by the collection.
    virtual GenericCollectionInterface* getGenericInterface() const { return m_interface.get(); }

    /// Puts `element` in the place of the proxy for it (in a sequence, the one at `index`) and links it. No notice.
    virtual void replaceProxy(const ModelElement& element, std::size_t index) = 0;

    /// Replace the proxies that can be resolved: all of them, or those for elements of the same model. No notice.
    virtual void resolveAll() = 0;
    virtual void resolveLocal() = 0;

    virtual void basicAdd(const ModelElement& element) = 0;
    virtual void basicAddWithProxy(const ModelElement& element) { basicAdd(element); }
    virtual void basicRemove(const ModelElement& element) = 0;
    virtual void basicClear() = 0;
    virtual void basicCopyValues(const ReferenceCollection& source) = 0;

    /// True if a stored proxy stands for `element`, which then takes its place.
    virtual bool basicContainsProxyTo(const ModelElement& element) = 0;

    // The slots above are in the order in which the host's framework calls them; those below are this runtime's own.

    virtual void basicReplaceByProxy(const ModelElement& element, const ModelElement& proxy) = 0;

    /// True if this very element is stored.
    virtual bool basicContains(const ModelElement& element) const = 0;

    bool isComposite() const noexcept { return getCollectionProperty()->isComposite(); }

    /// The property of the elements that points back at the owner, or an empty handle.
    const meta::Property& getOpposite() const noexcept { return m_opposite; }

    /// Raises unless the owner may hold the element: what `ModelElement::Impl::refuseChange` raises for the owner, then
    /// what `ModelElement::Impl::checkCompatibleModel` raises.
    void checkCompatibleModel(const ModelElement::Impl* element) const;

    /// The element that a proxy stands for, or the proxy. Peeking leaves that element as it is; resolving in a
    /// containment makes the owner its container.
    ModelElement resolveProxy(const ModelElement& proxy) const;
    static ModelElement peekResolveProxy(const ModelElement& proxy);

protected:
    ReferenceCollection(ModelElement::Impl* owner, meta::Property property, meta::Property opposite) noexcept
        : AbstractOwnedCollection(owner, std::move(property)), m_opposite(std::move(opposite)) {}

    void setGenericInterface(std::unique_ptr<GenericCollectionInterface> view) noexcept {
        m_interface = std::move(view);
    }

    /// Bring the other end in step with gaining or losing an element: its opposite property, or else its container.
    void linkElement(ModelElement::Impl& element) const;
    void unlinkElement(ModelElement::Impl& element) const;
    bool needsUpkeep() const noexcept { return getOwner() != nullptr && (!m_opposite.isEmpty() || isComposite()); }

    /// True unless there is an opposite and the element's end of it lacks the owner.
    bool refersBack(const ModelElement& element) const;

private:
    meta::Property m_opposite;
    std::unique_ptr<GenericCollectionInterface> m_interface;
};

}  // namespace qd::zero
