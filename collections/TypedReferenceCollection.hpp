#pragma once

#include <utility>

#include "platform/qd0/ReferenceCollection.hpp"
#include "platform/qd0/meta/Class.hpp"

namespace qd::zero {

/// A collection that keeps handles of type `T` in the standard container `C`.
template <class T, class C>
class TypedReferenceCollection : public ReferenceCollection {
public:
    using value_type = T;

    meta::Type getCollectionType() const override { return T::metaClass(); }
    bool empty() const override { return m_values.empty(); }
    std::size_t size() const noexcept { return m_values.size(); }

    void basicClear() override {
        modifying();
        if (!m_values.empty()) replaceValues({});
    }

    /// `source` is a collection of the same class.
    void basicCopyValues(const ReferenceCollection& source) override {
        edit([&] { replaceValues(static_cast<const TypedReferenceCollection&>(source).m_values); });
    }

protected:
    using ReferenceCollection::ReferenceCollection;

    /// Every change of all values at once goes through here.
    virtual void swapValues(C& values) noexcept { m_values.swap(values); }

    /// Mutable because reading lets a proxy give way to its element.
    mutable C m_values;

private:
    void replaceValues(C values) {
        swapValues(values);
        recordUndo([this, old = std::move(values)]() mutable { swapValues(old); });
    }
};

/// True if the element is alive and may stand in a collection of `elementClass`.
inline bool isAcceptable(const ModelElement& element, const meta::Class& elementClass) {
    return element && element->isA(elementClass);
}

/// The test before a generic edit: false for an element that is not alive, which the edit then ignores. Raises
/// `CannotAddIncompatibleTypes` for one of a wrong class.
inline bool checkAcceptable(const ModelElement& element, const meta::Class& elementClass) {
    if (element && !element->isA(elementClass)) element->getMetaClass()->refuseAs(elementClass);
    return static_cast<bool>(element);
}

}  // namespace qd::zero
