#pragma once

#include <memory>

#include "platform/qd0/Payload.hpp"
#include "platform/qd0/meta/PropertySerializer.hpp"
#include "platform/qd0/meta/Type.hpp"

// What the registry is given for each type, so that it can work with the type without knowing it. The tables only name
// these: the source of each type compiles its own, from Factories.ipp, so that a table need not see the types.
namespace ordalis::metamodel {

/// For every element class `X`.
template <class X>
struct ElementCollections {
    /// A sequence for an ordered property, else a set. Neither has an opposite.
    static std::unique_ptr<qd::zero::AbstractOwnedCollection> create(const qd::zero::ModelElement& owner,
                                                                     const qd::zero::meta::Property& property);
};

/// For a concrete element class `X` only.
template <class X>
struct Builders {
    static std::unique_ptr<qd::zero::ModelElement::Builder> create(const qd::zero::Model& model);
};

template <qd::zero::Enumeration E>
struct EnumFactories {
    /// A sequence for an ordered property, else a set.
    static std::unique_ptr<qd::zero::AbstractOwnedCollection> createCollection(
        const qd::zero::ModelElement& owner, const qd::zero::meta::Property& property);

    static void registerSerializers(qd::zero::meta::PropertySerializerRegistry& registry,
                                    const qd::zero::meta::Enum& type);
};

}  // namespace ordalis::metamodel
