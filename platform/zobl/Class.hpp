#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/zobl/ClassInfo.hpp"
#include "platform/zobl/MemberInfo.hpp"

namespace zobl {

using ZOBInterfacePtr = std::shared_ptr<ZOBInterface>;

/// Walks a list of descriptions.
class ZOBIterator {
public:
    explicit ZOBIterator(std::vector<HostAllocated*> elements) noexcept : m_elements(std::move(elements)) {}

    /// Null after the last one.
    HostAllocated* nextElement() noexcept { return m_next < m_elements.size() ? m_elements[m_next++] : nullptr; }

private:
    std::vector<HostAllocated*> m_elements;
    std::size_t m_next = 0;
};

inline ZOBMethodInfo* zobiToMethod(HostAllocated* element) noexcept { return dynamic_cast<ZOBMethodInfo*>(element); }

/// A call of the constructor of a superclass.
struct ZOBSuperclassCall {
    ZOBInterned className;
    ZOBMethodInfo* constructor;
    int outputCount;
    qaArray_tag** outputs;
    int inputCount;
    qaArray_tag* const* inputs;
};

/// A class of the host. It owns the descriptions that are added to it, and inherits those of its superclass.
class ZOBClass {
public:
    /// The class, defined and with its package initialised; null if there is none.
    static ZOBClass* getClass(const ZOBInterned& qualifiedName, const void* functionHandle = nullptr);

    /// The same, but raises "UnknownName" if there is none.
    static ZOBClass& requireClass(const ZOBInterned& qualifiedName);

    ZOBClass(ZOBInterned qualifiedName, std::unique_ptr<ZOBClassInfo> info) noexcept
        : m_qualifiedName(qualifiedName), m_info(std::move(info)) {}

    const char* getName() const { return m_info->getName(); }
    ZOBInterned getInternedName() const noexcept { return m_qualifiedName; }
    ZOBClassInfo& getInfo() const noexcept { return *m_info; }

    /// A class has one superclass here, so `names` holds one name. The three options have no meaning.
    void addSuperclasses(const std::vector<ZOBInterned>& names, int, int, int);
    void addProperty(std::unique_ptr<ZOBPropInfo> property) { m_members.properties.push_back(std::move(property)); }
    void addMethod(std::unique_ptr<ZOBMethodInfo> method) { m_members.methods.push_back(std::move(method)); }
    void addEnumerationValue(std::unique_ptr<ZOBEnumInfo> literal) { m_members.literals.push_back(std::move(literal)); }

    /// What the definition has added, in its order.
    struct Members {
        const ZOBClass* superclass = nullptr;
        std::vector<std::unique_ptr<ZOBPropInfo>> properties;
        std::vector<std::unique_ptr<ZOBMethodInfo>> methods;
        std::vector<std::unique_ptr<ZOBEnumInfo>> literals;
    };
    const Members& getMembers() const noexcept { return m_members; }

    /// Iterate over the class's own methods: all of them, or those of one name. The constructor has the class's name.
    ZOBIterator getIterator() const { return getMethods({}); }
    ZOBIterator getMethods(const ZOBInterned& name) const;

    /// These raise "UnknownMember" if neither the class nor a superclass has it. A constructor is no such method.
    const ZOBPropInfo& requireProperty(std::string_view name) const;
    ZOBMethodInfo& requireMethod(std::string_view name) const;
    ZOBEnumInfo& requireLiteral(std::string_view name) const;

    bool isA(const ZOBInterned& qualifiedName) const noexcept;

    /// Runs constructors of superclasses on an object under construction.
    void callSuperclassConstructors(const ZOBInterfacePtr& object, std::size_t count, const ZOBSuperclassCall* calls,
                                    int options) const;

private:
    void define();

    template <class Member>
    Member& require(std::vector<std::unique_ptr<Member>> Members::*list, std::string_view name) const;

    ZOBInterned m_qualifiedName;
    std::unique_ptr<ZOBClassInfo> m_info;
    Members m_members;
    bool m_defined = false;
};

}  // namespace zobl
