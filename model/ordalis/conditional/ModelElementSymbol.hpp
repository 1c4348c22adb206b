#pragma once

#include "model/ordalis/conditional/Symbol.hpp"

namespace ordalis::conditional {

class ModelElementSymbol;

struct ModelElementSymbolDescription : detail::Description<ModelElementSymbol, Symbol, &Meta::m_ModelElementSymbol> {
    using ElementId = detail::Attribute<3, &Meta::m_ModelElementSymbol_modelElementID, std::u16string>;
    using ElementName = detail::Attribute<4, &Meta::m_ModelElementSymbol_modelElementName, std::u16string>;
    using Properties = detail::PropertyList<ElementId, ElementName>;
};

/// A symbol that stands for an element of the design model.
class ModelElementSymbol : public SymbolHandle<ModelElementSymbolDescription> {
public:
    class Impl;
    class Builder;
    class Constrainables;
    using SymbolHandle::SymbolHandle;

    static const auto& modelElementID() { return term<Own::ElementId>(); }
    static const auto& modelElementName() { return term<Own::ElementName>(); }
};

/// See `detail::DescribedElement` for what the accessors promise and raise.
class ModelElementSymbol::Impl final : public detail::DescribedElement<ModelElementSymbolDescription> {
public:
    class BuilderImpl;
    using DescribedElement::DescribedElement;

    const std::u16string& getModelElementID() const { return field<Own::ElementId>().get(); }
    const std::u16string& getModelElementName() const { return field<Own::ElementName>().get(); }

    void setModelElementID(const std::u16string& id) { field<Own::ElementId>().set(*this, id); }
    void setModelElementName(const std::u16string& name) { field<Own::ElementName>().set(*this, name); }
};

class ModelElementSymbol::Impl::BuilderImpl : public PendingValues {
public:
    using PendingValues::PendingValues;

    std::u16string getModelElementID() const { return get<Own::ElementId>(); }
    std::u16string getModelElementName() const { return get<Own::ElementName>(); }

    void doSetModelElementID(const std::u16string& id) { slot<Own::ElementId>().store(id); }
    void doSetModelElementName(const std::u16string& name) { slot<Own::ElementName>().store(name); }
};

class ModelElementSymbol::Builder final : public detail::ConcreteBuilder<ModelElementSymbol> {
public:
    using ConcreteBuilder::ConcreteBuilder;

    Builder& setModelElementID(const std::u16string& id) { return store<Own::ElementId>(id); }
    Builder& setModelElementName(const std::u16string& name) { return store<Own::ElementName>(name); }
};

class ModelElementSymbol::Constrainables : public detail::DescribedConstrainables<ModelElementSymbolDescription> {
public:
    using DescribedConstrainables::DescribedConstrainables;

    Member<Own::ElementId> modelElementID = member<Own::ElementId>();
    Member<Own::ElementName> modelElementName = member<Own::ElementName>();
};

}  // namespace ordalis::conditional
