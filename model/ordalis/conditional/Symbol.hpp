#pragma once

#include "model/Described.hpp"

namespace ordalis::conditional {

class Conditional;
class Symbol;

struct SymbolDescription : detail::Description<Symbol, qd::zero::ModelElement, &Meta::m_Symbol> {
    static constexpr bool kAbstract = true;

    using name = detail::Attribute<1, &Meta::m_Symbol_name, std::u16string>;
    using conditional = detail::ContainerSide<2, &Meta::m_Symbol_conditional, Conditional>;
    using Properties = detail::PropertyList<name, conditional>;
};

/// The handle of `Symbol` or of a subclass, with the query terms of a symbol attached to that very class.
template <class D>
class SymbolHandle : public detail::DescribedHandle<D> {
    using Base = detail::DescribedHandle<D>;

public:
    using Base::Base;

    static const auto& name() { return Base::template term<SymbolDescription::name>(); }
    static const auto& conditional() { return Base::template term<SymbolDescription::conditional>(); }
};

/// A name that a condition can use. Abstract: the subclass says what it stands for.
class Symbol : public SymbolHandle<SymbolDescription> {
public:
    class Impl;
    class Constrainables;
    using SymbolHandle::SymbolHandle;
};

/// See `detail::DescribedElement` for what the accessors promise and raise.
class Symbol::Impl : public detail::DescribedElement<SymbolDescription> {
public:
    class BuilderImpl;
    template <class B>
    class BuilderBase;

    const std::u16string& getName() const { return field<Own::name>().get(); }
    void setName(const std::u16string& name) { field<Own::name>().set(*this, name); }

    /// Setting it moves the symbol to the end of that conditional or, if it is empty, to the top level.
    Conditional getConditional() const;
    void setConditional(const Conditional& owner);
    void basicSetConditional(const Conditional& owner);

protected:
    Impl(const qd::zero::Model& model, const boost::uuids::uuid& id) : DescribedElement(model, id) {}
    Impl(PendingValues& pending, const boost::uuids::uuid& id) : DescribedElement(pending, id) {}
};

class Symbol::Impl::BuilderImpl : public PendingValues {
public:
    using PendingValues::PendingValues;

    std::u16string getName() const { return get<Own::name>(); }
    void doSetName(const std::u16string& name) { slot<Own::name>().store(name); }
};

/// The setter that the builder `B` of each kind of symbol has.
template <class B>
class Symbol::Impl::BuilderBase : public detail::DescribedBuilder<SymbolDescription, B> {
    using Base = detail::DescribedBuilder<SymbolDescription, B>;

public:
    B& setName(const std::u16string& name) { return Base::template store<SymbolDescription::name>(name); }

protected:
    using Base::Base;
};

class Symbol::Constrainables : public detail::DescribedConstrainables<SymbolDescription> {
public:
    using DescribedConstrainables::DescribedConstrainables;

    Member<Own::name> name = member<Own::name>();
    Member<Own::conditional> conditional = member<Own::conditional>();
};

}  // namespace ordalis::conditional

extern template class ordalis::detail::DescribedElement<ordalis::conditional::SymbolDescription>;
