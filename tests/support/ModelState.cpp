/*
 * Turns a model into text for comparison, and checks that its links agree at both ends. Both walks
 * visit the real elements in the order of their UUIDs and read the properties by reflection as
 * they are stored, so that looking does not resolve a proxy. `stateOf` writes down all it finds,
 * while `brokenLinkIn` stops at the first fault, checking an element against its container first
 * and then against the targets of its links.
 */
#include "tests/support/ModelState.hpp"

#include <algorithm>

#include <boost/uuid/uuid_io.hpp>

#include "platform/qd0/ReferenceCollection.hpp"

namespace test {
namespace {

using namespace qd::zero;
using gw::i18n::ustring_to_utf8;

Value storedValue(const ModelElement& element, const meta::Property& property) {
    return element->getPropertyValue(property, ModelElement::Impl::ReflectionPrivateTag::NO_PROXY_RESOLVE);
}

std::string describe(const ModelElement& element) {
    // The test for an empty handle comes first, as there is no element behind it to ask for a
    // UUID.
    return element.isEmpty() ? "none" : (element->isProxy() ? "proxy " : "") + to_string(element->getUuid());
}

std::vector<ModelElement> realElementsOf(const Model& model) {
    std::vector<ModelElement> elements = model->getElements();
    // Proxies are not visited themselves, but they still show up as targets of links. The sorting
    // below makes the texts of equal states equal, in whatever order the model lists its elements.
    std::erase_if(elements, [](const ModelElement& element) { return element->isProxy(); });
    std::ranges::sort(elements, {}, [](const ModelElement& element) { return element->getUuid(); });
    return elements;
}

bool holds(const ModelElement& element, const meta::Property& property, const ModelElement& target) {
    return std::ranges::count(storedIn(element, property), target) != 0;
}

const char* faultOfLink(const ModelElement& element, const meta::Property& property, const ModelElement& target) {
    // This must come first, since the later checks call into the target.
    if (!target) return "holds a dead element";
    if (property->isUnique() && std::ranges::count(storedIn(element, property), target) > 1) return "holds one twice";
    // A top-level proxy passes here, without the checks of owner and opposite below, but after the
    // one for duplicates.
    if (target->isProxy()) return target->isTopLevel() ? nullptr : "contains a proxy";
    if (property->isComposite() && (target->container() != element || !target->isContainedThrough(property) ||
                                    target->getModel() != element->getModel())) {
        return "holds a child of another owner";
    }
    const meta::Property& opposite = property->getOpposite();
    return opposite && !holds(target, opposite, element) ? "holds one that does not refer back" : nullptr;
}

}  // namespace

std::vector<meta::Property> propertiesOf(const meta::Class& metaClass) {
    // An empty class ends the recursion above the root, and inherited properties come before own
    // ones.
    if (!metaClass) return {};
    auto properties = propertiesOf(metaClass->getSuperclass());
    std::ranges::copy(metaClass->getMembers<meta::Property>(), std::back_inserter(properties));
    return properties;
}

std::vector<ModelElement> storedIn(const ModelElement& element, const meta::Property& property) {
    const Value value = storedValue(element, property);
    if (property->isMany()) return value.getValue<ReferenceCollection&>().getAllValuesAndProxies();
    const auto target = value.getValue<ModelElement>();
    // A dead target is not empty, so it is kept, and `faultOfLink` can report it.
    return target.isEmpty() ? std::vector<ModelElement>() : std::vector{target};
}

std::string stateOf(const Model& model) {
    std::string state;
    for (const ModelElement& element : realElementsOf(model)) {
        state += '\n' + describe(element) + " in " + describe(element->container());
        for (const meta::Property& property : propertiesOf(element->getMetaClass())) {
            state += "\n  " + ustring_to_utf8(property->getName()) + ':';
            if (!property->getType()->isClass()) {
                state += ' ' + std::to_string(storedValue(element, property).hash());
                continue;
            }
            for (const ModelElement& target : storedIn(element, property)) state += ' ' + describe(target);
        }
    }
    return state;
}

std::string brokenLinkIn(const Model& model) {
    for (const ModelElement& element : realElementsOf(model)) {
        const ModelElement& owner = element->container();
        // An element without a container passes. One whose container is set but dead counts as
        // broken, and the dead container is not searched.
        if (!owner.isEmpty() && !(owner && holds(owner, element->containmentFeature(), element))) {
            return describe(element) + " is not held by its container";
        }
        for (const meta::Property& property : propertiesOf(element->getMetaClass())) {
            if (!property->getType()->isClass()) continue;
            for (const ModelElement& target : storedIn(element, property)) {
                const char* fault = faultOfLink(element, property, target);
                if (fault != nullptr)
                    return ustring_to_utf8(property->getName()) + " of " + describe(element) + ' ' + fault;
            }
        }
    }
    return "";
}

}  // namespace test
