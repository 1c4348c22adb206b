#pragma once

#include <functional>
#include <string>

#include <boost/optional.hpp>

#include "platform/qd0/Hash.hpp"

namespace qd::zero {

/// Names an element within its model.
struct ElementId {
    std::u16string className;  ///< The qualified name of the element's class.
    std::u16string uuid;       ///< Its UUID, as text.

    friend bool operator==(const ElementId&, const ElementId&) = default;
};

/// Names the element that a proxy stands for.
struct ProxyId : ElementId {
    boost::optional<std::u16string> model;  ///< The identity of the element's model, unless that is the proxy's own.

    friend bool operator==(const ProxyId&, const ProxyId&) = default;
};

}  // namespace qd::zero

template <>
struct std::hash<qd::zero::ProxyId> {
    std::size_t operator()(const qd::zero::ProxyId& id) const {
        namespace hashers = qd::zero::services::hashers;
        return hashers::combine(std::hash<std::u16string>{}(id.className), hashers::combineRange(id.uuid));
    }
};
