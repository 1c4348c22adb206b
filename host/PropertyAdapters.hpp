#pragma once

#include <memory>

#include "host/HostForm.hpp"

namespace zobl::factory {
namespace impl {

using ReleaseHook = void (*)(ZOBInterface* self, ZOBValue value);

/// Reads a `V` from the element of class `C` behind a host object, through the function `F`.
template <class V, class C, class F = V (*)(C*), class R = V>
class AdaptedClassGetter final : public Getter {
public:
    AdaptedClassGetter(F function, ReleaseHook hook) noexcept : m_function(function), m_hook(hook) {}

    ZOBValue get(ZOBInterface* self) const override { return ::ti::HostForm<R>::toHost(read(self)); }
    const char* getTypeName() const override { return ::ti::HostForm<R>::typeName(); }

    void release(ZOBInterface* self, ZOBValue value) const override {
        if (m_hook != nullptr) m_hook(self, value);
        ::ti::HostForm<R>::release(value);
    }

    /// Always none, but it raises what `get` raises.
    Enumeration<ZOBInterface*> getInterfaces(ZOBInterface* self) const override {
        read(self);
        return {};
    }

private:
    V read(ZOBInterface* object) const {
        C self = ::ti::requireSelf<C>(object);
        return m_function(&self);
    }

    F m_function;
    ReleaseHook m_hook;
};

/// Writes a `V` to the element of class `C` behind a host object, through the function `F`.
template <class V, class C, class F = void (*)(C*, const V&)>
class AdaptedClassSetter final : public Setter {
public:
    explicit AdaptedClassSetter(F function) noexcept : m_function(function) {}

    void set(ZOBInterface* object, ZOBValue value) const override {
        C self = ::ti::requireSelf<C>(object);
        m_function(&self, ::ti::HostForm<V>::fromHost(value));
    }

    const char* getTypeName() const override { return ::ti::HostForm<V>::typeName(); }

private:
    F m_function;
};

}  // namespace impl

/// Adds a read-only property.
template <class V, class C>
void defineProperty(ZOBClass* hostClass, const char* name, V (*getter)(C*), int flags, impl::ReleaseHook hook) {
    hostClass->addProperty(std::make_unique<impl::PropertyImpl>(
        name, flags, std::make_unique<impl::AdaptedClassGetter<V, C>>(getter, hook), nullptr));
}

template <class V, class C>
void defineProperty(ZOBClass* hostClass, const char* name, V (*getter)(C*), void (*setter)(C*, const V&), int flags,
                    impl::ReleaseHook hook) {
    hostClass->addProperty(std::make_unique<impl::PropertyImpl>(
        name, flags, std::make_unique<impl::AdaptedClassGetter<V, C>>(getter, hook),
        std::make_unique<impl::AdaptedClassSetter<V, C>>(setter)));
}

}  // namespace zobl::factory
