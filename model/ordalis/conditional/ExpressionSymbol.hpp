/*
 * Adds one text, the expression, to what a symbol already has. The description names Symbol as its
 * base, so the name and the conditional are described once, in Symbol.hpp, and only the expression
 * appears here. The element keeps it in a field, while the builders keep it in a slot of their
 * pending values.
 */
#pragma once

#include "model/ordalis/conditional/Symbol.hpp"

namespace ordalis::conditional {

class ExpressionSymbol;

// The number 3 follows the 1 and 2 of SymbolDescription. ModelElementSymbol also starts at 3, so
// numbers are distinct along one line of inheritance, not among sibling classes.
struct ExpressionSymbolDescription : detail::Description<ExpressionSymbol, Symbol, &Meta::m_ExpressionSymbol> {
    using expression = detail::Attribute<3, &Meta::m_ExpressionSymbol_expression, std::u16string>;
    using Properties = detail::PropertyList<expression>;
};

/// A symbol that stands for an expression.
class ExpressionSymbol : public SymbolHandle<ExpressionSymbolDescription> {
public:
    class Impl;
    class Builder;
    class Constrainables;
    using SymbolHandle::SymbolHandle;

    static const auto& expression() { return term<Own::expression>(); }
};

/// See `detail::DescribedElement` for what the accessors promise and raise.
class ExpressionSymbol::Impl final : public detail::DescribedElement<ExpressionSymbolDescription> {
public:
    class BuilderImpl;
    using DescribedElement::DescribedElement;

    const std::u16string& getExpression() const { return field<Own::expression>().get(); }
    void setExpression(const std::u16string& text) { field<Own::expression>().set(*this, text); }
};

class ExpressionSymbol::Impl::BuilderImpl : public PendingValues {
public:
    using PendingValues::PendingValues;

    // Returns a copy, where the getter of Impl returns a reference to the stored text.
    std::u16string getExpression() const { return get<Own::expression>(); }
    void doSetExpression(const std::u16string& text) { slot<Own::expression>().store(text); }
};

class ExpressionSymbol::Builder final : public detail::ConcreteBuilder<ExpressionSymbol> {
public:
    using ConcreteBuilder::ConcreteBuilder;

    Builder& setExpression(const std::u16string& text) { return store<Own::expression>(text); }
};

class ExpressionSymbol::Constrainables : public detail::DescribedConstrainables<ExpressionSymbolDescription> {
public:
    using DescribedConstrainables::DescribedConstrainables;

    Member<Own::expression> expression = member<Own::expression>();
};

}  // namespace ordalis::conditional
