#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/zobl/Class.hpp"

namespace zobl {

class ZOBPackage;

/// Describes a package to the host.
class ZOBPackageInfo : public HostAllocated {
public:
    /// Without the names of the packages around it.
    virtual const char* getName() const = 0;

    /// Adds the classes. The host calls it when one of them is first asked for.
    virtual void initializePackage(ZOBPackage* /*package*/) {}

    virtual const char* getDescription() const { return nullptr; }
    virtual const char* getDetailedDescription() const { return nullptr; }
    virtual const char* getH1Line() const { return nullptr; }
    virtual const char* getHelpText() const { return nullptr; }
    virtual const void* getMethodSelector() const { return nullptr; }
    virtual bool isDestructible() const { return true; }
    virtual bool isLocked() const { return true; }
};

/// A package of the host. Like everything of the object system it lives for good, and is used on one thread.
///
/// Registering a name again gives the package a new description and, on their next use, new classes. Objects of the old
/// classes go on working.
class ZOBPackage {
public:
    static void addPackage(std::unique_ptr<ZOBPackageInfo> info) { root().addSubPackage(std::move(info)); }

    /// Null if there is none. The null name gives the package of the built-in classes.
    static ZOBPackage* getPackage(const ZOBInterned& qualifiedName);

    void addSubPackage(std::unique_ptr<ZOBPackageInfo> info);
    void addClass(std::unique_ptr<ZOBClassInfo> info, int ownership);

    const ZOBPackageInfo* getInfo() const noexcept { return m_info.get(); }

    /// In the order in which they were added. Initialises the package if that has not been done.
    const std::vector<ZOBClass*>& getClasses();

private:
    explicit ZOBPackage(std::string prefix) : m_prefix(std::move(prefix)) {}
    static ZOBPackage& root();

    std::string m_prefix;  ///< The qualified name and a dot.
    std::unique_ptr<ZOBPackageInfo> m_info;
    bool m_initialized = false;
    std::vector<ZOBClass*> m_classes;
    std::vector<std::unique_ptr<ZOBClass>> m_everyClassEver;
};

}  // namespace zobl
