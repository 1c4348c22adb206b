#include "platform/qd0_ti/Initializer.hpp"

#include <algorithm>
#include <span>

#include "platform/qd0/meta/MetaRegistry.hpp"
#include "platform/qd0_ti/Binding.hpp"
#include "platform/qd0_ti/ValueMarshaler.hpp"
#include "platform/zobl/Errors.hpp"
#include "platform/zobl/Types.hpp"

namespace qd::zero::ti::detail {
namespace {

namespace messages = qd0::messages;
namespace host = zobl::factory;
using Builder = ModelElement::Builder;
using meta::StandardTypes;

constexpr const char* kClassField = "metaClass";

/// Runs `work`, and names the field in any error of it.
template <class Work>
auto forField(const std::string& name, const Work& work) {
    try {
        return work();
    } catch (const corvane::core::except::IMsgIDException& error) {
        reportException(messages::InvalidInitializerField(name, error.what()));
    }
}

meta::Class toClass(const qaArray_tag* value) {
    const std::u16string* name = qaGetText(value);
    auto metaClass = elementCast<meta::Class>(name != nullptr ? meta::MetaRegistry::getInstance()->getType(*name)
                                                              : findElement(value, meta::Class::metaClass()));
    if (!metaClass) reportException<messages::InvalidValue>();
    return metaClass;
}

meta::Class chooseClass(const qaArray_tag::Record& record, const meta::Class& fallback) {
    const auto field = std::ranges::find(record.names, kClassField);
    if (field == record.names.end()) return fallback;
    return forField(*field,
                    [&] { return toClass(&record.values[static_cast<std::size_t>(field - record.names.begin())]); });
}

Value toValue(const meta::Property& property, const qaArray_tag* value) {
    const meta::Type& type = property->getType();
    if (type->isClass()) return Value::createElementValue(property, requireElementOrNone(value, meta::Class(type)));
    if (type == StandardTypes::stringMeta) return Value::createPrimitiveValue(type, host::extractString(value));
    if (type == StandardTypes::uuidMeta) return Value::createPrimitiveValue(type, requireUuid(value));
    if (type == StandardTypes::booleanMeta) return Value::createPrimitiveValue(type, host::extractLogical(value));
    if (type == StandardTypes::realMeta) return Value::createPrimitiveValue(type, host::extractReal(value));
    return MetaMarshalerRegistry::getInstance()->getPropertyMarshaler(type)->toValue(value);
}

void addChildren(Builder& builder, const meta::Property& property, const qaArray_tag* structs) {
    const meta::Class childClass(property->getType());
    const std::size_t count = qaGetNumberOfElements(structs);
    if (count > 1 && !property->isMany()) reportException<messages::InvalidValue>();
    for (std::size_t index = 0; index != count; ++index) {
        auto child = createBuilderFromStruct(structs, index, builder.getModel(), childClass);
        if (!child) reportException(messages::CannotCreateAbstractClass(childClass->getQualifiedName()));
        builder.setOrAdd(property, child);
    }
}

void setField(Builder& builder, const std::string& name, const qaArray_tag& value) {
    const meta::Class& metaClass = builder.getMetaClass();
    const std::u16string propertyName = gw::i18n::utf8_to_ustring(name);
    const meta::Property property = metaClass->findProperty(propertyName);
    if (!property) reportException(messages::UnknownProperty(metaClass->getQualifiedName(), propertyName));

    const auto* cells = property->isMany() ? value.as<qaArray_tag::Cells>() : nullptr;
    for (const qaArray_tag& item : cells != nullptr ? std::span(*cells) : std::span(&value, 1)) {
        if (property->isComposite()) {
            addChildren(builder, property, &item);
        } else {
            builder.setOrAdd(property, toValue(property, &item));
        }
    }
}

}  // namespace

std::unique_ptr<Builder> createBuilderFromStruct(const qaArray_tag* array, std::size_t index, const Model& model,
                                                 const meta::Class& metaClass) {
    const auto* records = array->as<qaArray_tag::Records>();
    if (records == nullptr) reportException<messages::InvalidValue>();
    if (index >= records->size()) return nullptr;

    const qaArray_tag::Record& record = (*records)[index];
    auto builder = chooseClass(record, metaClass)->instantiateBuilder(model);
    for (std::size_t field = 0; builder && field != record.names.size(); ++field) {
        const std::string& name = record.names[field];
        if (name != kClassField) forField(name, [&] { setField(*builder, name, record.values[field]); });
    }
    return builder;
}

boost::optional<boost::uuids::uuid> extractUuid(const qaArray_tag* array) noexcept {
    const std::u16string* text = qaGetText(array);
    return text != nullptr ? uuidFromText(*text) : boost::none;
}

boost::uuids::uuid requireUuid(const qaArray_tag* array) {
    const auto id = extractUuid(array);
    if (!id) reportException<messages::InvalidValue>();
    return *id;
}

}  // namespace qd::zero::ti::detail
