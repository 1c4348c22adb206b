/*
 * Ties the text of a condition to the symbols that it uses. ConditionalDescription names each
 * property once, as a type, and the classes below reach it through that type, as in Own::name. The
 * handle offers query terms, Impl reads and writes the fields of an element, and the builders put
 * values into slots instead. The conditional contains its symbols; the other side of that link is
 * the conditional property in Symbol.hpp.
 */
#pragma once

#include "model/ordalis/conditional/Symbol.hpp"

namespace ordalis::conditional {

class Conditional;

// The numbers are distinct within the description. A new property needs its type here, a place in
// PropertyList, and accessors in each of the classes below that should offer it.
struct ConditionalDescription : detail::Description<Conditional, qd::zero::ModelElement, &Meta::m_Conditional> {
    using name = detail::Attribute<1, &Meta::m_Conditional_name, std::u16string>;
    using symbols = detail::ManyContainment<2, &Meta::m_Conditional_symbols, Symbol>;
    using condition = detail::Attribute<3, &Meta::m_Conditional_condition, std::u16string>;
    using Properties = detail::PropertyList<name, symbols, condition>;
};

/// A named condition, with the symbols that it uses. Its set is its `container()`.
class Conditional : public detail::DescribedHandle<ConditionalDescription> {
public:
    class Impl;
    class Builder;
    class Constrainables;
    using DescribedHandle::DescribedHandle;

    static const auto& name() { return term<Own::name>(); }
    static const auto& condition() { return term<Own::condition>(); }
    static const auto& symbols() { return term<Own::symbols>(); }
};

/// See `detail::DescribedElement` for what the accessors promise and raise.
class Conditional::Impl final : public detail::DescribedElement<ConditionalDescription> {
public:
    class BuilderImpl;
    using DescribedElement::DescribedElement;

    const std::u16string& getName() const { return field<Own::name>().get(); }
    const std::u16string& getCondition() const { return field<Own::condition>().get(); }

    void setName(const std::u16string& name) { field<Own::name>().set(*this, name); }
    void setCondition(const std::u16string& text) { field<Own::condition>().set(*this, text); }

    const Own::symbols::Sequence& getSymbols() const { return field<Own::symbols>().get(*this); }
    // Gives access to the same field as getSymbols(), but the caller can change the sequence
    // through the reference, so the element must not be const.
    Own::symbols::Sequence& getSymbolsMutable() { return field<Own::symbols>().get(*this); }
    bool hasSymbols() const { return field<Own::symbols>().has(*this); }
    // Symbol is abstract, so the builder that is passed in decides which kind of symbol is made.
    Symbol createIntoSymbols(Symbol::BuilderWrapper builder, const boost::uuids::uuid& id) {
        return field<Own::symbols>().createInto(*this, builder, id);
    }
};

// The getters return copies, unlike those of Impl, so a text that a caller has fetched does not
// change with a later store.
class Conditional::Impl::BuilderImpl : public PendingValues {
public:
    using PendingValues::PendingValues;

    std::u16string getName() const { return get<Own::name>(); }
    std::u16string getCondition() const { return get<Own::condition>(); }

    void doSetName(const std::u16string& name) { slot<Own::name>().store(name); }
    void doSetCondition(const std::u16string& text) { slot<Own::condition>().store(text); }
    void doAddSymbols(detail::BuilderPointer symbol) { slot<Own::symbols>().store(std::move(symbol)); }
    void doClearSymbols() { slot<Own::symbols>().clear(); }
};

class Conditional::Builder final : public detail::ConcreteBuilder<Conditional> {
public:
    using ConcreteBuilder::ConcreteBuilder;

    Builder& setName(const std::u16string& name) { return store<Own::name>(name); }
    Builder& setCondition(const std::u16string& text) { return store<Own::condition>(text); }
    // Stores a clone, so this builder does not take over the one that the caller's wrapper refers
    // to.
    Builder& addSymbols(Symbol::BuilderWrapper symbol) { return store<Own::symbols>(symbol->clone()); }
};

class Conditional::Constrainables : public detail::DescribedConstrainables<ConditionalDescription> {
public:
    using DescribedConstrainables::DescribedConstrainables;

    // These initializers call member() of the base class, which works because the base is
    // constructed before the members.
    Member<Own::name> name = member<Own::name>();
    Member<Own::condition> condition = member<Own::condition>();
    Member<Own::symbols> symbols = member<Own::symbols>();
};

}  // namespace ordalis::conditional
