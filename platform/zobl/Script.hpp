#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/qa/Array.hpp"

/// What a script of the host can do, for C++ to stand in for one: construct, get, set and call, all by name.
/// Every error is a `corvane::core::except::IMsgIDException`.
namespace zobl::script {

/// A value of the host. A copy of an object is the same object, which goes with its last copy.
class Value {
public:
    /// The empty value.
    Value() = default;
    explicit Value(qaArray_tag array) noexcept : m_array(std::move(array)) {}
    Value(double number) : m_array{qaArray_tag::Reals{number}} {}
    Value(int number) : Value(static_cast<double>(number)) {}
    Value(bool logical) : m_array{qaArray_tag::Logicals{logical}} {}
    Value(const boost::posix_time::ptime& time) : m_array{qaArray_tag::DateTimes{time}} {}

    /// A character array, from UTF-8.
    Value(const std::string& text);
    Value(const char* text) : Value(std::string(text)) {}

    Value get(std::string_view property) const;
    void set(std::string_view property, const Value& value) const;

    template <class... Arguments>
    Value call(std::string_view method, const Arguments&... arguments) const {
        return callMethod(qaGetClassName(&m_array), method, {*this, Value(arguments)...}, true);
    }

    /// Each raises "WrongType" if the value is something else.
    std::string text() const;
    double number() const;
    bool logical() const;
    boost::posix_time::ptime dateTime() const;

    std::string_view className() const noexcept { return qaGetClassName(&m_array); }
    std::size_t size() const { return qaGetNumberOfElements(&m_array); }
    bool isSameObject(const Value& other) const noexcept;

    const qaArray_tag* array() const noexcept { return &m_array; }

    /// The work of `call` and `callStatic`. If `hasObject`, the first input is the object of the call.
    static Value callMethod(std::string_view className, std::string_view method, std::vector<Value> inputs,
                            bool hasObject);
    static Value construct(std::string_view className, std::vector<Value> inputs);

private:
    static std::vector<qaArray_tag*> arraysOf(std::vector<Value>& values);

    qaArray_tag m_array;
};

/// A struct with one element.
Value record(std::initializer_list<std::pair<std::string, Value>> fields);

Value cell(std::initializer_list<Value> elements);

/// One literal of an enumeration class.
Value literal(std::string_view className, std::string_view name);

template <class... Arguments>
Value construct(std::string_view className, const Arguments&... arguments) {
    return Value::construct(className, {Value(arguments)...});
}

template <class... Arguments>
Value callStatic(std::string_view className, std::string_view method, const Arguments&... arguments) {
    return Value::callMethod(className, method, {Value(arguments)...}, false);
}

/// A shared library that the host has loaded. Its classes stay with the host when this object goes, so the library
/// must be linked to stay mapped.
class Library {
public:
    /// Loads it and calls `TKInitialize_<name>`. Raises "LibraryNotLoaded".
    Library(const std::string& path, const std::string& name);
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    /// Calls `TKTerminate_<name>` and closes the library.
    ~Library() { m_terminate(); }

private:
    using EntryPoint = void (*)();

    EntryPoint find(const std::string& symbol) const;

    std::unique_ptr<void, int (*)(void*)> m_handle;
    EntryPoint m_terminate;
};

}  // namespace zobl::script
