#pragma once

#include "model/ordalis/conditional/Symbol.hpp"

namespace ordalis::conditional {

class Conditional;

struct ConditionalDescription : detail::Description<Conditional, qd::zero::ModelElement, &Meta::m_Conditional> {
    using Name = detail::Attribute<1, &Meta::m_Conditional_name, std::u16string>;
    using Symbols = detail::ManyContainment<2, &Meta::m_Conditional_symbols, Symbol>;
    using Condition = detail::Attribute<3, &Meta::m_Conditional_condition, std::u16string>;
    using Properties = detail::PropertyList<Name, Symbols, Condition>;
};

/// A named condition, with the symbols that it uses. Its set is its `container()`.
class Conditional : public detail::DescribedHandle<ConditionalDescription> {
public:
    class Impl;
    class Builder;
    class Constrainables;
    using DescribedHandle::DescribedHandle;

    static const auto& name() { return term<Own::Name>(); }
    static const auto& condition() { return term<Own::Condition>(); }
    static const auto& symbols() { return term<Own::Symbols>(); }
};

/// See `detail::DescribedElement` for what the accessors promise and raise.
class Conditional::Impl final : public detail::DescribedElement<ConditionalDescription> {
public:
    class BuilderImpl;
    using DescribedElement::DescribedElement;

    const std::u16string& getName() const { return field<Own::Name>().get(); }
    const std::u16string& getCondition() const { return field<Own::Condition>().get(); }

    void setName(const std::u16string& name) { field<Own::Name>().set(*this, name); }
    void setCondition(const std::u16string& text) { field<Own::Condition>().set(*this, text); }

    const Own::Symbols::Sequence& getSymbols() const { return field<Own::Symbols>().get(*this); }
    Own::Symbols::Sequence& getSymbolsMutable() { return field<Own::Symbols>().get(*this); }
    bool hasSymbols() const { return field<Own::Symbols>().has(*this); }
    Symbol createIntoSymbols(Symbol::BuilderWrapper builder, const boost::uuids::uuid& id) {
        return field<Own::Symbols>().createInto(*this, builder, id);
    }
};

class Conditional::Impl::BuilderImpl : public PendingValues {
public:
    using PendingValues::PendingValues;

    std::u16string getName() const { return get<Own::Name>(); }
    std::u16string getCondition() const { return get<Own::Condition>(); }

    void doSetName(const std::u16string& name) { slot<Own::Name>().store(name); }
    void doSetCondition(const std::u16string& text) { slot<Own::Condition>().store(text); }
    void doAddSymbols(detail::BuilderPointer symbol) { slot<Own::Symbols>().store(std::move(symbol)); }
    void doClearSymbols() { slot<Own::Symbols>().clear(); }
};

class Conditional::Builder final : public detail::ConcreteBuilder<Conditional> {
public:
    using ConcreteBuilder::ConcreteBuilder;

    Builder& setName(const std::u16string& name) { return store<Own::Name>(name); }
    Builder& setCondition(const std::u16string& text) { return store<Own::Condition>(text); }
    Builder& addSymbols(Symbol::BuilderWrapper symbol) { return store<Own::Symbols>(symbol->clone()); }
};

class Conditional::Constrainables : public detail::DescribedConstrainables<ConditionalDescription> {
public:
    using DescribedConstrainables::DescribedConstrainables;

    Member<Own::Name> name = member<Own::Name>();
    Member<Own::Condition> condition = member<Own::Condition>();
    Member<Own::Symbols> symbols = member<Own::Symbols>();
};

}  // namespace ordalis::conditional
