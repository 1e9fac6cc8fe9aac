// Outlined text: the order, offsets and colours of the copies each routine draws, the colour it
// leaves set, and what reaches the screen.
#include "frame/border_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gfx/canvas.hpp"
#include "engine/runtime_fixture.hpp"

namespace {

// Equality is exact, which works because the copies lie at whole-number offsets from whole-number
// positions.
struct Copy {
    double x, y;
    int colour;  // blue in the high byte, as the game writes colours
    bool operator==(const Copy&) const = default;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of Copy. The
// stream goes back to decimal for whatever is printed next.
std::ostream& operator<<(std::ostream& os, const Copy& c) {
    return os << "(" << c.x << ", " << c.y << ", " << std::hex << c.colour << std::dec << ")";
}

class BorderTextTest : public testing_support::RuntimeTest {
  protected:
    BorderTextTest() {
        // The watcher reads the canvas colour during the call, so it records the colour set for
        // that copy. The text is stored as a string because a view does not own its characters.
        game::watch_border_text([this](double x, double y, std::string_view text) {
            copies_.push_back({x, y, engine::to_bgr(rt().canvas().color())});
            texts_.emplace_back(text);
        });
        // Blue differs from both the outline and the white text, so pixel counts can tell the
        // three apart.
        rt().canvas().begin_frame(200, 100, engine::rgba(0, 0, 255));
    }
    // The watcher captured this, so it must be removed here, or text drawn after this test would
    // write into destroyed vectors.
    ~BorderTextTest() override { game::watch_border_text({}); }

    // The eight black copies at (x, y) + offsets, then the text itself.
    static std::vector<Copy> expected(double x, double y, const int (&off)[8][2], int colour) {
        // For draw_border(50, 20) the list runs from black at (52, 19) to white at (50, 20).
        // Vector equality also checks the order, so the text must come last, on top of its
        // outline.
        std::vector<Copy> v;
        for (const auto& o : off) v.push_back({x + o[0], y + o[1], 0});
        v.push_back({x, y, colour});
        return v;
    }
    static constexpr int kThick[8][2] = {{2, -1}, {2, 1},  {-2, -1}, {-2, 1},
                                         {1, 2},  {-1, 2}, {1, -2},  {-1, -2}};
    static constexpr int kThin[8][2] = {{1, 1}, {-1, -1}, {1, -1}, {-1, 1},
                                        {0, 1}, {-1, 0},  {1, 0},  {0, -1}};

    std::vector<Copy> copies_;
    std::vector<std::string> texts_;
};

TEST_F(BorderTextTest, DrawBorderDrawsEightBlackCopiesThenWhiteText) {
    game::draw_border(50, 20, "Hola");
    EXPECT_EQ(copies_, expected(50, 20, kThick, 0xFFFFFF));
    EXPECT_EQ(texts_, std::vector<std::string>(9, "Hola"));
    EXPECT_EQ(engine::to_bgr(rt().canvas().color()), 0xFFFFFF);
}

TEST_F(BorderTextTest, EachVariantUsesItsOutlineAndColour) {
    struct Case {
        const char* name;
        void (*draw)();
        // A pointer to the whole array keeps its length in the type, which the reference parameter
        // of expected() needs.
        const int (*offsets)[8][2];
        int colour;
    };
    const Case cases[] = {
        {"trans", [] { game::draw_border_trans(10, 30, "t", 2); }, &kThick, 0xFFFFFF},
        {"ext", [] { game::draw_border_ext(10, 30, "t", 20, 100); }, &kThick, 0xFFFFFF},
        {"color", [] { game::draw_border_color(10, 30, "t", 255); }, &kThick, 255},
        {"color2", [] { game::draw_border_color2(10, 30, "t", 0x00FF00); }, &kThin, 0x00FF00},
        {"color2_hd", [] { game::draw_border_color2_hd(10, 30, "t", 0x123456); }, &kThin, 0x123456},
    };
    for (const Case& c : cases) {
        // The cases share one fixture, so copies left from the case before would spoil the
        // comparison.
        copies_.clear();
        c.draw();
        EXPECT_EQ(copies_, expected(10, 30, *c.offsets, c.colour)) << c.name;
        EXPECT_EQ(engine::to_bgr(rt().canvas().color()), c.colour) << c.name;
    }
}

TEST_F(BorderTextTest, ColourIsBlueInTheHighByte) {
    // 255 is 0x0000FF: only the low byte is set, and that byte is red.
    game::draw_border_color(10, 10, "x", 255);
    EXPECT_EQ(rt().canvas().color(), engine::rgba(255, 0, 0));
}

// Pixels of the screen that are exactly the colour c.
int count_of(const engine::Image& img, engine::Pixel c) {
    int n = 0;
    // Only exact matches count, so a pixel blended with its background is left out.
    for (auto p : img.pixels) n += p == c;
    return n;
}

TEST_F(BorderTextTest, OutlineSurroundsTheTextOnScreen) {
    game::draw_border(40, 40, "H");
    const auto& screen = rt().canvas().screen();
    const int white = count_of(screen, engine::rgba(255, 255, 255));
    const int black = count_of(screen, engine::rgba(0, 0, 0));
    EXPECT_GT(white, 0);
    EXPECT_GT(black, white);  // the outline reaches past the letter on every side
}

TEST_F(BorderTextTest, EmptyTextDrawsNothingVisible) {
    game::draw_border(40, 40, "");
    game::draw_border_color2_hd(40, 40, "", 255);
    const auto& screen = rt().canvas().screen();
    // One black or red pixel would bring the count below the size of the screen.
    EXPECT_EQ(count_of(screen, engine::rgba(0, 0, 255)), int(screen.pixels.size()));
}

TEST_F(BorderTextTest, HalfScaleTextIsSmallerThanPlain) {
    game::draw_border_color2(20, 20, "MMMM", 0xFFFFFF);
    const int plain = count_of(rt().canvas().screen(), engine::rgba(255, 255, 255));
    // The screen is repainted so that the white of the first text is not counted again; plain has
    // to be taken before this.
    rt().canvas().begin_frame(200, 100, engine::rgba(0, 0, 255));
    game::draw_border_color2_hd(20, 20, "MMMM", 0xFFFFFF);
    const int half = count_of(rt().canvas().screen(), engine::rgba(255, 255, 255));
    // Without this check, a routine that drew nothing would pass the comparison below.
    EXPECT_GT(half, 0);
    EXPECT_LT(half, plain);
}

TEST_F(BorderTextTest, LineBreaksOutlineEveryLine) {
    game::draw_border(40, 10, "A#A");
    const auto& screen = rt().canvas().screen();
    auto white_in_rows = [&](int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < screen.width; ++x)
                n += screen.at(x, y) == engine::rgba(255, 255, 255);
        return n;
    };
    const int line = int(rt().canvas().string_height("A"));
    // The two row ranges meet but do not overlap, so a second line drawn over the first would
    // leave the lower range without white.
    EXPECT_GT(white_in_rows(10, 10 + line), 0);
    EXPECT_GT(white_in_rows(10 + line, 10 + 2 * line), 0);
    EXPECT_EQ(copies_.size(), 9u);  // one call per copy; the canvas breaks the lines
}

}  // namespace
