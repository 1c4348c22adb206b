#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "collections/ElementSequence.hpp"
#include "model/fields/ChildBuilder.hpp"
#include "model/fields/LinkUpkeep.hpp"

namespace ordalis::detail {

/// What a many-valued containment and reference share: a sequence, set up as the metamodel says.
template <PropertyIndex Index, Property Meta::*Member, class T, Role TheRole>
class ManyLink : public Field<Index, Member, T, TheRole, true> {
public:
    using Field<Index, Member, T, TheRole, true>::property;
    using Sequence = qd::zero::ElementSequence<T>;

    explicit ManyLink(ModelElementImpl& owner)
        : m_sequence(&owner, property()->isUnique(), property(), property()->getOpposite()) {}

    Sequence& get(const ModelElementImpl& owner) const {
        owner.refuseIfProxy();
        return m_sequence;
    }

    // Links

    void inverseAdd(ModelElementImpl& owner, const ModelElement& other) {
        owner.notifyEditing(Index);
        ModelElementImpl::_basicAdd(m_sequence, other);
    }
    void inverseRemove(ModelElementImpl& /*owner*/, const ModelElement& other) {
        ModelElementImpl::_basicRemove(m_sequence, other);
    }
    bool containsProxyTo(const ModelElementImpl& /*owner*/, const ModelElement& other) const {
        return ModelElementImpl::_basicContainsProxyTo(m_sequence, other);
    }
    void disassociate(ModelElementImpl& /*owner*/) { ModelElementImpl::_basicClear(m_sequence); }
    void invalidate(ModelElementImpl& owner) noexcept {
        if (ModelElementImpl::m_callback != nullptr) ModelElementImpl::m_callback(owner, m_sequence);
    }

    // Reflection

    bool has(const ModelElementImpl& /*owner*/) const noexcept { return !m_sequence.empty(); }
    Value read(const ModelElementImpl& /*owner*/, const Tag& tag) const {
        if (tag.resolvesProxies()) m_sequence.resolveAll();
        return {qd::zero::ValueMeta(property()), m_sequence};
    }

    // Change tracking

    struct OldValue {
        mutable std::unique_ptr<Sequence> snapshot;  ///< An empty sequence needs none.

        Value read(const ModelElementImpl::Storage& /*storage*/) const {
            if (!snapshot) snapshot = createSnapshot();
            return {qd::zero::ValueMeta(property()), *snapshot};
        }
    };

    /// An empty sequence leaves the store as it is: no snapshot stands for an empty one.
    void save(const ModelElementImpl& /*owner*/, ModelElementImpl::Storage& /*storage*/, OldValue& old) const {
        if (m_sequence.empty()) return;
        auto snapshot = createSnapshot();
        ModelElementImpl::_basicCopyValues(*snapshot, &m_sequence);
        old.snapshot = std::move(snapshot);
    }
    void restore(ModelElementImpl& /*owner*/, const OldValue& old) {
        ModelElementImpl::_basicCopyValues(m_sequence, old.snapshot.get());
    }

    /// Never walks the sequence: with two entries or more, it counts as changed.
    bool isUnchanged(const OldValue& old) const {
        if (!old.snapshot) return m_sequence.empty();
        return old.snapshot->size() == 1 && m_sequence.size() == 1 && (*old.snapshot)[0] == m_sequence.storedAt(0);
    }

protected:
    mutable Sequence m_sequence;

private:
    static std::unique_ptr<Sequence> createSnapshot() {
        return std::make_unique<Sequence>(nullptr, property()->isUnique(), property(), property()->getOpposite());
    }
};

/// A property that owns a sequence of children of class `T`.
template <PropertyIndex Index, Property Meta::*Member, class T>
class ManyContainment : public ManyLink<Index, Member, T, Role::kContainment> {
public:
    using ManyContainment::ManyLink::ManyLink;

    T createInto(ModelElementImpl& owner, BuilderWrapper<T> builder, const boost::uuids::uuid& id) {
        return createAndAttach(owner, builder, id, [&](const T& child) { this->get(owner).add(child); });
    }

    void destroyChildren(ModelElementImpl& /*owner*/, bool first, bool second) {
        detail::destroyChildren(this->m_sequence, first, second);
    }

    struct Pending {
        std::vector<ChildBuilder> children;

        void store(BuilderPointer&& builder) { children.emplace_back(std::move(builder)); }
        void clear() noexcept { children.clear(); }
    };

    void build(ModelElementImpl& /*owner*/, const ModelElement::Builder& builder, const Pending& pending) {
        this->m_sequence.reserve(pending.children.size());
        for (const ChildBuilder& child : pending.children) this->m_sequence.add(T(child.create(builder)));
    }
};

/// A property that refers to a sequence of `T`, each of which refers back through the opposite. The metamodel's tables
/// give each such property one (`metamodel::manyReferencesHaveOpposites`).
template <PropertyIndex Index, Property Meta::*Member, class T>
class ManyReference : public ManyLink<Index, Member, T, Role::kReference> {
public:
    using ManyReference::ManyLink::ManyLink;

    void disassociateIncoming(ModelElementImpl& /*owner*/) { disassociateTargets(this->m_sequence); }

    void leaveProxies(ModelElementImpl& owner, boost::optional<qd::zero::ProxyId>& id) {
        for (const T& target : this->m_sequence) leaveProxy(owner, this->property(), target, id);
    }

    struct Pending {
        std::vector<T> targets;

        void store(const T& element) { targets.push_back(element); }
        void clear() noexcept { targets.clear(); }
    };

    void build(ModelElementImpl& /*owner*/, const ModelElement::Builder& /*builder*/, const Pending& pending) {
        this->m_sequence.reserve(pending.targets.size());
        for (const T& target : pending.targets) this->m_sequence.add(target);
    }
};

}  // namespace ordalis::detail
