#pragma once

#include <string>
#include <vector>

#include "platform/qd0/meta/Class.hpp"

// Looks at a model by reflection, without resolving a proxy or changing anything else.
namespace test {

/// The own and inherited properties, in index order.
std::vector<qd::zero::meta::Property> propertiesOf(const qd::zero::meta::Class& metaClass);

/// What a link holds, as it is stored.
std::vector<qd::zero::ModelElement> storedIn(const qd::zero::ModelElement& element,
                                             const qd::zero::meta::Property& property);

/// Every element with its container and all its values. Two states are the same exactly when these texts are.
std::string stateOf(const qd::zero::Model& model);

/// The first link whose ends disagree or that holds a dead element; empty if there is none.
std::string brokenLinkIn(const qd::zero::Model& model);

}  // namespace test
