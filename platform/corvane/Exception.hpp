#pragma once

#include <exception>
#include <string>
#include <utility>

#include <boost/exception/exception.hpp>

#include "platform/corvane/BaseMsgID.hpp"
#include "platform/gw/Utf.hpp"

namespace corvane::core::except {

/// The root of the host's exceptions: it can be cloned and rethrown, and has a text.
class IException : public virtual boost::exception_detail::clone_base, public boost::exception {
public:
    /// A sentence for a person, in UTF-8.
    virtual const char* what() const noexcept = 0;

    virtual std::u16string convert_str(const std::u16string& text) const { return text; }
    virtual std::u16string convert_str(const std::string& text) const { return gw::i18n::utf8_to_ustring(text); }

    /// The text of `what()` in UTF-16.
    virtual std::u16string ToUstringImpl() const { return convert_str(std::string(what())); }
};

/// A failure of the system itself.
class IInternalException : public IException {};

/// A failure that is reported to the user.
class IUserException : public IException {};

/// A failure described by a message of a catalog.
class IMsgIDException : public IUserException {
public:
    /// The stable identifier, "catalog:key".
    virtual std::string GetID() const = 0;
    virtual const mavrik_core::BaseMsgID& GetBaseMsgIDObj() const = 0;
    virtual std::u16string GetUnicodeMessageTxt() const { return ToUstringImpl(); }

    static std::string get_error_id(const mavrik_core::BaseMsgID& message) { return identifierOf(message); }
};

/// What is thrown for the message class `M`. Catch it by this type, as `IMsgIDException`, or as `Standard`.
template <class M, class Standard = std::exception, class Enable = void>
class Exception : public IMsgIDException, public Standard {
public:
    explicit Exception(M message)
        : m_message(std::move(message)), m_errorId(get_error_id(m_message)), m_text(textOf(m_message)) {}

    const clone_base* clone() const override { return new Exception(*this); }
    [[noreturn]] void rethrow() const override { throw *this; }
    const char* what() const noexcept override { return m_text.c_str(); }
    std::string GetID() const override { return m_errorId; }
    const mavrik_core::BaseMsgID& GetBaseMsgIDObj() const override { return m_message; }

private:
    M m_message;
    std::string m_errorId;
    std::string m_text;
};

}  // namespace corvane::core::except
