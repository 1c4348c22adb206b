#pragma once

#include <cstdint>
#include <vector>

#include "platform/qd0/AbstractOwnedCollection.hpp"

namespace qd::zero {

class GenericPrimitiveInterface {
public:
    virtual ~GenericPrimitiveInterface() = default;
};

/// Access by position, from 0. A position out of range raises `InvalidValue`.
class GenericPrimitiveSequenceInterface : public GenericPrimitiveInterface {
public:
    virtual Value genericAt(std::size_t position) const = 0;
    virtual void genericInsert(const Value& value, std::size_t position) = 0;
    virtual void genericReplace(const Value& value, std::size_t position) = 0;
    virtual void genericRemoveAt(std::size_t position) = 0;

    /// The first position of the value, or -1.
    virtual std::int32_t genericIndexOf(const Value& value) const = 0;
};

/// A collection of plain values. A value of a wrong type raises `CannotCastIncompatibleTypes` before any change.
class AbstractPrimitiveCollection : public AbstractOwnedCollection {
public:
    enum class Kind { SET = 0, SEQUENCE = 1 };

    virtual void clear() = 0;
    virtual std::size_t size() const = 0;
    virtual std::vector<Value> getAllValues() const = 0;
    virtual void genericAdd(const Value& value) = 0;
    virtual void genericRemove(const Value& value) = 0;

    /// Owned by the collection; null for a set.
    virtual GenericPrimitiveInterface* getGenericInterface() const { return nullptr; }
    virtual Kind getKind() const = 0;

protected:
    using AbstractOwnedCollection::AbstractOwnedCollection;
};

}  // namespace qd::zero
