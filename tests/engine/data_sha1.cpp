// SHA-1 against the FIPS 180 / RFC 3174 test messages.
#include <gtest/gtest.h>

#include <string>

#include "engine/data/sha1.hpp"

namespace {

// Hashes known messages with sha1_hex and compares the lowercase hex text, covering empty input, a
// zero byte and a million characters.
TEST(DataSha1, MatchesStandardVectors) {
    struct Case {
        std::string message;
        const char* digest;
    };
    // The 56-byte message leaves no room for the length field in its 64-byte block, so padding
    // needs a second one.
    const Case cases[] = {
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
        {std::string(1, '\0'), "5ba93c9db0cff93f52b521d7420e43f6eda2784f"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::sha1_hex(c.message), c.digest) << c.message.substr(0, 60);
    }
}

}  // namespace
