#pragma once

#include <memory>

#include "platform/qa/Array.hpp"
#include "platform/qd0/Builder.hpp"

namespace qd::zero::ti::detail {

/// A builder on `model`, filled from one element of a struct array.
///
/// Each field names a property. A containment takes structs and a many-valued reference elements, alone or in a cell
/// array. The field "metaClass", a qualified name or a meta class, picks the class in place of `metaClass`; the caller
/// must test whether it can use that class. An unknown field or a wrong value raises `InvalidInitializerField`, and an
/// array that is no struct `InvalidValue`.
///
/// Null if the class is abstract or the array has no such element.
std::unique_ptr<ModelElement::Builder> createBuilderFromStruct(const qaArray_tag* array, std::size_t index,
                                                               const Model& model, const meta::Class& metaClass);

/// The same. It is the form for callers that accept an array of any length.
inline std::unique_ptr<ModelElement::Builder> createBuilderFromStructFirst(const qaArray_tag* array, std::size_t index,
                                                                           const Model& model,
                                                                           const meta::Class& metaClass) {
    return createBuilderFromStruct(array, index, model, metaClass);
}

/// The UUID of which the array is the hyphenated text, or nothing.
boost::optional<boost::uuids::uuid> extractUuid(const qaArray_tag* array) noexcept;

/// The same, but raises `InvalidValue` instead.
boost::uuids::uuid requireUuid(const qaArray_tag* array);

}  // namespace qd::zero::ti::detail
