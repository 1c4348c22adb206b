#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/qd0/Handle.hpp"

namespace qd::zero {

/// A collection of elements for callers that do not know their class.
///
/// An empty or dead element is ignored. One of a wrong class raises `CannotAddIncompatibleTypes` from every edit, and
/// is simply absent for every question.
class GenericCollectionInterface {
public:
    virtual ~GenericCollectionInterface() = default;

    virtual std::size_t size() const = 0;
    virtual void genericAdd(const ModelElement& element) = 0;

    /// Makes the collection hold the element: at `index`, if it has an order.
    virtual void genericEnsureAt(const ModelElement& element, std::size_t /*index*/) { genericAdd(element); }
    virtual void genericRemove(const ModelElement& element) = 0;
    virtual void genericClear() = 0;

    /// Clears without telling the elements.
    virtual void basicClear() = 0;
    virtual bool genericContains(const ModelElement& element) const = 0;

    virtual bool isSequenceInterface() const { return false; }
    virtual bool isMapInterface() const { return false; }
    virtual bool isMultimapInterface() const { return false; }
};

/// Adds positions, from 0; proxies have one like any element. An index out of range raises `InvalidValue`.
class GenericSequenceInterface : public GenericCollectionInterface {
public:
    bool isSequenceInterface() const override { return true; }

    /// Resolves a proxy at the position if it can.
    virtual ModelElement genericAt(std::size_t index) const = 0;
    virtual void genericInsert(const ModelElement& element, std::size_t index) = 0;
    virtual void genericReplace(const ModelElement& element, std::size_t index) = 0;
    virtual void genericRemoveAt(std::size_t index) = 0;

    /// The first position of the element, or -1. Resolves no proxy.
    virtual std::int32_t genericIndexOf(const ModelElement& element) const = 0;
};

}  // namespace qd::zero
