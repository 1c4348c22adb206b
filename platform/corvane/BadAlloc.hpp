#pragma once

#include <new>

#include "platform/corvane/Exception.hpp"

namespace corvane::core::except {

/// Running out of memory, as a host exception. It allocates nothing.
template <>
class Exception<IInternalException, std::bad_alloc, void> : public IInternalException, public std::bad_alloc {
public:
    const char* what() const noexcept override { return "Out of memory."; }
    std::u16string ToUstringImpl() const override { return convert_str(std::string(std::bad_alloc::what())); }
};

namespace detail {

class bad_alloc_impl : public std::bad_alloc {
public:
    const char* what() const noexcept override { return m_internal.what(); }

private:
    class internal final : public Exception<IInternalException, std::bad_alloc, void> {
        const clone_base* clone() const override { return new internal(*this); }
        [[noreturn]] void rethrow() const override { throw *this; }
    };

    internal m_internal;
};

}  // namespace detail

/// The exception to throw when memory for a host object cannot be had. It is a `std::bad_alloc`.
inline auto bad_alloc() { return boost::exception_detail::clone_impl<detail::bad_alloc_impl>({}); }

}  // namespace corvane::core::except
