#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/zobl/Errors.hpp"
#include "platform/zobl/Method.hpp"

namespace zobl {

/// A shared list of host objects. An empty one allocates nothing.
template <class T>
class Enumeration {
public:
    bool empty() const noexcept { return !m_elements || m_elements->empty(); }

private:
    std::shared_ptr<const std::vector<T>> m_elements;
};

namespace factory::impl {

/// Raises "InvalidHandle" if the look-up of the object's native side has found nothing.
template <class Handle>
void validateSelfPointer(const Handle* self) {
    if (self->isEmpty()) qaErrMsgId(component_TESKEL::catalog_class::key_InvalidHandle());
}

class Getter {
public:
    virtual ~Getter() = default;

    /// What `get` returns goes back to `release`.
    virtual ZOBValue get(ZOBInterface* self) const = 0;
    virtual void release(ZOBInterface* self, ZOBValue value) const = 0;
    virtual const char* getTypeName() const = 0;

    /// The host objects that the value keeps alive.
    virtual Enumeration<ZOBInterface*> getInterfaces(ZOBInterface* self) const = 0;
    virtual const qaArray_tag* getDefaultValue() const { return nullptr; }
};

class Setter {
public:
    virtual ~Setter() = default;

    virtual void set(ZOBInterface* self, ZOBValue value) const = 0;
    virtual const char* getTypeName() const = 0;
};

/// A property that answers the host's queries from a word of flags.
class PropertyImplBase : public ZOBPropInfo {
public:
    PropertyImplBase(std::string name, int flags) : m_name(std::move(name)), m_flags(flags) {}

    const char* getName() const override { return m_name.c_str(); }
    const char* getDescription() const override { return ""; }
    const char* getDetailedDescription() const override { return getDescription(); }
    int getGetAccess() const override { return accessLevel(m_flags, 1 << 20); }
    int getSetAccess() const override { return accessLevel(m_flags, 1 << 23); }

    bool getFlag(unsigned query) const override {
        constexpr int kInverted = 1 << 11;
        return ((m_flags ^ kInverted) >> query & 1) != 0;
    }

private:
    std::string m_name;
    int m_flags;
};

/// A property made of a getter and, unless it is read-only, a setter.
class PropertyImpl final : public PropertyImplBase {
public:
    PropertyImpl(std::string name, int flags, std::unique_ptr<Getter> getter, std::unique_ptr<Setter> setter)
        : PropertyImplBase(std::move(name), flags), m_getter(std::move(getter)), m_setter(std::move(setter)) {}

    const Getter& getGetter() const noexcept { return *m_getter; }

    ZOBDataTypePtr getTypeName() const override { return m_getter->getTypeName(); }
    ZOBValue getValue(ZOBInterface* self) const override { return m_getter->get(self); }
    void releaseValue(ZOBInterface* self, ZOBValue value) const override { m_getter->release(self, value); }
    const qaArray_tag* getDefaultValue() const override { return m_getter->getDefaultValue(); }
    bool isWritable() const override { return m_setter != nullptr; }
    void setValue(ZOBInterface* self, ZOBValue value) const override { m_setter->set(self, value); }

private:
    std::unique_ptr<Getter> m_getter;
    std::unique_ptr<Setter> m_setter;
};

}  // namespace factory::impl
}  // namespace zobl
