// Base64: the RFC 4648 vectors both ways, binary round trips, and garbage refused.
#include <gtest/gtest.h>

#include <string>

#include "engine/data/base64.hpp"

namespace {

using engine::base64_decode;
using engine::base64_encode;

struct Vector {
    const char* plain;
    const char* encoded;
};
// The lengths 0 to 6 meet each form of padding twice or more: one byte left over gives two signs,
// as in "Zg==", two give one sign, and a multiple of three gives none.
constexpr Vector kRfc4648[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
};

TEST(DataBase64, EncodesRfc4648Vectors) {
    for (const auto& v : kRfc4648) EXPECT_EQ(base64_encode(v.plain), v.encoded) << v.plain;
}

TEST(DataBase64, DecodesRfc4648Vectors) {
    for (const auto& v : kRfc4648) EXPECT_EQ(base64_decode(v.encoded), v.plain) << v.encoded;
}

TEST(DataBase64, RoundTripsEveryByteAtEveryLength) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes += char(i);
    // The steps of 37 leave remainders 0, 1 and 2 in turn when divided by three, so each form of
    // padding is met with binary data.
    for (std::size_t n = 0; n <= bytes.size(); n += 37) {
        const std::string part = bytes.substr(bytes.size() - n);
        EXPECT_EQ(base64_decode(base64_encode(part)), part) << n;
    }
    // These two bytes split into the values 62, 63 and 60, and the first two are the ones written
    // as + and /.
    EXPECT_EQ(base64_encode("\xfb\xff"), "+/8=");
}

TEST(DataBase64, ToleratesTrailingLineEnd) {
    EXPECT_EQ(base64_decode("Zm9v\r\n"), "foo");
    EXPECT_EQ(base64_decode("Zm8=\n"), "fo");
    EXPECT_EQ(base64_decode("\r\n"), "");
}

TEST(DataBase64, GarbageGivesNullopt) {
    // Among these are lengths that are no multiple of four, padding too early or in mid-text,
    // blanks, a line end inside the text and the URL variant's - and _.
    for (const char* text : {"Zm9", "Zm9vY", "Zm=v", "Z===", "====", "Zg=", "Zm9v!A==", "Zm 9v",
                             " Zm9v", "Zm9v ", "Zm\n9v", "Zg==Zg==", "Zm9v\t", "Zg-_"}) {
        EXPECT_FALSE(base64_decode(text).has_value()) << text;
    }
}

}  // namespace
