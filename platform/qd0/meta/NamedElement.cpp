#include "platform/qd0/meta/NamedElement.hpp"

#include "platform/qd0/meta/Property.hpp"

namespace qd::zero::meta {

void requireElement(const NamedElement& element) {
    if (element.isEmpty()) reportException<qd0::messages::InvalidValue>();
}

void requireProperty(const Property& property) {
    if (property.isEmpty()) reportException(qd0::messages::UnknownProperty(u"(none)", u"(none)"));
}

void NamedElement::Impl::join(const NamedElement& owner) {
    requireElement(owner);
    auto transaction = getModel()->beginTransaction(false);
    checkCircularContainment(owner.get());
    makeUncontained();
    basicSetContainer(owner.get(), {}, NO_INDEX);
    owner->m_members.emplace_back(this);
    owner->recordUndo([&members = owner->m_members] { members.pop_back(); });
    transaction.commit({});
}

void NamedElement::Impl::inverseRemove(const ModelElement& member, const Property& /*property*/) {
    std::vector<NamedElement> others = m_members;
    std::erase(others, member);
    basicAssign(m_members, std::move(others));
}

void NamedElement::Impl::doDestroy(bool first, bool second) {
    for (const NamedElement& member : m_members) member->destroyRecursively(first, false, second);
    ModelElement::Impl::doDestroy(first, second);
}

}  // namespace qd::zero::meta
