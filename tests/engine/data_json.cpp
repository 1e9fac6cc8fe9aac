// JSON reading and writing: garbage never throws, and numbers keep "." as the decimal point
// whatever locale the process has been switched to.
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

#include "engine/data/json.hpp"

namespace {

using engine::dump_json;
using engine::json_number;
using engine::parse_json;
using nlohmann::json;

// Checks that dump_json and parse_json undo each other, that malformed text comes back as an empty
// optional, and that json_number falls back instead of guessing. expect_dot_decimals holds the
// decimal checks, and the two locale tests run it after switching the C++ global locale or the C
// one. Both settings belong to the whole process, so each test puts the earlier locale back before
// it ends.
TEST(DataJson, ParsesWhatItDumps) {
    const json value = {{"hp", 12.5}, {"name", "Dadad"}, {"flags", {1, 0, 1}}, {"none", nullptr}};
    const auto back = parse_json(dump_json(value));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, value);
}

TEST(DataJson, DumpIsCompact) { EXPECT_EQ(dump_json(json{{"a", {1, 2}}}), R"({"a":[1,2]})"); }

TEST(DataJson, GarbageGivesNullopt) {
    // "1 2" and the text ending in "trailing" start with a complete value, so they pass only if
    // the parser insists on consuming the whole text.
    for (const char* text : {"", "   ", "{", "[1,2", "{\"a\":}", "nul", "1 2", "{'a':1}", "[1,]",
                             "\"unterminated", "\xff\xfe", "{\"a\":1}trailing"}) {
        EXPECT_FALSE(parse_json(text).has_value()) << text;
    }
}

TEST(DataJson, DeeplyNestedTextDoesNotCrash) {
    const std::string deep = std::string(20000, '[') + std::string(20000, ']');
    const auto value = parse_json(deep);
    EXPECT_TRUE(value.has_value());
    EXPECT_FALSE(parse_json(std::string(20000, '[')).has_value());
}

TEST(DataJson, InvalidUtf8InAStringStillDumps) {
    // The byte 0xff never occurs in UTF-8, and nlohmann's default dump throws on it.
    const json value = std::string("ok\xff");
    const std::string text = dump_json(value);
    EXPECT_TRUE(parse_json(text).has_value()) << text;
}

// The replay tool writes its dumps indented; a stray byte in a name must not stop the dump.
TEST(DataJson, IndentedDumpReplacesInvalidBytes) {
    // 0xff is invalid and 0xc3 opens a sequence that the string's end cuts short, so each becomes
    // its own U+FFFD (ef bf bd). Keys come out sorted, hence hp first.
    const json value = {{"name", std::string("Da\xff\xc3")}, {"hp", 3}};
    EXPECT_EQ(dump_json(value, 1), "{\n \"hp\": 3,\n \"name\": \"Da\xef\xbf\xbd\xef\xbf\xbd\"\n}");
}

TEST(DataJson, NotANumberDumpsAsNull) {
    EXPECT_EQ(dump_json(json(std::numeric_limits<double>::quiet_NaN())), "null");
}

TEST(DataJson, NumberReadsFromNumberOrText) {
    struct Case {
        json value;
        double expected;
    };
    // No case holds the number 99, so getting it back means the fallback was used: "12abc" must
    // not yield 12, nor true yield 1.
    const Case cases[] = {
        {json(3), 3.0},        {json(-2.25), -2.25},   {json("12"), 12.0},  {json(" -3.5 "), -3.5},
        {json("+7"), 7.0},     {json("1e3"), 1000.0},  {json("abc"), 99.0}, {json("12abc"), 99.0},
        {json(""), 99.0},      {json("1,5"), 99.0},    {json(true), 99.0},  {json(nullptr), 99.0},
        {json::array(), 99.0}, {json::object(), 99.0},
    };
    for (const auto& c : cases) EXPECT_EQ(json_number(c.value, 99.0), c.expected) << c.value;
}

TEST(DataJson, NumberOfAKeyFallsBackWhenMissing) {
    const json object = {{"a", "4"}, {"b", 5}};
    EXPECT_EQ(json_number(object, "a", -1), 4.0);
    EXPECT_EQ(json_number(object, "b", -1), 5.0);
    EXPECT_EQ(json_number(object, "c", -1), -1.0);
    EXPECT_EQ(json_number(json::array({1}), "a", -1), -1.0);
}

struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // A char of value 3 means groups of three, so 1234567.25 would print as 1.234.567,25 through a
    // stream using this facet.
    std::string do_grouping() const override { return "\3"; }
};

void expect_dot_decimals() {
    EXPECT_EQ(dump_json(json{{"x", 1.5}, {"y", 1234567.25}}), R"({"x":1.5,"y":1234567.25})");
    const auto back = parse_json(R"({"x":1.5,"y":-0.125e1})");
    // A failed ASSERT returns from this helper only, so the callers still restore the locale.
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ((*back)["x"].get<double>(), 1.5);
    EXPECT_EQ((*back)["y"].get<double>(), -1.25);
    EXPECT_EQ(json_number(json("2.75"), 0), 2.75);
}

TEST(DataJson, NumbersUseADotUnderACommaGlobalLocale) {
    // The locale owns the new facet and deletes it. Being unnamed, it leaves the C locale
    // untouched, which is why setlocale gets a test of its own.
    const std::locale before =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    expect_dot_decimals();
    std::locale::global(before);
}

TEST(DataJson, NumbersUseADotUnderACommaCLocale) {
    // Copied into a string because later setlocale calls may overwrite the returned buffer.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    bool tried = false;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "C.UTF-8"}) {
        if (!std::setlocale(LC_ALL, name)) continue;
        tried = true;
        SCOPED_TRACE(name);
        expect_dot_decimals();
    }
    // Must come before GTEST_SKIP, which returns from the test.
    std::setlocale(LC_ALL, before.c_str());
    if (!tried) GTEST_SKIP() << "no such locale is installed";
}

}  // namespace
