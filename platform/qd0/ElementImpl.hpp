#pragma once

#include <atomic>
#include <cstdint>
#include <limits>

#include <boost/uuid/uuid.hpp>

namespace qd::zero {

class AbstractOwnedCollection;

/// What every element has: a UUID, a reference count and an alive flag.
class ElementImpl {
public:
    /// The count of an element whose destructor is running. No release can bring it to zero again.
    static constexpr std::int32_t REFCOUNT_DELETING = std::numeric_limits<std::int32_t>::min() / 2;

    /// If set, it is told of each collection whose owner has died for good. It must not throw.
    static void (*m_callback)(ElementImpl& owner, AbstractOwnedCollection& collection);

    /// A random (version 4) UUID from a generator of the calling thread.
    static boost::uuids::uuid generateNewUuid();

    ElementImpl(const ElementImpl&) = delete;
    ElementImpl& operator=(const ElementImpl&) = delete;
    virtual ~ElementImpl() = default;

    const boost::uuids::uuid& getUuid() const noexcept { return m_uuid; }

    /// False once the element has been destroyed or its model closed.
    bool isAlive() const noexcept { return m_alive; }

    void addRef() const noexcept { m_references.fetch_add(1, std::memory_order_relaxed); }

    /// Frees the element with its last reference.
    virtual void removeRef() const noexcept;

    std::int32_t useCount() const noexcept { return m_references.load(std::memory_order_relaxed); }

protected:
    /// The element starts alive and with one reference.
    explicit ElementImpl(const boost::uuids::uuid& id) noexcept : m_uuid(id) {}

    void setAlive(bool alive) noexcept { m_alive = alive; }
    void markDeleting() noexcept { m_references.store(REFCOUNT_DELETING); }

private:
    boost::uuids::uuid m_uuid;
    mutable std::atomic<std::int32_t> m_references{1};
    bool m_alive = true;
};

}  // namespace qd::zero
