// Number-line files: the line helpers, number texts that read back exactly, and damaged lines
// that come back as errors instead of numbers.
#include "state/number_files.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "engine/data/base64.hpp"
#include "state/state_fixture.hpp"

namespace {

using game::TextFileIn;
using game::TextFileOut;

// Numbers and texts are written to a scratch file, one base64 line each, and read back in order
// through TextFileIn. Each read moves on by one line, so the order of the expectations is the
// order of the lines. The writer has to be closed before the file is opened for reading.
class NumberFiles : public testing_support::StateTest {};

TEST_F(NumberFiles, WrittenNumbersReadBackExactly) {
    const double values[] = {0, 1, -1, 0.85, 0.05, 1234567, -3.25, 1e-7, 362100};
    TextFileOut out(files(), "h");
    for (double v : values) game::fil_write(out, v);
    ASSERT_TRUE(out.close());
    auto in = TextFileIn::open(files(), "h");
    ASSERT_TRUE(in);
    for (double v : values) EXPECT_EQ(game::fil_load(*in), v);
    EXPECT_TRUE(in->eof());
    // Reading past the end gives no value, not a zero.
    EXPECT_EQ(game::fil_load(*in), std::nullopt);
}

TEST_F(NumberFiles, LinesHoldBase64OfPlainDecimalText) {
    TextFileOut out(files(), "h");
    game::fil_write(out, 256);
    game::fil_write(out, 0.85);
    ASSERT_TRUE(out.close());
    EXPECT_EQ(files().read_file("h"),
              engine::base64_encode("256") + "\n" + engine::base64_encode("0.85") + "\n");
}

TEST_F(NumberFiles, DamagedLinesAreErrorsAndStillUsedUp) {
    // In order: bad base64, trailing letters, an empty line, a number with blanks around it, nan,
    // and a decimal comma. The 7 arrives on the fourth read only if each bad line before it was
    // used up.
    ASSERT_TRUE(files().write_lines(
        "h", {"***", engine::base64_encode("12abc"), "", engine::base64_encode(" 7 "),
              engine::base64_encode("nan"), engine::base64_encode("0,5")}));
    auto in = TextFileIn::open(files(), "h");
    ASSERT_TRUE(in);
    EXPECT_EQ(game::fil_load(*in), std::nullopt);
    EXPECT_EQ(game::fil_load(*in), std::nullopt);
    EXPECT_EQ(game::fil_load(*in), std::nullopt);
    EXPECT_EQ(game::fil_load(*in), 7);
    EXPECT_EQ(game::fil_load(*in), std::nullopt);
    EXPECT_EQ(game::fil_load(*in), std::nullopt);
    EXPECT_TRUE(in->eof());
}

TEST_F(NumberFiles, TextHelpersReadDecodedAndPlainLines) {
    ASSERT_TRUE(files().write_lines("h", {engine::base64_encode("hola"), "key=value"}));
    auto in = TextFileIn::open(files(), "h");
    ASSERT_TRUE(in);
    EXPECT_EQ(game::fil_loadt(*in), "hola");
    EXPECT_EQ(game::fil_loadt_noc(*in), "key=value");
    // Past the end this helper returns an empty text, the same as for an empty line; eof() tells
    // them apart.
    EXPECT_EQ(game::fil_loadt_noc(*in), "");
}

TEST_F(NumberFiles, MissingFileDoesNotOpen) { EXPECT_FALSE(TextFileIn::open(files(), "nothing")); }

TEST(NumberText, NeverWritesWhatCannotBeReadBack) {
    // NaN has no text that parses back, so it is written as 0. On the reading side, 1e999 exceeds
    // a double and is refused instead of becoming infinity.
    EXPECT_EQ(game::number_text(std::numeric_limits<double>::quiet_NaN()), "0");
    EXPECT_EQ(game::number_text(2.0), "2");
    EXPECT_EQ(game::parse_number_text("+4"), 4);
    EXPECT_EQ(game::parse_number_text("1e3"), 1000);
    EXPECT_EQ(game::parse_number_text(""), std::nullopt);
    EXPECT_EQ(game::parse_number_text("1e999"), std::nullopt);
}

}  // namespace
