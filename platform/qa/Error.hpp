#pragma once

#include "platform/corvane/Exception.hpp"

namespace matrix::detail {

/// Raises `error` as an error of the host. Callers do not rely on it never returning.
inline void do_legacy_qa_error(const corvane::core::except::IUserException& error) { error.rethrow(); }

}  // namespace matrix::detail

/// Raises the host error for a message key.
template <class Key>
[[noreturn]] void qaErrMsgId(const Key& key) {
    const corvane::core::except::Exception<Key, std::exception, void> error(key);
    matrix::detail::do_legacy_qa_error(error);
    error.rethrow();
}
