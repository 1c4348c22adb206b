#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <boost/date_time/posix_time/posix_time_types.hpp>

namespace zobl {
class ZOBInterface;
}

enum qaClassID {
    qaCELL_CLASS = 1,
    qaSTRUCT_CLASS = 2,
    qaLOGICAL_CLASS = 3,
    qaCHAR_CLASS = 4,
    qaDOUBLE_CLASS = 6,
    qaINT32_CLASS = 12,
    qaOBJECT_CLASS = 18,
    qaSTRING_CLASS = 19,
    qaDATETIME_CLASS = 20,
};

enum qaComplexity { qaREAL = 0 };

/// Every value of the host is an array. Only the number of its elements is kept here, not its shape.
struct qaArray_tag {
    using Reals = std::vector<double>;
    using Integers = std::vector<std::int32_t>;
    using Logicals = std::vector<bool>;
    using Characters = std::u16string;
    using Strings = std::vector<std::u16string>;
    using DateTimes = std::vector<boost::posix_time::ptime>;
    using Cells = std::vector<qaArray_tag>;

    /// One element of a struct array.
    struct Record {
        std::vector<std::string> names;
        std::vector<qaArray_tag> values;
    };
    using Records = std::vector<Record>;

    /// Objects of one class. A class that derives from a built-in one keeps its elements in `underlying` instead.
    struct Objects {
        const char* className;
        std::vector<std::shared_ptr<zobl::ZOBInterface>> instances;
        std::shared_ptr<qaArray_tag> underlying;
    };

    /// The elements if they are of this kind, else null.
    template <class Kind>
    const Kind* as() const noexcept {
        return std::get_if<Kind>(&data);
    }

    std::variant<Reals, Integers, Logicals, Characters, Strings, DateTimes, Cells, Records, Objects> data;
};

/// An array that one of the `qaCreate` or `vkCreate` functions has made belongs to the caller.
void qaDestroyArray(qaArray_tag* array) noexcept;

struct qaArrayDeleter {
    void operator()(qaArray_tag* array) const noexcept { qaDestroyArray(array); }
};
using qaArrayPtr = std::unique_ptr<qaArray_tag, qaArrayDeleter>;

/// A character array of the text up to its first NUL.
qaArray_tag* qaCreateString_UTF16(const char16_t* text);

/// Zeros of class int32 or double.
qaArray_tag* qaCreateNumericMatrix(std::size_t rows, std::size_t columns, qaClassID classId, qaComplexity complexity);
qaArray_tag* qaCreateNumericScalar(std::int32_t value);

qaClassID qaGetClassID(const qaArray_tag* array) noexcept;
const char* qaGetClassName(const qaArray_tag* array) noexcept;
std::size_t qaGetNumberOfElements(const qaArray_tag* array);
inline bool qaIsEmpty(const qaArray_tag* array) { return qaGetNumberOfElements(array) == 0; }

/// `qaIsA` also accepts the built-in class that the array's class derives from.
bool qaIsClass(const qaArray_tag* array, std::string_view className) noexcept;
bool qaIsA(const qaArray_tag* array, std::string_view className) noexcept;

/// The texts in a character array, a string array or a cell array of single texts. Nothing for any other array.
std::optional<std::vector<std::u16string>> qaGetTexts(const qaArray_tag* array);

/// The text of a character array or of a single string. Null for any other array.
const std::u16string* qaGetText(const qaArray_tag* array) noexcept;
