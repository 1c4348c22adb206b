/*
 * Creates host arrays and answers questions about their class, size and text. The alternative held
 * in data decides the answer: its index picks the row of kClasses, and as() tests for one kind.
 * Objects differ, since they carry their own class name and can keep their elements in an
 * underlying array.
 */
#include "platform/qa/Array.hpp"

#include <array>

namespace {

struct ClassRow {
    qaClassID id;
    const char* name;
};

/// In the order of the alternatives of `qaArray_tag::data`.
constexpr std::array<ClassRow, 9> kClasses{{
    {qaDOUBLE_CLASS, "double"},
    {qaINT32_CLASS, "int32"},
    {qaLOGICAL_CLASS, "logical"},
    {qaCHAR_CLASS, "char"},
    {qaSTRING_CLASS, "string"},
    {qaDATETIME_CLASS, "datetime"},
    {qaCELL_CLASS, "cell"},
    {qaSTRUCT_CLASS, "struct"},
    {qaOBJECT_CLASS, nullptr},
}};

struct ElementCount {
    std::size_t operator()(const auto& elements) const noexcept { return elements.size(); }
    // Objects has no size() of its own, so it needs this overload. The elements of the underlying
    // array count, if there is one.
    std::size_t operator()(const qaArray_tag::Objects& objects) const {
        return objects.underlying ? qaGetNumberOfElements(objects.underlying.get()) : objects.instances.size();
    }
};

}  // namespace

void qaDestroyArray(qaArray_tag* array) noexcept { delete array; }

qaArray_tag* qaCreateString_UTF16(const char16_t* text) { return new qaArray_tag{qaArray_tag::Characters(text)}; }

qaArray_tag* qaCreateNumericMatrix(std::size_t rows, std::size_t columns, qaClassID classId,
                                   qaComplexity /*complexity*/) {
    // Any class other than int32 gives doubles.
    if (classId == qaINT32_CLASS) return new qaArray_tag{qaArray_tag::Integers(rows * columns)};
    return new qaArray_tag{qaArray_tag::Reals(rows * columns)};
}

// The braces matter: Integers{3} is one element of value 3, while Integers(3) would be three
// zeros.
qaArray_tag* qaCreateNumericScalar(std::int32_t value) { return new qaArray_tag{qaArray_tag::Integers{value}}; }

qaClassID qaGetClassID(const qaArray_tag* array) noexcept { return kClasses[array->data.index()].id; }

const char* qaGetClassName(const qaArray_tag* array) noexcept {
    const auto* objects = array->as<qaArray_tag::Objects>();
    return objects != nullptr ? objects->className : kClasses[array->data.index()].name;
}

std::size_t qaGetNumberOfElements(const qaArray_tag* array) { return std::visit(ElementCount{}, array->data); }

bool qaIsClass(const qaArray_tag* array, std::string_view className) noexcept {
    return qaGetClassName(array) == className;
}

// Looks one level down only, as the underlying array is compared by its own class name.
bool qaIsA(const qaArray_tag* array, std::string_view className) noexcept {
    const auto* objects = array->as<qaArray_tag::Objects>();
    return qaIsClass(array, className) ||
           (objects != nullptr && objects->underlying && qaIsClass(objects->underlying.get(), className));
}

const std::u16string* qaGetText(const qaArray_tag* array) noexcept {
    const auto* strings = array->as<qaArray_tag::Strings>();
    // A string array of another length falls through to as(), which gives null for it. The result
    // points into the array and must not outlive it.
    return strings != nullptr && strings->size() == 1 ? &strings->front() : array->as<qaArray_tag::Characters>();
}

std::optional<std::vector<std::u16string>> qaGetTexts(const qaArray_tag* array) {
    // Comes first because qaGetText accepts a string array only if it holds exactly one. An empty
    // string array gives an empty list, not nullopt.
    if (const auto* strings = array->as<qaArray_tag::Strings>()) return *strings;
    if (const auto* text = qaGetText(array)) return std::vector{*text};
    const auto* cells = array->as<qaArray_tag::Cells>();
    if (cells == nullptr) return std::nullopt;
    std::vector<std::u16string> texts;
    for (const qaArray_tag& cell : *cells) {
        const auto* text = qaGetText(&cell);
        // One unsuitable cell, such as a string array of two, rejects the whole array and drops
        // the texts gathered so far.
        if (text == nullptr) return std::nullopt;
        texts.push_back(*text);
    }
    return texts;
}
