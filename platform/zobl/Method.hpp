#pragma once

#include <memory>
#include <span>
#include <string>
#include <utility>

#include "platform/zobl/MemberInfo.hpp"

namespace zobl::factory {

/// The access level that three bits of a word of flags stand for; the lowest of them is `firstBit`.
constexpr int accessLevel(int flags, int firstBit) noexcept {
    if ((flags & (firstBit << 1)) != 0) return 1;
    if ((flags & (firstBit << 2)) != 0) return 2;
    return (flags & firstBit) != 0 ? 5 : 0;
}

/// The word of flags of a method.
class MethodAttributes {
public:
    enum Flag : int {
        kUnlocked = 0x1,
        kHidden = 0x2,
        kSealed = 0x4,
        kStatic = 0x8,
        kAbstract = 0x10,
        kDestructible = 0x20,
        kFirstAccessBit = 0x40,
        kOverridesAllSignatures = 0x200,
        kTakesSelf = 0x1000,
    };

    constexpr explicit MethodAttributes(int flags = 0) noexcept : m_flags(flags) {}

    constexpr int flags() const noexcept { return m_flags; }
    constexpr bool has(Flag flag) const noexcept { return (m_flags & flag) != 0; }
    constexpr bool isLocked() const noexcept { return !has(kUnlocked); }
    constexpr bool doesMethodOverrideAllSignatures() const noexcept { return has(kOverridesAllSignatures); }

private:
    int m_flags;
};

/// A method that answers the host's queries from its attributes.
class ZoblMethod : public ZOBMethodInfo {
public:
    ZoblMethod(std::string name, MethodAttributes attributes, std::string description = {})
        : m_name(std::move(name)), m_attributes(attributes), m_description(std::move(description)) {}

    /// Must be filled before the method is added to a class.
    std::unique_ptr<ZOBMethodSignature>& signature() noexcept { return m_signature; }

    const char* getName() const override { return m_name.c_str(); }
    const char* getDescription() const override { return m_description.c_str(); }
    const ZOBMethodSignature* getMethodSignature() const override { return m_signature.get(); }
    int getMemberAccess() const override {
        return accessLevel(m_attributes.flags(), MethodAttributes::kFirstAccessBit);
    }

    bool isStatic() const override { return m_attributes.has(MethodAttributes::kStatic); }
    bool isAbstract() const override { return m_attributes.has(MethodAttributes::kAbstract); }
    bool isSealed() const override { return m_attributes.has(MethodAttributes::kSealed); }
    bool isVisible() const override { return !m_attributes.has(MethodAttributes::kHidden); }
    bool isDestructible() const override { return m_attributes.has(MethodAttributes::kDestructible); }
    bool isLocked() const override { return m_attributes.isLocked(); }
    bool doesMethodOverrideAllSignatures() const override { return m_attributes.doesMethodOverrideAllSignatures(); }

private:
    std::string m_name;
    MethodAttributes m_attributes;
    std::string m_description;
    std::unique_ptr<ZOBMethodSignature> m_signature;
};

namespace impl {

/// A target function, and the function that knows how to call it.
struct Invoker {
    using Function = void (*)(const Invoker& invoker, std::size_t count, int* producedOutputs, qaArray_tag** outputs,
                              int inputCount, qaArray_tag* const* inputs);
    using Target = void (*)();

    /// Fills `signature`. The input names are separated by blanks; a null type is left out.
    static void createSignature(std::string_view inputNames, const char* output, std::span<const char* const> inputs,
                                std::unique_ptr<ZOBMethodSignature>& signature);

    Function function;
    Target target;
    bool takesSelf;
};

/// A method that hands every call to an invoker. It is static unless its attributes say that it takes its object.
class MethodImpl final : public ZoblMethod {
public:
    template <class Target>
    MethodImpl(std::string name, MethodAttributes attributes, Invoker::Function invoker, Target* target)
        : ZoblMethod(std::move(name), withStaticBit(attributes)),
          m_invoker{invoker, reinterpret_cast<Invoker::Target>(target), attributes.has(MethodAttributes::kTakesSelf)} {}

    void invoke(std::size_t count, int* producedOutputs, qaArray_tag** outputs, int inputCount,
                qaArray_tag* const* inputs) override {
        m_invoker.function(m_invoker, count, producedOutputs, outputs, inputCount, inputs);
    }

private:
    static MethodAttributes withStaticBit(MethodAttributes attributes) noexcept {
        if (attributes.has(MethodAttributes::kTakesSelf)) return attributes;
        return MethodAttributes(attributes.flags() | MethodAttributes::kStatic);
    }

    Invoker m_invoker;
};

}  // namespace impl
}  // namespace zobl::factory
