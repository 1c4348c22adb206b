#pragma once

#include <string>
#include <utility>

#include "host/Lookup.hpp"
#include "platform/qd0_ti/ValueMarshaler.hpp"

namespace qd::zero::ti {

/// A host property that reaches its element by reflection, and the host through the marshaler of its type.
class PrimitiveProperty final : public zobl::factory::impl::PropertyImplBase {
public:
    PrimitiveProperty(std::string name, meta::Property property)
        : PropertyImplBase(std::move(name), 0), m_property(std::move(property)) {
        marshaler().initializeDependencies();
    }

    zobl::ZOBDataTypePtr getTypeName() const override { return marshaler().getClassName(); }

    zobl::ZOBValue getValue(zobl::ZOBInterface* self) const override {
        const auto element = ::ti::requireSelf<ModelElement>(self);
        return {.array = marshaler().fromValue(element->getPropertyValue(m_property, Tag::PUBLIC_ACCESS))};
    }

    void setValue(zobl::ZOBInterface* self, zobl::ZOBValue value) const override {
        const auto element = ::ti::requireSelf<ModelElement>(self);
        element->setPropertyValue(m_property, marshaler().toValue(value.array), Tag::PUBLIC_ACCESS);
    }

    void releaseValue(zobl::ZOBInterface* self, zobl::ZOBValue value) const override {
        marshaler().destroyQaArray(self, value.array);
    }

private:
    using Tag = ModelElement::Impl::ReflectionPrivateTag;

    ValueMarshaler& marshaler() const {
        return *MetaMarshalerRegistry::getInstance()->getPropertyMarshaler(m_property->getType());
    }

    meta::Property m_property;
};

}  // namespace qd::zero::ti
