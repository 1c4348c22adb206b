#pragma once

#include "platform/corvane/Exception.hpp"

/// The messages of catalog "qd0:messages". The key of each is the name of its class.
namespace qd0::messages {

struct Message : mavrik_core::BaseMsgID {
    template <class... Arguments>
    explicit Message(std::string_view name, const Arguments&... values) : BaseMsgID("qd0:messages", name) {
        arguments = {Argument(values)...};
    }
};

struct CannotAddIncompatibleTypes : Message {
    CannotAddIncompatibleTypes(const std::u16string& offeredClass, const std::u16string& expectedClass)
        : Message("CannotAddIncompatibleTypes", offeredClass, expectedClass) {}
};

struct CannotAddNonExistentObject : Message {
    CannotAddNonExistentObject() : Message("CannotAddNonExistentObject") {}
};

struct CannotAddSecondObject : Message {
    CannotAddSecondObject() : Message("CannotAddSecondObject") {}
};

struct CannotCastIncompatibleTypes : Message {
    template <class Char>
    explicit CannotCastIncompatibleTypes(const std::basic_string<Char>& typeName)
        : Message("CannotCastIncompatibleTypes", typeName) {}
};

struct CannotCreateAbstractClass : Message {
    explicit CannotCreateAbstractClass(const std::u16string& name) : Message("CannotCreateAbstractClass", name) {}
};

struct CannotCreateCrossModelAssociation : Message {
    CannotCreateCrossModelAssociation() : Message("CannotCreateCrossModelAssociation") {}
};

struct CannotCreateWithoutModel : Message {
    CannotCreateWithoutModel() : Message("CannotCreateWithoutModel") {}
};

struct CannotLinkModels : Message {
    CannotLinkModels() : Message("CannotLinkModels") {}
};

struct CannotModifyProxy : Message {
    CannotModifyProxy() : Message("CannotModifyProxy") {}
};

struct CircularContainment : Message {
    CircularContainment() : Message("CircularContainment") {}
};

struct DuplicateUuid : Message {
    explicit DuplicateUuid(const std::u16string& uuid) : Message("DuplicateUuid", uuid) {}
};

struct ElementDestroyed : Message {
    ElementDestroyed() : Message("ElementDestroyed") {}
};

struct ElementOfAnotherModel : Message {
    ElementOfAnotherModel() : Message("ElementOfAnotherModel") {}
};

struct InvalidInitializerField : Message {
    InvalidInitializerField(const std::string& field, const std::string& reason)
        : Message("InvalidInitializerField", field, reason) {}
};

struct InvalidValue : Message {
    InvalidValue() : Message("InvalidValue") {}
};

struct ModelClosed : Message {
    ModelClosed() : Message("ModelClosed") {}
};

struct ModelFrozen : Message {
    ModelFrozen() : Message("ModelFrozen") {}
};

struct NoMarshaler : Message {
    explicit NoMarshaler(const std::u16string& typeName) : Message("NoMarshaler", typeName) {}
};

struct NoOldValue : Message {
    explicit NoOldValue(const std::u16string& property) : Message("NoOldValue", property) {}
};

struct PropertyNotSettable : Message {
    PropertyNotSettable(const std::u16string& className, const std::u16string& property)
        : Message("PropertyNotSettable", className, property) {}
};

struct TransactionNotInnermost : Message {
    TransactionNotInnermost() : Message("TransactionNotInnermost") {}
};

struct TransactionOpen : Message {
    TransactionOpen() : Message("TransactionOpen") {}
};

struct UnknownProperty : Message {
    UnknownProperty(const std::u16string& className, const std::u16string& property)
        : Message("UnknownProperty", className, property) {}
};

}  // namespace qd0::messages

namespace qd::zero {

/// Throws `message` as a `corvane::core::except::Exception<M>`.
template <class M>
[[noreturn, gnu::cold, gnu::noinline]] void reportException(const M& message) {
    throw corvane::core::except::Exception<M, std::exception, void>(message);
}

/// The same for a message without arguments. It keeps the construction of the message out of the caller's code.
template <class M>
[[noreturn, gnu::cold, gnu::noinline]] void reportException() {
    reportException(M());
}

}  // namespace qd::zero
