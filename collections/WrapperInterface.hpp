/*
 * Forwards untyped calls to a typed set, testing the element's class before each cast to `T`. The
 * set creates and hands over this view in its own constructor, so the reference back to it stays
 * valid.
 */
#pragma once

#include "collections/TypedReferenceCollection.hpp"

namespace qd::zero {

/// The view of an `UnorderedElementSet` for callers that do not know its element type.
template <class Set>
class WrapperInterface final : public GenericCollectionInterface {
public:
    explicit WrapperInterface(Set& set) noexcept : m_set(set) {}

    std::size_t size() const override { return m_set.size(); }

    void genericAdd(const ModelElement& element) override {
        if (checkAcceptable(element, T::metaClass())) m_set.insert(T(element));
    }

    void genericRemove(const ModelElement& element) override {
        if (!checkAcceptable(element, T::metaClass())) return;
        const T typed(element);
        // Proxies are kept outside the members, where `find` does not see them.
        if (typed->isProxy()) {
            m_set.removeProxy(typed);
        } else if (const auto position = m_set.find(typed); position != m_set.end()) {
            // `erase` also unlinks the other end, which `basicRemove` does not.
            m_set.erase(position);
        }
    }

    void genericClear() override { m_set.clear(); }
    void basicClear() override { m_set.basicClear(); }

    bool genericContains(const ModelElement& element) const override {
        return isAcceptable(element, T::metaClass()) && m_set.basicContains(element);
    }

private:
    using T = typename Set::value_type;

    Set& m_set;
};

}  // namespace qd::zero
