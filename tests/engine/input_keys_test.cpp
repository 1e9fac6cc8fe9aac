// Key names and codes: the table replay scripts and settings rely on.
#include <gtest/gtest.h>

#include "engine/input/keys.hpp"

namespace {

// One row of the table, checked in both directions. The name must be the one key_name gives back,
// so an alias such as "esc" has no place here.
struct NamedKey {
    const char* name;
    int code;
};

class KeyNames : public ::testing::TestWithParam<NamedKey> {};

// Instantiated under the prefix Table, these cases run as the suite Table/KeyNames, apart from the
// plain KeyNames tests below.
TEST_P(KeyNames, NameGivesCodeAndCodeGivesNameBack) {
    const auto [name, code] = GetParam();
    EXPECT_EQ(engine::key_from_name(name), code) << name;
    EXPECT_EQ(engine::key_name(code), name) << code;
}

// Letters and digits use their upper-case ASCII codes, so "z" is 90 and "0" is 48. Function keys
// are 111 plus their number: "f4" is 115.
INSTANTIATE_TEST_SUITE_P(
    Table, KeyNames,
    ::testing::Values(NamedKey{"left", 37}, NamedKey{"up", 38}, NamedKey{"right", 39},
                      NamedKey{"down", 40}, NamedKey{"z", 90}, NamedKey{"x", 88}, NamedKey{"c", 67},
                      NamedKey{"a", 65}, NamedKey{"s", 83}, NamedKey{"d", 68}, NamedKey{"w", 87},
                      NamedKey{"i", 73}, NamedKey{"j", 74}, NamedKey{"k", 75}, NamedKey{"l", 76},
                      NamedKey{"enter", 13}, NamedKey{"escape", 27}, NamedKey{"backspace", 8},
                      NamedKey{"space", 32}, NamedKey{"tab", 9}, NamedKey{"shift", 16},
                      NamedKey{"control", 17}, NamedKey{"alt", 18}, NamedKey{"pageup", 33},
                      NamedKey{"pagedown", 34}, NamedKey{"end", 35}, NamedKey{"home", 36},
                      NamedKey{"insert", 45}, NamedKey{"delete", 46}, NamedKey{"0", 48},
                      NamedKey{"9", 57}, NamedKey{"f1", 112}, NamedKey{"f4", 115},
                      NamedKey{"f10", 121}, NamedKey{"f12", 123}));

TEST(KeyNames, ReadingIgnoresCaseAndAcceptsAliases) {
    EXPECT_EQ(engine::key_from_name("LEFT"), engine::key::left);
    EXPECT_EQ(engine::key_from_name("Z"), engine::key::z);
    EXPECT_EQ(engine::key_from_name("F11"), engine::key::f11);
    EXPECT_EQ(engine::key_from_name("esc"), engine::key::escape);
    EXPECT_EQ(engine::key_from_name("return"), engine::key::enter);
}

// A name must match in full, so "f1x" is not read as "f1". Not every short form is an alias
// either: "esc" is known but "ctrl" is not.
TEST(KeyNames, UnknownNamesAndCodesGiveNothing) {
    for (const char* bad : {"", "f0", "f13", "f1x", "f100", "leftt", "?", "é", "ctrl"})
        EXPECT_EQ(engine::key_from_name(bad), -1) << bad;
    // Several of these sit right beside a named range: 47 and 58 around the digits, 64 and 91
    // around the letters, 111 and 124 around f1 to f12.
    for (int code : {-1, 0, 1, 47, 58, 64, 91, 111, 124, 255, 256})
        EXPECT_EQ(engine::key_name(code), "") << code;
}

// Walks all codes up to and including max_code and skips the nameless ones. Two codes sharing a
// name would fail here, since a name can read back as only one of them.
TEST(KeyNames, EveryNamedCodeReadsBack) {
    for (int code = 0; code <= engine::key::max_code; ++code) {
        const std::string name = engine::key_name(code);
        if (!name.empty()) {
            EXPECT_EQ(engine::key_from_name(name), code) << name;
        }
    }
}

}  // namespace
