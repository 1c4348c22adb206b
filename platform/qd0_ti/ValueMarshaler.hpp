#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/qa/Array.hpp"
#include "platform/qd0/AbstractPrimitiveCollection.hpp"

namespace qd::zero::ti {

/// Carries the values of one type between the framework and the host. An array that is returned is the caller's.
/// What a marshaler cannot convert, and by default every collection, raises `CannotCastIncompatibleTypes`.
class ValueMarshaler {
public:
    virtual ~ValueMarshaler() = default;

    virtual meta::Type getType() const = 0;

    /// The host class of the arrays.
    virtual const char* getClassName() const = 0;
    virtual bool isCorrectType(const qaArray_tag* array) const {
        return array != nullptr && qaIsA(array, getClassName());
    }

    virtual void initializeDependencies() {}
    virtual void destroyQaArray(zobl::ZOBInterface* /*object*/, qaArray_tag* array) const { qaDestroyArray(array); }

    virtual qaArray_tag* fromValue(const Value& value) const = 0;
    virtual qaArray_tag* fromValueVector(const std::vector<Value>& /*values*/) const { refuse(); }
    virtual qaArray_tag* fromCollection(const AbstractPrimitiveCollection& /*collection*/) const { refuse(); }

    virtual Value toValue(const qaArray_tag* array) const = 0;
    virtual std::vector<Value> toValueVector(const qaArray_tag* /*array*/) const { refuse(); }
    virtual Value toUnmanagedSequenceValue(const qaArray_tag* /*array*/) const { refuse(); }
    virtual Value toUnmanagedSetValue(const qaArray_tag* /*array*/) const { refuse(); }

protected:
    [[noreturn]] void refuse() const {
        reportException(qd0::messages::CannotCastIncompatibleTypes(std::string(getClassName())));
    }
};

/// The marshalers of the process by type. It starts with the one for date-times, and outlives every exit handler.
class MetaMarshalerRegistry {
public:
    static MetaMarshalerRegistry* getInstance();

    /// Raises `NoMarshaler` if the type has none.
    ValueMarshaler* getPropertyMarshaler(const meta::Type& type) const;

    /// Replaces the type's marshaler; null removes it.
    void setMarshaler(const meta::Type& type, std::unique_ptr<ValueMarshaler> marshaler);

private:
    MetaMarshalerRegistry();

    std::map<boost::uuids::uuid, std::unique_ptr<ValueMarshaler>> m_marshalers;
};

}  // namespace qd::zero::ti
