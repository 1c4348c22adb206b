#pragma once

#include <concepts>
#include <functional>
#include <utility>

#include "platform/qd0/ElementImpl.hpp"
#include "platform/qd0/Hash.hpp"

namespace qd::zero {

/// Asks a handle to take over a reference that the caller already holds.
struct AdoptReference {};

/// One counted pointer to an element, or to none. Two handles are equal when they denote the same element.
///
/// A handle keeps its element in memory, not in its model: it may outlive both, and then tests false.
class ElementHandle {
public:
    ElementHandle() noexcept = default;
    explicit ElementHandle(const ElementImpl* impl) noexcept : ElementHandle(impl, AdoptReference{}) { addRef(); }
    ElementHandle(const ElementImpl* impl, AdoptReference) noexcept : m_impl(const_cast<ElementImpl*>(impl)) {}
    ElementHandle(const ElementHandle& other) noexcept : m_impl(other.m_impl) { addRef(); }
    ElementHandle(ElementHandle&& other) noexcept : m_impl(other.release()) {}
    ~ElementHandle() { removeRef(); }

    ElementHandle& operator=(const ElementHandle& other) noexcept { return *this = ElementHandle(other); }
    ElementHandle& operator=(ElementHandle&& other) noexcept {
        const ElementHandle previous(std::exchange(m_impl, other.release()), AdoptReference{});
        return *this;
    }

    /// True when there is an element and it is alive.
    explicit operator bool() const noexcept { return m_impl != nullptr && m_impl->isAlive(); }

    /// True when there is no element at all, not even a dead one.
    bool isEmpty() const noexcept { return m_impl == nullptr; }

    friend bool operator==(const ElementHandle&, const ElementHandle&) noexcept = default;

    /// The hash of the element's UUID; 0 for an empty handle.
    std::size_t hash() const noexcept {
        return isEmpty() ? 0 : services::hashers::QD0Hasher<boost::uuids::uuid>{}(m_impl->getUuid());
    }

    /// Counts by hand, for references that are kept outside handles. Both leave an empty handle alone.
    void addRef() const noexcept {
        if (m_impl != nullptr) m_impl->addRef();
    }
    void removeRef() const noexcept {
        if (m_impl != nullptr) m_impl->removeRef();
    }

    /// Empties the handle and leaves its reference to the caller.
    ElementImpl* release() noexcept { return std::exchange(m_impl, nullptr); }

    /// Closes the gap that the empty handle `*gap` leaves in an array that ends at `end`: each later handle moves one
    /// place down, and the last is left empty. Unlike a move, it need not test a target for an element to let go.
    template <class H>
    static void closeGap(H* gap, H* end) noexcept {
        for (H* next = gap + 1; next != end; gap = next++) gap->m_impl = next->release();
    }

protected:
    ElementImpl* pointer() const noexcept { return m_impl; }

private:
    ElementImpl* m_impl = nullptr;
};

/// Makes `Self` the handle of `Self::Impl`. A handle derives from the handle of its superclass, so widening is free.
template <class Self, class Base>
class TypedHandle : public Base {
public:
    TypedHandle() noexcept = default;

    /// These narrow without a test of the element's class; `elementCast` makes that test.
    explicit TypedHandle(const ElementHandle& other) noexcept : Base(other) {}
    explicit TypedHandle(const ElementImpl* impl) noexcept : Base(impl) {}
    TypedHandle(const ElementImpl* impl, AdoptReference adopt) noexcept : Base(impl, adopt) {}

    auto* get() const noexcept { return static_cast<typename Self::Impl*>(this->pointer()); }
    auto* operator->() const noexcept { return get(); }
    auto& operator*() const noexcept { return *get(); }
};

/// Passes an element that something else keeps in memory as a `const H&`, without touching its count.
template <class H>
class Borrowed {
public:
    explicit Borrowed(const ElementImpl* impl) noexcept : m_handle(impl, AdoptReference{}) {}
    Borrowed(const Borrowed&) = delete;
    Borrowed& operator=(const Borrowed&) = delete;
    ~Borrowed() { m_handle.release(); }

    operator const H&() const noexcept { return m_handle; }

private:
    H m_handle;
};

namespace meta {
class Class;
}

/// The handle of any element.
class ModelElement : public TypedHandle<ModelElement, ElementHandle> {
public:
    class Impl;
    class Builder;
    class Constrainables;

    using TypedHandle::TypedHandle;

    /// The class that every class derives from.
    static const meta::Class& metaClass();
};

template <class H>
concept Handle = std::derived_from<H, ModelElement>;

/// The element as an `H`, or an empty handle if it is of another class.
template <Handle H>
H elementCast(const std::derived_from<ModelElement> auto& element) {
    return !element.isEmpty() && element->isA(H::metaClass()) ? H(element) : H();
}

}  // namespace qd::zero

template <qd::zero::Handle H>
struct std::hash<H> {
    // Not `noexcept`: that is what makes the standard containers keep each hash in its node.
    std::size_t operator()(const H& handle) const { return handle.hash(); }
};
