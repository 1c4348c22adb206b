#pragma once

#include <atomic>
#include <memory>
#include <utility>
#include <vector>

#include "platform/qd0/ElementIndex.hpp"
#include "platform/qd0/ProxyId.hpp"
#include "platform/qd0/Transaction.hpp"
#include "platform/qd0/Uuid.hpp"
#include "platform/qd0/meta/Handles.hpp"

namespace qd::zero {

class ModelListener;

/// The handle of a model. The model closes when its last handle goes, or, if a transaction is open then, at its end.
///
/// A model, its elements and every model that it has been linked to are used by one thread at a time.
class Model {
public:
    class Impl;
    class Freezer;
    class Thawer;

    /// An empty model. Proxies name it by `identity`; the nil UUID asks for a fresh one.
    static Model create(const boost::uuids::uuid& identity = boost::uuids::nil_uuid());
    static const meta::Class& metaClass();

    Model() noexcept = default;
    explicit Model(Impl* impl) noexcept : m_impl(impl) { addRef(); }
    Model(const Model& other) noexcept : Model(other.m_impl) {}
    Model(Model&& other) noexcept : m_impl(std::exchange(other.m_impl, nullptr)) {}
    Model& operator=(Model other) noexcept {
        std::swap(m_impl, other.m_impl);
        return *this;
    }
    ~Model() { removeRef(); }

    /// True when there is a model and it is open.
    explicit operator bool() const noexcept;
    Impl* get() const noexcept { return m_impl; }
    Impl* operator->() const noexcept { return m_impl; }
    friend bool operator==(const Model&, const Model&) noexcept = default;

    /// Counts by hand, for references that are kept outside handles. Both leave an empty handle alone.
    void addRef() const noexcept;
    void removeRef() const noexcept;

private:
    Impl* m_impl = nullptr;
};

enum class FindElementBehavior { THIS_MODEL_ONLY = 1 };

/// Owns elements, runs transactions and resolves proxies.
class Model::Impl {
public:
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    const boost::uuids::uuid& getIdentity() const noexcept { return m_identity; }
    bool isAlive() const noexcept { return m_alive; }

    /// The number of live elements, proxies included.
    std::size_t size() const noexcept { return m_elements.size(); }

    /// The live elements, proxies included, in no particular order.
    std::vector<ModelElement> getElements() const;

    /// The live element with this UUID, or an empty handle. Takes constant time.
    ModelElement findElement(const boost::uuids::uuid& id,
                             FindElementBehavior behavior = FindElementBehavior::THIS_MODEL_ONLY) const noexcept;

    /// Opens a transaction, inside the one that is open on this or a linked model. Both values of the flag mean the
    /// same here. Raises `ModelClosed` or `ModelFrozen`.
    [[nodiscard]] Transaction beginTransaction(bool /*bulk*/) { return Transaction(m_self); }

    /// Replaces the listener; null removes it. The listener must stay until it is removed or the model closes.
    void setListener(ModelListener* listener) noexcept { m_listener = listener; }

    /// Lets plain references cross between the two models, and lets the proxies of each resolve in the other. From
    /// then on they share their transactions. Raises `ModelClosed`, `TransactionOpen` or `CannotLinkModels`.
    void link(const Model& other);
    bool isLinkedTo(const Impl& other) const noexcept;

    /// Turns the references that linked models hold into this one into proxies, then lets every element die.
    /// Raises `TransactionOpen`. After any failure the model is open and unchanged.
    void close();

    /// A proxy of a concrete class. It lives for as long as something holds it and the model is open, and only
    /// elements of this model can refer to it. It keeps `id` with the qualified name of `metaClass`, its UUIDs in lower
    /// case and without the model if that is this one, so that equal identifiers denote equal elements. Raises
    /// `CannotCreateAbstractClass`.
    ModelElement createProxy(const meta::Class& metaClass, const ProxyId& id);

    /// The element that `proxy` stands for, if this or a linked model has it; otherwise `proxy` itself.
    ModelElement peekResolveProxy(const ModelElement::Impl& holder, const ModelElement& proxy) const;

    /// The same: all models are in memory, so there is nothing to load.
    ModelElement resolveProxy(const ModelElement::Impl& holder, const ModelElement& proxy) const {
        return peekResolveProxy(holder, proxy);
    }

    /// Where changes are recorded, shared with every linked model.
    Journal& journal() const noexcept { return *m_journal; }
    ModelListener* listener() const noexcept { return m_listener; }

private:
    friend class Model;
    friend class ModelElement::Impl;
    friend class Transaction;

    explicit Impl(const boost::uuids::uuid& identity);
    ~Impl();

    void addOwner() noexcept;
    void removeOwner() noexcept;
    void pin() noexcept { m_pins.fetch_add(1, std::memory_order_relaxed); }
    void unpin() noexcept;

    void checkModifiable() const;
    const Impl* findModel(const boost::uuids::uuid& identity) const noexcept;
    void shareJournal(const std::shared_ptr<Journal>& journal) noexcept;
    void convertIncomingReferences();
    void closeUnowned() noexcept;
    void releaseElements() noexcept;

    Model m_self;  ///< Not an owner. It lets elements hand out their model by reference.
    boost::uuids::uuid m_identity;
    std::shared_ptr<Journal> m_journal;
    ElementIndex m_elements;  ///< Stands for one reference to each element but the proxies.
    std::vector<Impl*> m_links;
    ModelListener* m_listener = nullptr;
    Model m_nextOrphan;             ///< Chains the models that wait for the end of a transaction to close.
    std::atomic<long> m_owners{0};  ///< Handles: they keep the model open.
    std::atomic<long> m_pins{0};    ///< Elements, and one for all handles: they keep this object in memory.
    int m_frost = 0;                ///< Freezers less thawers.
    bool m_alive = true;
};

inline Model::operator bool() const noexcept { return m_impl != nullptr && m_impl->isAlive(); }

/// Keeps a frozen model modifiable for as long as it lives.
class Model::Thawer {
public:
    explicit Thawer(Model model) noexcept : m_model(std::move(model)) { --m_model->m_frost; }
    Thawer(const Thawer&) = delete;
    Thawer& operator=(const Thawer&) = delete;
    ~Thawer() { ++m_model->m_frost; }

private:
    Model m_model;
};

/// For as long as it lives, every change of its model outside a thaw raises `ModelFrozen`.
class Model::Freezer {
public:
    explicit Freezer(Model model) noexcept : m_model(std::move(model)) { ++m_model->m_frost; }
    Freezer(const Freezer&) = delete;
    Freezer& operator=(const Freezer&) = delete;
    ~Freezer() { --m_model->m_frost; }

    [[nodiscard]] Thawer thaw() const noexcept { return Thawer(m_model); }

private:
    Model m_model;
};

}  // namespace qd::zero
