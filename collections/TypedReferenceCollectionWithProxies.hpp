/*
 * Adds to the base collection a map from proxy identifier to proxy. A proxy leaves the map by
 * removal, or by resolution: then `insertResolved` of the subclass stores the element first, and
 * the proxy is erased only if that succeeded. Each change of the map hands `recordUndo` a closure
 * that reverses it, so map and elements roll back together. Walks over the proxies use a copy,
 * since resolving one changes the map.
 */
#pragma once

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "collections/TypedReferenceCollection.hpp"

namespace qd::zero {

/// A collection that keeps its unresolved proxies apart from its elements, by identifier. They do not count as members.
template <class T, class C>
class TypedReferenceCollectionWithProxies : public TypedReferenceCollection<T, C> {
public:
    /// Keeps the first proxy of each identifier. Raises `CannotCreateCrossModelAssociation` if the proxy leads to
    /// another model and the property may not.
    void addProxy(const T& proxy) {
        const ProxyId& id = *proxy->getProxyId();
        // An identifier that names no model stays within the owner's own, so it needs no
        // permission. The test comes first, so that a refused proxy leaves the collection as it
        // was.
        if (id.model && !this->getCollectionProperty()->mayCrossModels()) {
            reportException<qd0::messages::CannotCreateCrossModelAssociation>();
        }
        // The undo of the `emplace` below dereferences `m_proxies`, so it has to run before the
        // undo of this step, which puts the null back.
        if (!m_proxies) replaceProxies(std::make_unique<ProxyMap>());
        this->edit([&] {
            // `emplace` never overwrites. A second proxy of the same identifier must leave no undo
            // either, or a rollback would erase the first one.
            if (!m_proxies->emplace(id, proxy).second) return;
            this->recordUndo([this, proxy] { m_proxies->erase(*proxy->getProxyId()); });
        });
    }

    void removeProxy(const T& proxy) {
        if (m_proxies) this->edit([&] { eraseProxy(*proxy->getProxyId()); });
    }

    std::vector<ModelElement> getAllValuesAndProxies() const override {
        std::vector<ModelElement> values = this->getAllValues();
        const std::vector<T> proxies = getProxies();
        values.insert(values.end(), proxies.begin(), proxies.end());
        return values;
    }

    void replaceProxy(const ModelElement& element, std::size_t /*index*/) override {
        if (!m_proxies) return;
        // The proxy may be filed under either form of the element's identifier, so both are looked
        // up.
        auto entry = m_proxies->find(element->getPersistentProxyId(true));
        if (entry == m_proxies->end()) entry = m_proxies->find(element->getPersistentProxyId(false));
        if (entry == m_proxies->end() || this->peekResolveProxy(entry->second) != element) return;
        auto transaction = this->beginTransaction();
        // `takeResolved` takes the entry out of the map, hence the copy of the proxy. If the
        // element is a member already, nothing is linked and the proxy stays.
        if (takeResolved(T(entry->second), element)) this->linkElement(*element);
        transaction.commit({});
    }

    void resolveAll() override {
        if (this->getOwner() == nullptr) return;
        for (const T& proxy : getProxies()) {
            const ModelElement element = this->resolveProxy(proxy);
            // An element that does not refer back to the owner is not taken in; its proxy waits in
            // the map.
            if (isResolved(element) && this->refersBack(element)) takeResolved(proxy, element);
        }
    }

    void resolveLocal() override {
        for (const T& proxy : getProxies()) {
            // An identifier with a model part leads to another model and is left for `resolveAll`.
            if (proxy->getProxyId()->model) continue;
            const ModelElement element = this->resolveProxy(proxy);
            if (isResolved(element)) takeResolved(proxy, element);
        }
    }

    void basicAddWithProxy(const ModelElement& element) override {
        if (element->isProxy()) {
            addProxy(T(element));
        } else {
            this->basicAdd(element);
        }
    }

    void basicReplaceByProxy(const ModelElement& element, const ModelElement& proxy) override {
        // For an element that is no member, the proxy is not stored either.
        if (!this->basicContains(element)) return;
        this->basicRemove(element);
        addProxy(T(proxy));
    }

    void basicCopyValues(const ReferenceCollection& source) override {
        const auto& proxies = static_cast<const TypedReferenceCollectionWithProxies&>(source).m_proxies;
        // Copied before the base changes anything, so a failed allocation leaves this collection
        // untouched. A source without a map also drops the proxies held here.
        auto copy = proxies ? std::make_unique<ProxyMap>(*proxies) : nullptr;
        TypedReferenceCollection<T, C>::basicCopyValues(source);
        replaceProxies(std::move(copy));
    }

    /// False also if `element` is a member already; the proxy then stays.
    bool basicContainsProxyTo(const ModelElement& element) override {
        for (const T& proxy : getProxies()) {
            // The question has a side effect: a proxy that leads to `element` is turned into a
            // member on the way.
            if (this->peekResolveProxy(proxy) == element && isResolved(element) && takeResolved(proxy, element)) {
                return true;
            }
        }
        return false;
    }

    /// Stores the element without a notice or upkeep. False if it is a member already.
    virtual bool insertResolved(const ModelElement& element) = 0;

protected:
    using TypedReferenceCollection<T, C>::TypedReferenceCollection;

    void clearProxies() {
        if (m_proxies && !m_proxies->empty()) replaceProxies(std::make_unique<ProxyMap>());
    }

private:
    using ProxyMap = std::unordered_map<ProxyId, T>;

    static bool isResolved(const ModelElement& element) {
        return isAcceptable(element, T::metaClass()) && !element->isProxy();
    }

    /// A copy, so that the caller can erase from the map while it walks.
    std::vector<T> getProxies() const {
        std::vector<T> proxies;
        if (!m_proxies) return proxies;
        proxies.reserve(m_proxies->size());
        for (const auto& entry : *m_proxies) proxies.push_back(entry.second);
        return proxies;
    }

    bool takeResolved(const T& proxy, const ModelElement& element) {
        if (!insertResolved(element)) return false;
        eraseProxy(*proxy->getProxyId());
        return true;
    }

    void eraseProxy(const ProxyId& id) {
        // The extracted node goes back without a new allocation. For an unknown identifier the
        // node is empty, and inserting it does nothing.
        this->recordUndo([this, entry = m_proxies->extract(id)]() mutable { m_proxies->insert(std::move(entry)); });
    }

    void replaceProxies(std::unique_ptr<ProxyMap> proxies) {
        // After the swap `proxies` holds the former map, which the undo keeps alive and swaps
        // back.
        m_proxies.swap(proxies);
        this->recordUndo([this, old = std::move(proxies)]() mutable { m_proxies.swap(old); });
    }

    std::unique_ptr<ProxyMap> m_proxies;  ///< Null until the first proxy comes.
};

}  // namespace qd::zero
