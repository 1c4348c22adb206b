#pragma once

#include <memory>
#include <type_traits>

#include "host/ElementMethods.hpp"
#include "host/PrimitiveProperty.hpp"
#include "host/PropertyAdapters.hpp"
#include "metamodel/MetaPackageOrdalis_datamodel.hpp"
#include "platform/zobl/Package.hpp"

namespace qd::zero::ti {

/// Describes the host class of the element class `X`. Its name, superclass and constructor follow from the metamodel;
/// a subclass lists the properties and create-into methods.
template <class X>
class QD0WrapperInfo : public zobl::factory::HandleClassInfo<X, false> {
public:
    using Construct = ::ti::ConstructMethod;

    QD0WrapperInfo() : zobl::factory::HandleClassInfo<X, false>(hostNameOf(X::metaClass())) {}

    bool isAbstract() const override { return X::metaClass()->isAbstract(); }
    void releaseInstance(zobl::ZOBInterface* /*object*/, void* native) noexcept override { releaseElement(native); }

    void defineClass(zobl::ZOBClass* hostClass, const zobl::ZOBClient* /*client*/) override {
        hostClass->addSuperclasses({::ti::makeInternedName(hostNameOf(X::metaClass()->getSuperclass()))}, 1, 0, 1);
        zobl::factory::detail::initStringDataTypes();
        if (!isAbstract()) hostClass->addMethod(std::make_unique<Construct>(X::metaClass()));
        defineMembers(hostClass);
        hostClass->addMethod(::ti::createStaticMetaClassMethod(&X::metaClass));
    }

private:
    virtual void defineMembers(zobl::ZOBClass* /*host*/) const {}
};

}  // namespace qd::zero::ti

namespace ti {

/// The base of `Wrapper`, the wrapper of `X`, with the words in which it lists its members.
template <class Wrapper, class X>
class ClassWrapper : public qd::zero::ti::QD0WrapperInfo<X> {
public:
    static void registerClass(zobl::ZOBPackage* package) { package->addClass(std::make_unique<Wrapper>(), 2); }

protected:
    using Impl = typename X::Impl;
    using Meta = MetaPackageOrdalis_datamodel;

    /// The create-into method of a containment, which attaches through `Attach`: its setter or its mutable getter.
    template <qd::zero::meta::Property Meta::*Containment, auto Attach>
    class CreateInto final : public CreateIntoMethod {
    public:
        CreateInto() : CreateIntoMethod(Meta::getInstance()->*Containment) {}

    private:
        void attach(const qd::zero::ModelElement& owner, const qd::zero::ModelElement& child) const override {
            attachWith(Attach, *X(owner), child);
        }
    };

    template <auto Get, auto Set>
    static void addProperty(zobl::ZOBClass* host, const char* name) {
        using V = std::remove_cvref_t<std::invoke_result_t<decltype(Get), Impl>>;
        zobl::factory::defineProperty<V, X>(
            host, name, [](X* self) -> V { return (self->get()->*Get)(); },
            [](X* self, const V& value) { (self->get()->*Set)(value); }, 0, nullptr);
    }

    /// A UUID, as its hyphenated text. Other text raises `InvalidValue`.
    template <auto Get, auto Set>
    static void addUuid(zobl::ZOBClass* host, const char* name) {
        zobl::factory::defineProperty<std::u16string, X>(
            host, name, [](X* self) { return qd::zero::uuidToText((self->get()->*Get)()); },
            [](X* self, const std::u16string& text) { (self->get()->*Set)(qd::zero::parseUuid(text)); }, 0, nullptr);
    }

    template <auto Get>
    static void addCollection(zobl::ZOBClass* host, const char* name) {
        using V = const qd::zero::ReferenceCollection*;
        zobl::factory::defineProperty<V, X>(
            host, name, [](X* self) -> V { return &(self->get()->*Get)(); }, 0, nullptr);
    }

    template <qd::zero::meta::Property Meta::*Attribute>
    static void addDateTime(zobl::ZOBClass* host, const char* name) {
        host->addProperty(std::make_unique<qd::zero::ti::PrimitiveProperty>(name, Meta::getInstance()->*Attribute));
    }

private:
    template <class Sequence>
    static void attachWith(Sequence& (Impl::*getter)(), Impl& owner, const qd::zero::ModelElement& child) {
        (owner.*getter)().add(typename Sequence::value_type(child));
    }

    template <class Child>
    static void attachWith(void (Impl::*setter)(const Child&), Impl& owner, const qd::zero::ModelElement& child) {
        (owner.*setter)(Child(child));
    }
};

}  // namespace ti
