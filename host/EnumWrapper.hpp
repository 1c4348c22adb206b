#pragma once

#include <memory>
#include <utility>

#include "host/EnumMethods.hpp"
#include "platform/zobl/Package.hpp"

namespace ti {

/// Makes `hostClass` a subclass of "int32" with a constructor and the literals of `enumeration`.
void defineEnumValues(zobl::ZOBClass* hostClass, const zobl::ZOBClient* client,
                      const qd::zero::meta::Enum& enumeration);

/// Lets the host turn text into values of the enumeration, whose class it must have. Replaces earlier conversions.
void installEnumConversions(const qd::zero::meta::Enum& enumeration);

}  // namespace ti

namespace qd::zero::ti {

/// Describes the host class of the enumeration `E`.
template <Enumeration E>
class QD0EnumInfo : public zobl::factory::NonHandleClassInfo<E, E> {
public:
    QD0EnumInfo() : zobl::factory::NonHandleClassInfo<E, E>(::ti::HostForm<E>::typeName()) {}

    bool isEnumeration() const override { return true; }
    bool isConstructedOnLoad() const override { return false; }

    void defineClass(zobl::ZOBClass* hostClass, const zobl::ZOBClient* client) override {
        using namespace ::ti;
        defineEnumValues(hostClass, client, metaEnumOf<E>());
        zobl::factory::detail::initStringDataTypes();
        addMethod(hostClass, "getValue", zobl::kIntegerType, invokeEnumIntMethod<E>, enumGetValue<E>);
        addMethod(hostClass, "getLiteral", zobl::kTextType, invokeEnumTextMethod<E>, enumGetLiteral<E>);
        addMethod(hostClass, "getPublicIdentifier", zobl::kTextType, invokeEnumTextMethod<E>,
                  enumGetPublicIdentifier<E>);
    }

private:
    using Invoker = zobl::factory::impl::Invoker;

    template <class Result>
    void addMethod(zobl::ZOBClass* hostClass, const char* name, const char* outputType, Invoker::Function invoker,
                   Result (*target)(std::int32_t)) const {
        using zobl::factory::MethodAttributes;
        constexpr MethodAttributes kAttributes(MethodAttributes::kTakesSelf | MethodAttributes::kHidden);
        auto method = std::make_unique<zobl::factory::impl::MethodImpl>(name, kAttributes, invoker, target);
        Invoker::createSignature("", outputType, std::array{this->getQualifiedName()}, method->signature());
        hostClass->addMethod(std::move(method));
    }
};

}  // namespace qd::zero::ti

namespace ti {

template <qd::zero::Enumeration E>
class EnumWrapper final : public qd::zero::ti::QD0EnumInfo<E> {
public:
    static void registerClass(zobl::ZOBPackage* package) {
        package->addClass(std::make_unique<EnumWrapper>(), 2);
        installEnumConversions(metaEnumOf<E>());
    }
};

}  // namespace ti
