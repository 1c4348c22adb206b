#pragma once

#include <string>

#include <gmock/gmock.h>

#include "platform/corvane/Exception.hpp"

namespace test {

/// The key of the message that `work` raises, or the empty text if it raises none.
template <class Work>
std::string errorOf(const Work& work) {
    try {
        work();
    } catch (const corvane::core::except::IMsgIDException& error) {
        EXPECT_THAT(error.what(), testing::EndsWith(".")) << "not a sentence";
        return error.GetBaseMsgIDObj().key;
    }
    return "";
}

}  // namespace test

#define EXPECT_RAISES(key, ...) EXPECT_EQ(::test::errorOf([&] { static_cast<void>(__VA_ARGS__); }), key)
