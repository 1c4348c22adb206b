#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

#include "model/Description.hpp"
#include "platform/qd0/Builder.hpp"

namespace ordalis::detail {

using BuilderPointer = std::unique_ptr<ModelElement::Builder>;

template <class B, class X>
concept BuilderOf = std::derived_from<typename std::remove_reference_t<B>::Element, X>;

/// Lends the builder of an `X`, or of a subclass, for the length of one call.
template <class X>
class BuilderWrapper {
public:
    template <BuilderOf<X> B>
    BuilderWrapper(B&& builder) noexcept : m_builder(&builder) {}

    /// For a builder whose class is only known at run time. Raises `CannotAddIncompatibleTypes` if it is no `X`.
    explicit BuilderWrapper(ModelElement::Builder& builder) : m_builder(&builder) {
        if (!builder.getMetaClass()->conformsTo(X::metaClass())) builder.getMetaClass()->refuseAs(X::metaClass());
    }

    ModelElement::Builder* operator->() const noexcept { return m_builder; }

private:
    ModelElement::Builder* m_builder;
};

/// Owns the builder of a future child, or none, and is copied with its parent.
class ChildBuilder {
public:
    ChildBuilder() noexcept = default;
    explicit ChildBuilder(BuilderPointer builder) noexcept : m_builder(std::move(builder)) {}
    ChildBuilder(const ChildBuilder& other) : m_builder(other.m_builder ? other.m_builder->clone() : nullptr) {}
    ChildBuilder(ChildBuilder&&) noexcept = default;
    ChildBuilder& operator=(ChildBuilder&&) noexcept = default;

    /// Creates the child, not yet contained, as part of the creation that `parent` is in. Empty without a builder.
    ModelElement create(const ModelElement::Builder& parent) const {
        if (!m_builder) return {};
        if (auto* orchestrator = parent.getOrchestrator()) orchestrator->addBuilder(*m_builder);
        return m_builder->create(boost::uuids::nil_uuid());
    }

private:
    BuilderPointer m_builder;
};

/// Creates a child in its owner's model and hands it to `attach`, in one transaction.
template <class T, class Attach>
T createAndAttach(ModelElementImpl& owner, BuilderWrapper<T> builder, const boost::uuids::uuid& id,
                  const Attach& attach) {
    owner.refuseIfDead();
    builder->setModel(owner.getModel());
    auto transaction = owner.getModel()->beginTransaction(false);
    T child(builder->create(id));
    attach(child);
    transaction.commit({});
    return child;
}

}  // namespace ordalis::detail
