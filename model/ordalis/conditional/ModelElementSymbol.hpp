/*
 * Lets a symbol point to a model element by two texts, an ID and a name, next to the name that it
 * has as a symbol. No handle or pointer to the element is kept, so nothing here resolves the ID or
 * checks that the element exists. As with the other symbols, the handle offers query terms, Impl
 * works on the fields of an element, and the builders work on pending slots.
 */
#pragma once

#include "model/ordalis/conditional/Symbol.hpp"

namespace ordalis::conditional {

class ModelElementSymbol;

// Numbers go on from the 1 and 2 of SymbolDescription, which this description extends. The name
// here is that of the element referred to; the symbol's own name is SymbolDescription::name.
struct ModelElementSymbolDescription : detail::Description<ModelElementSymbol, Symbol, &Meta::m_ModelElementSymbol> {
    using modelElementID = detail::Attribute<3, &Meta::m_ModelElementSymbol_modelElementID, std::u16string>;
    using modelElementName = detail::Attribute<4, &Meta::m_ModelElementSymbol_modelElementName, std::u16string>;
    using Properties = detail::PropertyList<modelElementID, modelElementName>;
};

/// A symbol that stands for an element of the design model.
class ModelElementSymbol : public SymbolHandle<ModelElementSymbolDescription> {
public:
    class Impl;
    class Builder;
    class Constrainables;
    using SymbolHandle::SymbolHandle;

    static const auto& modelElementID() { return term<Own::modelElementID>(); }
    static const auto& modelElementName() { return term<Own::modelElementName>(); }
};

/// See `detail::DescribedElement` for what the accessors promise and raise.
class ModelElementSymbol::Impl final : public detail::DescribedElement<ModelElementSymbolDescription> {
public:
    class BuilderImpl;
    using DescribedElement::DescribedElement;

    const std::u16string& getModelElementID() const { return field<Own::modelElementID>().get(); }
    const std::u16string& getModelElementName() const { return field<Own::modelElementName>().get(); }

    // Each setter writes its own field only. To point the symbol to another element, set both the
    // ID and the name, or they will describe different elements.
    void setModelElementID(const std::u16string& id) { field<Own::modelElementID>().set(*this, id); }
    void setModelElementName(const std::u16string& name) { field<Own::modelElementName>().set(*this, name); }
};

class ModelElementSymbol::Impl::BuilderImpl : public PendingValues {
public:
    using PendingValues::PendingValues;

    // Both getters return copies, so the caller's text is independent of the slot.
    std::u16string getModelElementID() const { return get<Own::modelElementID>(); }
    std::u16string getModelElementName() const { return get<Own::modelElementName>(); }

    void doSetModelElementID(const std::u16string& id) { slot<Own::modelElementID>().store(id); }
    void doSetModelElementName(const std::u16string& name) { slot<Own::modelElementName>().store(name); }
};

class ModelElementSymbol::Builder final : public detail::ConcreteBuilder<ModelElementSymbol> {
public:
    using ConcreteBuilder::ConcreteBuilder;

    // Returns the builder itself, so that the setters can be chained.
    Builder& setModelElementID(const std::u16string& id) { return store<Own::modelElementID>(id); }
    Builder& setModelElementName(const std::u16string& name) { return store<Own::modelElementName>(name); }
};

class ModelElementSymbol::Constrainables : public detail::DescribedConstrainables<ModelElementSymbolDescription> {
public:
    using DescribedConstrainables::DescribedConstrainables;

    Member<Own::modelElementID> modelElementID = member<Own::modelElementID>();
    Member<Own::modelElementName> modelElementName = member<Own::modelElementName>();
};

}  // namespace ordalis::conditional
