#pragma once

#include <string>
#include <utility>

#include "platform/zobl/HostAllocated.hpp"

namespace zobl {

class ZOBClass;
class ZOBInterface;

/// On whose behalf a class is defined.
class ZOBClient {};

/// Describes a class to the host.
class ZOBClassInfo : public HostAllocated {
public:
    virtual const char* getName() const = 0;
    virtual const char* getQualifiedName() const = 0;
    virtual const char* getFullName() const = 0;

    /// Adds the superclass and the members. The host calls it when the class is first used.
    virtual void defineClass(ZOBClass* hostClass, const ZOBClient* client) = 0;

    virtual void* createInstance() = 0;

    /// Called when the last array with an object that is bound to `native` has gone.
    virtual void releaseInstance(ZOBInterface* object, void* native) noexcept = 0;
    virtual void updateInstance(void* /*native*/) {}
    virtual void classIsAbstract() {}

    virtual bool isFactoryClass() const = 0;
    virtual bool isHandleClass() const = 0;

    virtual int getAccess() const { return 0; }
    virtual int getArrayNature() const { return 0; }
    virtual int getConnectAccess() const { return 0; }
    virtual int getConnectivity() const { return 0; }
    virtual const void* getModule() const { return nullptr; }

    virtual bool areChildrenSaved() const { return true; }
    virtual bool isConstructedOnLoad() const { return true; }
    virtual bool isDestructible() const { return true; }
    virtual bool isInstanceLeaf() const { return getConnectivity() == 0 || getConnectivity() == 2; }
    virtual bool isLocked() const { return true; }

    virtual bool allowInstanceUpdates() const { return false; }
    virtual bool areClassFunctionsAllowed() const { return false; }
    virtual bool areExtensionMethodsAllowed() const { return false; }
    virtual bool arePropertiesCaseInsensitive() const { return false; }
    virtual bool doEventsHaveSeparateNamespace() const { return false; }
    virtual bool doesInexactPropertyNameIssueWarning() const { return false; }
    virtual bool isAbstract() const { return false; }
    virtual bool isCompatibleInexactProperties() const { return false; }
    virtual bool isEnumeration() const { return false; }
    virtual bool isFullNameDisplayed() const { return false; }
    virtual bool isHandleCompatible() const { return false; }
    virtual bool isHidden() const { return false; }
    virtual bool isIDConsistent() const { return false; }
    virtual bool isPropertyTruncationAllowed() const { return false; }
    virtual bool isSealed() const { return false; }
    virtual bool useClassDefaultsOnLoad() const { return false; }
    virtual bool usesCustomChildrenList() const { return false; }
    virtual bool usesRootRecords() const { return false; }
};

namespace factory {

/// A class that is written in C++. Its objects come from its constructor method, never from `createInstance`.
class ZoblFactoryClassInfo : public ZOBClassInfo {
public:
    explicit ZoblFactoryClassInfo(std::string qualifiedName)
        : m_name(qualifiedName.substr(qualifiedName.rfind('.') + 1)), m_qualifiedName(std::move(qualifiedName)) {}

    const char* getName() const override { return m_name.c_str(); }
    const char* getQualifiedName() const override { return m_qualifiedName.c_str(); }
    const char* getFullName() const override { return getQualifiedName(); }
    bool isFactoryClass() const override { return true; }
    void* createInstance() override { return nullptr; }

private:
    std::string m_name;
    std::string m_qualifiedName;
};

/// Each object stands for one native `X`.
template <class X, bool Owning>
class HandleClassInfo : public ZoblFactoryClassInfo {
public:
    using ZoblFactoryClassInfo::ZoblFactoryClassInfo;

    bool isHandleClass() const override { return true; }
};

/// The objects are plain values.
template <class X, class Y>
class NonHandleClassInfo : public ZoblFactoryClassInfo {
public:
    using ZoblFactoryClassInfo::ZoblFactoryClassInfo;

    bool isHandleClass() const override { return false; }
    void releaseInstance(ZOBInterface* /*object*/, void* /*native*/) noexcept override {}
};

}  // namespace factory
}  // namespace zobl
