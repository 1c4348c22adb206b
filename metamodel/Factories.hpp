#pragma once

#include <memory>

#include "platform/qd0/Payload.hpp"
#include "platform/qd0/meta/PropertySerializer.hpp"
#include "platform/qd0/meta/Type.hpp"

// What the registry is given for each type, so that it can work with the type without knowing it. The tables only name
// these: the source of each type instantiates its own, from Factories.ipp, so that a table need not see the types.
namespace ordalis::metamodel {

/// For every element class `X`: a sequence for an ordered property, else a set. Neither has an opposite.
template <class X>
std::unique_ptr<qd::zero::AbstractOwnedCollection> createCollectionFor(const qd::zero::ModelElement& owner,
                                                                       const qd::zero::meta::Property& property);

/// For every enumeration `E`: a sequence for an ordered property, else a set.
template <qd::zero::Enumeration E>
std::unique_ptr<qd::zero::AbstractOwnedCollection> createPrimitiveCollectionFor(
    const qd::zero::ModelElement& owner, const qd::zero::meta::Property& property);

/// For a concrete element class `X` only: its builder on `model`.
template <class X>
std::unique_ptr<qd::zero::ModelElement::Builder> createBuilderFor(const qd::zero::Model& model);

/// Gives `registry` the three text forms of `E`, under "", "ID" and "PublicID".
template <qd::zero::Enumeration E>
void registerSerializersFor(qd::zero::meta::PropertySerializerRegistry& registry, const qd::zero::meta::Enum& type);

}  // namespace ordalis::metamodel
