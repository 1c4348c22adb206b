#pragma once

#include <string>

#include "host/Lookup.hpp"
#include "platform/qd0_ti/EnumArrays.hpp"

namespace ti {

/// How property values of type `V` look on the host: the name of their type, and the way there and back.
template <class V>
struct HostForm;

/// For the values that are no arrays, and so need no release.
struct RawForm {
    static void release(zobl::ZOBValue /*value*/) noexcept {}
};

struct ArrayForm {
    static void release(zobl::ZOBValue value) noexcept { qaDestroyArray(value.array); }
};

template <>
struct HostForm<bool> : RawForm {
    static const char* typeName() noexcept { return zobl::kLogicalType; }
    static zobl::ZOBValue toHost(bool value) noexcept { return {.word = value ? 1U : 0U}; }
    static bool fromHost(zobl::ZOBValue value) noexcept { return value.word != 0; }
};

template <>
struct HostForm<double> : RawForm {
    static const char* typeName() noexcept { return zobl::kRealType; }
    static zobl::ZOBValue toHost(double value) noexcept { return {.real = value}; }
    static double fromHost(zobl::ZOBValue value) noexcept { return value.real; }
};

/// The host gets a text up to its first NUL.
template <>
struct HostForm<std::u16string> : ArrayForm {
    static const char* typeName() noexcept { return zobl::kTextType; }
    static zobl::ZOBValue toHost(const std::u16string& text) { return {.array = qaCreateString_UTF16(text.c_str())}; }
    static std::u16string fromHost(zobl::ZOBValue value) { return zobl::factory::extractString(value.array); }
};

/// Of several values the first counts. Without one, `InvalidValue`.
template <qd::zero::Enumeration E>
struct HostForm<E> : ArrayForm {
    static const char* typeName() {
        static const zobl::ZOBInterned name =
            zobl::internal::makeInterned(gw::i18n::ustring_to_utf8(qd::zero::EnumTraits<E>::kQualifiedName));
        return name.c_str();
    }

    static zobl::ZOBValue toHost(E value) {
        return {.array = qd::zero::ti::createEnumArray(typeName(), std::array{static_cast<std::int32_t>(value)})};
    }

    static E fromHost(zobl::ZOBValue value) {
        const auto values = qd::zero::ti::getEnumValues(value.array, typeName());
        if (values.empty()) qd::zero::reportException<qd0::messages::InvalidValue>();
        return static_cast<E>(values.front());
    }
};

template <qd::zero::Handle X>
struct HostForm<X> : ArrayForm {
    static const char* typeName() { return qd::zero::ti::hostNameOf(X::metaClass()); }
    static zobl::ZOBValue toHost(const X& element) {
        return {.array = qd::zero::ti::announceElement(element, X::metaClass())};
    }
    static X fromHost(zobl::ZOBValue value) { return elementFromArray<X>(value.array); }
};

/// A live view, which keeps the collection's owner in memory.
template <>
struct HostForm<const qd::zero::ReferenceCollection*> : ArrayForm {
    static const char* typeName() noexcept { return qd::zero::ti::kSetClass; }

    static zobl::ZOBValue toHost(const qd::zero::ReferenceCollection* collection) {
        return {.array = qd::zero::ti::announceCollection(*collection, classFor(collection->getGenericInterface()))};
    }

private:
    static const char* classFor(const qd::zero::GenericCollectionInterface* view) {
        if (view == nullptr) return qd::zero::ti::kSetClass;
        if (view->isSequenceInterface()) return qd::zero::ti::kSequenceClass;
        if (view->isMapInterface()) return "qd.zero.Map";
        return view->isMultimapInterface() ? "qd.zero.Multimap" : qd::zero::ti::kSetClass;
    }
};

}  // namespace ti
