#pragma once

#include "platform/qd0/Storage.hpp"

namespace qd::zero {

/// Sees what happens in a model. An exception from a notice fails the change that was being made.
class ModelListener {
public:
    virtual ~ModelListener() = default;

    virtual void transactionBegan() {}
    virtual void transactionCommitted(const boost::optional<Value>& /*result*/) {}
    virtual void transactionAbandoned() noexcept {}

    /// A collection of `owner` is being edited. An operation holds a transaction, which tells how it ended.
    virtual void operationBegan(const ModelElement& /*owner*/, const meta::Property& /*property*/) {}

    /// A property is about to change.
    virtual void modifying(const ModelElement& /*element*/, PropertyIndex /*index*/) {}

    virtual void created(const ModelElement& /*element*/) {}
    virtual void destroying(const ModelElement& /*element*/) {}

    /// At the outermost commit, once for each element that differs from what it was. `oldValues` is valid for the call.
    virtual void changed(const ModelElement& /*element*/, const ModelElement::Impl::Storage& /*oldValues*/) {}
};

}  // namespace qd::zero
