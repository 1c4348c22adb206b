#pragma once

#include <cstddef>

#include "platform/qd0/Handle.hpp"

namespace qd::zero {

class Model;

/// The number of a property in its class: from 1, continuing through the superclass.
using PropertyIndex = std::size_t;

/// The handles of the elements that make up a metamodel. Each `Impl` is in the header of the same name.
namespace meta {

class NamedElement : public TypedHandle<NamedElement, ModelElement> {
public:
    class Impl;
    using TypedHandle::TypedHandle;
};

class Type : public TypedHandle<Type, NamedElement> {
public:
    class Impl;
    using TypedHandle::TypedHandle;
};

class PrimitiveType : public TypedHandle<PrimitiveType, Type> {
public:
    class Impl;
    using TypedHandle::TypedHandle;
    static const Class& metaClass();
};

class Class : public TypedHandle<Class, Type> {
public:
    class Impl;
    using TypedHandle::TypedHandle;
    static const Class& metaClass();
};

class Enum : public TypedHandle<Enum, Type> {
public:
    class Impl;
    using TypedHandle::TypedHandle;
    static const Class& metaClass();
};

class EnumLiteral : public TypedHandle<EnumLiteral, NamedElement> {
public:
    class Impl;
    using TypedHandle::TypedHandle;
    static const Class& metaClass();
};

class TypedElement : public TypedHandle<TypedElement, NamedElement> {
public:
    class Impl;
    using TypedHandle::TypedHandle;
};

class Property : public TypedHandle<Property, TypedElement> {
public:
    class Impl;
    using TypedHandle::TypedHandle;
    static const Class& metaClass();
};

class Package : public TypedHandle<Package, NamedElement> {
public:
    class Impl;
    using TypedHandle::TypedHandle;
    static const Class& metaClass();

    /// A package without a name. The nil UUID asks for a fresh one.
    static Package create(const Model& model, const boost::uuids::uuid& id);
};

}  // namespace meta
}  // namespace qd::zero
