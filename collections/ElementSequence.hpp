#pragma once

#include <memory>
#include <vector>

#include "collections/SequencePosition.hpp"
#include "collections/TypedReferenceCollection.hpp"
#include "platform/qd0/SaturatedBloomFilter.hpp"

namespace qd::zero {

/// The elements of an ordered property, optionally unique. A proxy has a position like any element, and gives way to
/// its element when that position is read.
///
/// Every edit keeps the other end of the link in step: an element added to a containment leaves its previous owner.
/// An edit that raises changes nothing. Positions must lie within this sequence.
template <class T>
class ElementSequence final : public TypedReferenceCollection<T, std::vector<T>> {
public:
    using ElementReference = SequencePosition<ElementSequence, T>;
    using ConstElementReference = SequencePosition<const ElementSequence, T>;
    using iterator = ElementReference;
    using const_iterator = ConstElementReference;
    class GenericSequence;

    /// `owner` is null for a snapshot, and `opposite` is empty for a one-way link.
    ElementSequence(ModelElement::Impl* owner, bool unique, meta::Property property, meta::Property opposite);

    bool isUnique() const noexcept { return m_unique; }

    ElementReference begin() noexcept { return {this, m_values.data()}; }
    ElementReference end() noexcept { return {this, m_values.data() + m_values.size()}; }
    ConstElementReference begin() const noexcept { return {this, m_values.data()}; }
    ConstElementReference end() const noexcept { return {this, m_values.data() + m_values.size()}; }
    const T& operator[](std::size_t index) const { return resolvedAt(index); }

    /// False for a dead element and for a proxy. Takes constant time if the opposite is single-valued.
    bool contains(const T& element) const;

    /// Appends the element. Ignores an empty or dead one, and one that a unique sequence holds already.
    /// Raises what `checkCompatibleModel` raises.
    void add(const T& element);

    /// Like `add`, before `position`. Returns where the element is now, or the end if it is empty or dead.
    ElementReference insert(ElementReference position, const T& element);

    /// An erased child stays alive, at the top level. Returns the position after the erased one.
    ElementReference erase(ElementReference position);
    void erase(ElementReference first, ElementReference last);

    void reserve(std::size_t capacity) { m_values.reserve(capacity); }

    /// Lets `contains` skip the scan for most absent elements.
    void attachFilter(std::unique_ptr<SaturatedBloomFilter> filter) noexcept;

    /// Replaces the proxy in `slot` by its element, if that is known and, for a plain two-way link, refers back.
    void resolveProxyAt(T* slot) const;

    const T& derefResolved(ConstElementReference position) const {
        if (m_proxyCount != 0 && (*position.m_slot)->isProxy()) resolveProxyAt(position.m_slot);
        return *position.m_slot;
    }
    T copyResolved(ConstElementReference position) const { return derefResolved(position); }

    /// What is stored at `index`, without resolving it.
    const T& storedAt(std::size_t index) const noexcept { return m_values[index]; }

    /// Replaces the entry at `position`, with upkeep but without the tests of `ElementReference::assign`.
    virtual void setAt(T* position, const T& element);

    std::vector<ModelElement> getAllValues() const override;
    std::vector<ModelElement> getAllValuesAndProxies() const override { return {m_values.begin(), m_values.end()}; }
    void replaceProxy(const ModelElement& element, std::size_t index) override;
    void resolveAll() override { resolveProxies(false); }
    void resolveLocal() override { resolveProxies(true); }
    void basicAdd(const ModelElement& element) override;
    void basicRemove(const ModelElement& element) override;
    void basicReplaceByProxy(const ModelElement& element, const ModelElement& proxy) override;
    bool basicContains(const ModelElement& element) const override { return findStored(element) != kAbsent; }
    bool basicContainsProxyTo(const ModelElement& element) override;

private:
    friend ElementReference;
    using TypedReferenceCollection<T, std::vector<T>>::m_values;
    static constexpr std::size_t kAbsent = static_cast<std::size_t>(-1);

    std::size_t indexOf(const T* slot) const noexcept { return static_cast<std::size_t>(slot - m_values.data()); }
    ElementReference at(std::size_t index) noexcept { return {this, m_values.data() + index}; }
    const T& resolvedAt(std::size_t index) const { return derefResolved({this, m_values.data() + index}); }

    // Searches. Each gives an index or `kAbsent`.
    template <class Predicate>
    std::size_t findIf(const Predicate& matches) const;
    std::size_t findStored(const ModelElement& element) const;
    std::size_t findThroughProxy(const T& element) const;
    std::size_t findDuplicate(const T& element) const;

    // Steps of the edits.
    void resolveProxies(bool localOnly) const;
    void claimProxyAt(std::size_t index, const T& element);
    void assign(T* slot, const T& element);
    void unlinkRange(std::size_t first, std::size_t last);
    void exchange(std::size_t left, std::size_t right);

    // Every change of a single entry goes through these three, which record their undo ...
    void insertEntry(std::size_t index, T entry);
    void eraseEntry(std::size_t index);
    void replaceEntry(std::size_t index, T entry) const;

    // ... and so through these, which keep the counts and the filter.
    void putIn(std::size_t index, T entry);
    T takeOut(std::size_t index) noexcept;
    T swapIn(std::size_t index, T entry) const noexcept;
    void count(const T& entry) const noexcept;
    void discount(const T& entry) const noexcept;
    void swapValues(std::vector<T>& values) noexcept override;

    bool m_unique;
    mutable std::size_t m_proxyCount = 0;  ///< Without proxies, neither reading nor adding looks at the entries.
    std::unique_ptr<SaturatedBloomFilter> m_filter;
};

}  // namespace qd::zero

#include "collections/ElementSequenceEditing.ipp"
#include "collections/ElementSequenceStorage.ipp"
#include "collections/GenericSequence.ipp"
