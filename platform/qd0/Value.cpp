/*
 * Implements the parts of a property value that do not depend on its C++ type. Copying, comparing,
 * hashing and splitting go through the function table of an owned payload. Without that table the
 * value is empty or a view of a live collection, and the bare pointer is what counts. The type
 * tests serve the templates in the header, which run them before casting the payload.
 */
#include "platform/qd0/Value.hpp"

#include "platform/qd0/meta/MetaRegistry.hpp"

namespace qd::zero {
namespace {

const meta::Type& typeOf(const meta::Property& property) {
    meta::requireProperty(property);
    return property->getType();
}

[[noreturn]] void refuseType(const meta::Type& type) {
    const std::u16string name = type.isEmpty() ? u"(no type)" : type->getQualifiedName();
    reportException(qd0::messages::CannotCastIncompatibleTypes(name));
}

}  // namespace

// The member type is declared first, so its check of the property runs before kind asks that
// property whether it is ordered.
ValueMeta::ValueMeta(const meta::Property& collectionProperty)
    : type(typeOf(collectionProperty)),
      property(collectionProperty),
      kind(collectionProperty->isOrdered() ? ValueKind::SEQUENCE : ValueKind::SET) {}

Value::Value(const Value& other)
    : m_meta(other.m_meta),
      m_payload(other.m_functions != nullptr ? other.m_functions->cloner(other.m_payload) : other.m_payload),
      m_functions(other.m_functions) {}

// The parameter is already a copy, so a failed clone leaves this value unchanged. The old payload
// goes with the parameter.
Value& Value::operator=(Value other) noexcept {
    std::swap(m_meta, other.m_meta);
    std::swap(m_payload, other.m_payload);
    std::swap(m_functions, other.m_functions);
    return *this;
}

std::vector<Value> Value::extract() const {
    if (m_payload == nullptr || m_functions == nullptr || m_functions->extractor == nullptr) return {};
    return m_functions->extractor(*this);
}

std::uint64_t Value::hash() const {
    return m_payload != nullptr && m_functions != nullptr ? m_functions->hasher(m_payload) : 0;
}

bool Value::operator==(const Value& other) const {
    if (m_meta.kind != other.m_meta.kind || m_meta.managed != other.m_meta.managed) return false;
    // Two values of class types pass even if the classes differ, because the comparator then
    // decides by the element itself.
    if (m_meta.type != other.m_meta.type && !(hasClassType() && other.hasClassType())) return false;
    if (m_functions == nullptr || other.m_functions == nullptr) return m_payload == other.m_payload;
    return m_functions->comparator(m_payload, other.m_payload);
}

const meta::Type& Value::declaredType(const meta::Property& property) { return typeOf(property); }

void Value::requireType(const meta::Type& type) {
    if (type.isEmpty()) refuseType(type);
}

const meta::Type& Value::elementType(const meta::Property& property, const ModelElement& element) {
    // Read even if the element is present, so that an empty property is refused in either case.
    const meta::Type& declared = declaredType(property);
    return element ? element->getMetaClass() : declared;
}

bool Value::hasClassType() const { return m_meta.type && m_meta.type->isClass(); }

bool Value::hasTypeNamed(std::u16string_view qualifiedName) const {
    // The first test matters: an unregistered name gives an empty handle, which must not match a
    // value without a type.
    return m_meta.type && m_meta.type == meta::MetaRegistry::getInstance()->getType(qualifiedName);
}

bool Value::conformsTo(const meta::Class& expected) const { return m_meta.type && m_meta.type->conformsTo(expected); }

bool Value::isLiveCollection(bool ofElements) const {
    // hasClassType() is also false without a type, so the type is tested separately; otherwise an
    // untyped value would pass as a collection of primitives.
    return m_meta.managed && !isAtMostSingle() && m_meta.type && hasClassType() == ofElements;
}

AbstractOwnedCollection& Value::liveCollection() const {
    // The description alone can pass the type test, as a value may be made from a ValueMeta
    // without any collection.
    if (m_payload == nullptr) refuse();
    return *static_cast<AbstractOwnedCollection*>(m_payload);
}

void Value::refuse() const { refuseType(m_meta.type); }

}  // namespace qd::zero
