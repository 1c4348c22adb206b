#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/qd0/Payload.hpp"
#include "platform/qd0/meta/Handles.hpp"
#include "platform/qd0/meta/StandardTypes.hpp"

namespace qd::zero {

class AbstractOwnedCollection;
class AbstractPrimitiveCollection;
class ReferenceCollection;

enum class ValueKind : std::int32_t { NONE = 0, SINGLE = 1, SEQUENCE = 2, SET = 3 };

/// Says what a `Value` holds.
struct ValueMeta {
    ValueMeta() noexcept = default;
    ValueMeta(meta::Type valueType, ValueKind valueKind) noexcept : type(std::move(valueType)), kind(valueKind) {}

    /// Describes the live collection of a many-valued property. Raises `UnknownProperty` for an empty property.
    explicit ValueMeta(const meta::Property& collectionProperty);

    void setUnmanaged() noexcept { managed = false; }

    meta::Type type;
    meta::Type secondType;    ///< Unused: there are no maps.
    meta::Property property;  ///< Only for a live collection.
    ValueKind kind = ValueKind::NONE;
    bool firstFlag = false;  ///< Unused.
    bool managed = true;     ///< A managed sequence or set is a live collection; an unmanaged one is a plain container.
};

/// A property value of any type: a description, a payload on the heap, and the functions that handle that payload.
///
/// Every failed type test raises `CannotCastIncompatibleTypes` with the name of the value's own type. Each factory
/// that takes a property raises `UnknownProperty` for an empty one, and each that takes a type raises
/// `CannotCastIncompatibleTypes`, naming "(no type)", for an empty one.
class Value {
public:
    Value() noexcept = default;

    /// A value without a payload.
    explicit Value(ValueMeta meta) noexcept : m_meta(std::move(meta)) {}

    /// A view of a live collection, valid for as long as that collection. Copies share it.
    Value(ValueMeta meta, AbstractOwnedCollection& collection) noexcept
        : m_meta(std::move(meta)), m_payload(&collection) {}

    Value(const Value& other);
    Value(Value&& other) noexcept
        : m_meta(std::move(other.m_meta)),
          m_payload(std::exchange(other.m_payload, nullptr)),
          m_functions(other.m_functions) {}
    Value& operator=(Value other) noexcept;
    ~Value() {
        if (m_functions != nullptr) m_functions->deleter(m_payload);
    }

    /// A copy of an attribute value or, unmanaged, of a vector or set of enumeration values. Raises if `type` is not
    /// the type of `T`.
    template <class T>
    static Value createPrimitiveValue(const meta::Type& type, const T& content) {
        Value value(ValueMeta(type, kKind<T>));
        if constexpr (EnumerationContainer<T>) value.m_meta.setUnmanaged();
        value.checkCompatible<T>();
        value.adopt(new Payload<T>(static_cast<Payload<T>>(content)));
        return value;
    }

    /// The same, of the property's declared type.
    template <class T>
    static Value createPrimitiveValue(const meta::Property& property, const T& content) {
        return createPrimitiveValue(declaredType(property), content);
    }

    /// A value of the element's class or, for an empty or dead handle, of the property's declared type.
    template <Handle X>
    static Value createElementValue(const meta::Property& property, X element) {
        Value value(ValueMeta(elementType(property, element), ValueKind::SINGLE));
        value.checkCompatible<X>();
        value.adopt(new X(std::move(element)));
        return value;
    }

    const ValueMeta& getMeta() const noexcept { return m_meta; }
    const void* getPayload() const noexcept { return m_payload; }

    /// Raises unless the value can be read as a `T`.
    template <class T>
    void checkCompatible() const {
        if (!isCompatible<T>()) refuse();
    }

    /// Tests the type, then copies the payload. Without a payload the result is `T{}`.
    template <class T>
    T getValue() const;

    /// The single values of an unmanaged sequence or set, in order. Any other value splits into nothing.
    std::vector<Value> extract() const;

    /// The hash of the payload; 0 without one, and for a live collection.
    std::uint64_t hash() const;

    /// Elements and live collections are equal by identity, all else by type and content.
    bool operator==(const Value& other) const;

    template <class T>
    static void genericDeleter(void* payload) noexcept {
        delete static_cast<T*>(payload);
    }

    template <class T>
    static void* genericCloner(const void* payload) {
        return payload == nullptr ? nullptr : new T(*static_cast<const T*>(payload));
    }

    template <class T>
    static bool genericComparator(const void* left, const void* right) {
        if (left == nullptr || right == nullptr) return left == right;
        return *static_cast<const T*>(left) == *static_cast<const T*>(right);
    }

    /// The payload must be present.
    template <class T>
    static std::uint64_t genericHasher(const void* payload) {
        return hashPayload(*static_cast<const T*>(payload));
    }

    template <EnumerationContainer C>
    static std::vector<Value> typeMapperBasedExtractor(const Value& value) {
        return createPrimitiveValues(value.m_meta.type, value.getValue<C>());
    }

    /// One single value of `type` for each entry of `contents`, in order. An empty type raises even without entries.
    template <class C>
    static std::vector<Value> createPrimitiveValues(const meta::Type& type, const C& contents) {
        requireType(type);
        std::vector<Value> values;
        values.reserve(contents.size());
        for (const auto& content : contents) values.push_back(createPrimitiveValue(type, content));
        return values;
    }

    /// The reverse: an unmanaged sequence or set of `type` from single values.
    template <EnumerationContainer C>
    static Value combine(const meta::Type& type, const std::vector<Value>& values) {
        C contents;
        for (const Value& value : values) contents.insert(contents.end(), value.getValue<typename C::value_type>());
        return createPrimitiveValue(type, contents);
    }

private:
    struct Functions {
        void (*deleter)(void*) noexcept;
        void* (*cloner)(const void*);
        bool (*comparator)(const void*, const void*);
        std::vector<Value> (*extractor)(const Value&);
        std::uint64_t (*hasher)(const void*);
    };

    template <class T>
    static constexpr ValueKind kKind = EnumerationVector<T> ? ValueKind::SEQUENCE
                                       : EnumerationSet<T>  ? ValueKind::SET
                                                            : ValueKind::SINGLE;

    template <class T>
    static constexpr Functions functionsOf() {
        Functions functions{&genericDeleter<T>, &genericCloner<T>, &genericComparator<T>, nullptr, &genericHasher<T>};
        if constexpr (EnumerationContainer<T>) functions.extractor = &typeMapperBasedExtractor<T>;
        return functions;
    }

    template <class T>
    void adopt(T* payload) noexcept {
        static constexpr Functions kFunctions = functionsOf<T>();
        m_payload = payload;
        m_functions = &kFunctions;
    }

    template <class T>
    bool isCompatible() const;

    static const meta::Type& declaredType(const meta::Property& property);
    static void requireType(const meta::Type& type);
    static const meta::Type& elementType(const meta::Property& property, const ModelElement& element);

    bool isAtMostSingle() const noexcept { return m_meta.kind <= ValueKind::SINGLE; }
    bool hasClassType() const;
    bool hasTypeNamed(std::u16string_view qualifiedName) const;
    bool conformsTo(const meta::Class& expected) const;
    bool isLiveCollection(bool ofElements) const;
    AbstractOwnedCollection& liveCollection() const;
    [[noreturn]] void refuse() const;

    ValueMeta m_meta;
    void* m_payload = nullptr;
    const Functions* m_functions = nullptr;  ///< Null if the value does not own a payload.
};

template <class T>
bool Value::isCompatible() const {
    if constexpr (Handle<T>) {
        return isAtMostSingle() && conformsTo(T::metaClass());
    } else if constexpr (Enumeration<T>) {
        return m_meta.kind == ValueKind::SINGLE && hasTypeNamed(EnumTraits<T>::kQualifiedName);
    } else if constexpr (OptionalEnumeration<T>) {
        return isAtMostSingle() && hasTypeNamed(EnumTraits<typename T::value_type>::kQualifiedName);
    } else if constexpr (EnumerationContainer<T>) {
        return m_meta.kind == kKind<T> && !m_meta.managed &&
               hasTypeNamed(EnumTraits<typename T::value_type>::kQualifiedName);
    } else if constexpr (std::same_as<T, AbstractPrimitiveCollection&> || std::same_as<T, ReferenceCollection&>) {
        return isLiveCollection(std::same_as<T, ReferenceCollection&>);
    } else {
        return m_meta.kind == ValueKind::SINGLE && !m_meta.type.isEmpty() &&
               m_meta.type == meta::StandardTypes::of<T>();
    }
}

template <class T>
T Value::getValue() const {
    checkCompatible<T>();
    if constexpr (std::is_reference_v<T>) {
        return static_cast<T>(liveCollection());
    } else if (m_payload == nullptr) {
        return T{};
    } else if constexpr (Handle<T>) {
        return T(*static_cast<const ModelElement*>(m_payload));
    } else if constexpr (OptionalEnumeration<T>) {
        return getValue<typename T::value_type>();
    } else if constexpr (Enumeration<T>) {
        return static_cast<T>(static_cast<std::int32_t>(*static_cast<const Payload<T>*>(m_payload)));
    } else {
        return *static_cast<const T*>(m_payload);
    }
}

}  // namespace qd::zero
