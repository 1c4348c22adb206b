#pragma once

#include <memory>
#include <utility>

#include "model/DescribedElement.hpp"

namespace ordalis::detail {

/// One level of the concrete builder `B`: it holds the pending values of the class that `D` describes.
template <class D, class B>
class DescribedBuilder : public Inherited<typename D::Parent>::template BuilderBase<B> {
    using Superclass = Inherited<typename D::Parent>;
    using Base = typename Superclass::template BuilderBase<B>;
    using Part = typename D::Handle::Impl::BuilderImpl;

public:
    Part& pending() noexcept { return m_pending; }
    const Part& pending() const noexcept { return m_pending; }

    void setOrAdd(const Property& property, const Value& value) override { storeOrPassOn(property, value); }
    void setOrAdd(const Property& property, BuilderPointer& child) override { storeOrPassOn(property, child); }

protected:
    using Own = D;

    DescribedBuilder(const qd::zero::Model& model, std::size_t bitCount)
        : Base(model, bitCount), m_pending(Superclass::template partOf<B>(*this)) {}
    DescribedBuilder(const DescribedBuilder& other)
        : Base(other), m_pending(Superclass::template partOf<B>(*this), other.m_pending) {}

    /// The body of a typed setter or adder.
    template <class F, class Argument>
    B& store(Argument&& argument) {
        m_pending.template slot<F>().store(std::forward<Argument>(argument));
        this->markSet(F::kIndex);
        return static_cast<B&>(*this);
    }

private:
    template <class Argument>
    void storeOrPassOn(const Property& property, Argument& argument) {
        const std::int64_t index = m_pending.doSetOrAdd(property, argument);
        if (index < 0) return Base::setOrAdd(property, argument);
        this->markSet(static_cast<PropertyIndex>(index));
    }

    Part m_pending;
};

/// The builder of the concrete class `X`. Its setters and adders return the builder, and copy a child's builder, so a
/// whole tree reads as one expression.
template <class X>
class ConcreteBuilder : public X::Impl::template BuilderBase<typename X::Builder> {
    using Base = typename X::Impl::template BuilderBase<typename X::Builder>;

public:
    using Element = X;

    /// Without a model, it creates as a child of another builder, through `createInto…`, or after `setModel`.
    ConcreteBuilder() : ConcreteBuilder(qd::zero::Model()) {}
    explicit ConcreteBuilder(const qd::zero::Model& model) : Base(model, X::Impl::kPropertyCount + 1) {}

    /// See `ModelElement::Builder::create`.
    X create(const boost::uuids::uuid& id = boost::uuids::nil_uuid()) { return X(ModelElement::Builder::create(id)); }

    const qd::zero::meta::Class& getMetaClass() const override { return X::metaClass(); }

    BuilderPointer clone() const override {
        return std::make_unique<typename X::Builder>(static_cast<const typename X::Builder&>(*this));
    }

    ModelElement doCreate(bool bare, const boost::uuids::uuid& id) override {
        return X::Impl::build(this->pending(), bare, id);
    }
};

}  // namespace ordalis::detail
