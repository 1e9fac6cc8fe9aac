// The heads-up display as drawn: where each number and text goes and in which colour, which
// pieces show for empty, affordable and unaffordable slots, the touch layout, the countdown,
// the keys, and the fade-in cover.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/gfx/canvas.hpp"
#include "frame/border_text.hpp"
#include "frame/ctrl.hpp"
#include "frame/ctrl_fixture.hpp"

using game::CTRL;
using game::global;
using testing_support::CtrlTest;

namespace {

// One visible text as it was drawn, with its colour in the game's blue-high order.
struct Drawn {
    double x, y;
    std::string text;
    int colour;
};

class CtrlHudTest : public CtrlTest {
  protected:
    CtrlHudTest() {
        game::watch_border_text([this](double x, double y, std::string_view t) {
            const int colour = engine::to_bgr(rt().canvas().color());
            // Outlines are drawn in black through the same watcher; dropping black leaves one
            // entry for each text.
            if (colour != 0) drawn_.push_back({x, y, std::string(t), colour});  // not the outline
        });
    }
    // Removes the watcher before drawn_ goes away, because the lambda holds this.
    ~CtrlHudTest() override { game::watch_border_text({}); }

    // One frame of the display, with the fade-in cover gone.
    void draw(CTRL& c) {
        // The list is cleared right before the frame, so find() sees the texts of that frame only.
        c.a = 0;
        drawn_.clear();
        frames(1);
    }
    // Returns a copy of the first exact match, so a result stays valid after the next draw(). Two
    // equal texts cannot be told apart, which is why the tests use values that differ.
    std::optional<Drawn> find(const std::string& text) const {
        for (const Drawn& d : drawn_)
            if (d.text == text) return d;
        return std::nullopt;
    }
    double w() { return rt().view().width; }

    std::vector<Drawn> drawn_;
};

TEST_F(CtrlHudTest, HitPointsAndGemsInTheDesktopLayout) {
    CTRL& c = ready_ctrl();
    draw(c);
    auto hp = find("15");
    ASSERT_TRUE(hp);
    // The current value is placed by the controller itself, while the maximum has a fixed place
    // measured from the right edge.
    EXPECT_EQ(hp->x, c.x_hp);
    EXPECT_EQ(hp->y, 5);
    EXPECT_EQ(hp->colour, game::kHudWhite);
    EXPECT_LT(c.x_hp, w() - 40);
    auto max = find("/15");
    ASSERT_TRUE(max);
    EXPECT_EQ(max->x, w() - 39);
    EXPECT_EQ(max->y, 13);
    auto gems = find(game::hud_number(global.monedas));
    ASSERT_TRUE(gems);
    EXPECT_EQ(gems->x, w() - 46);
    EXPECT_EQ(gems->y, 438);
}

TEST_F(CtrlHudTest, WithBothSlotsEmptyNoMagicOrSlotIsDrawn) {
    // MP is set and full, so the bar can only be missing because the slots are empty.
    global.maxMP = 20;
    global.MP = 20;
    CTRL& c = ready_ctrl();
    draw(c);
    EXPECT_FALSE(find("/20"));
    // The next test finds the bar's colour at this same pixel, which shows that the spot is the
    // right one to look at.
    EXPECT_NE(pixel(int(w()) - 240, 98), kMpBar);
    EXPECT_NE(pixel(5, 5), kSlotFrame);
    EXPECT_NE(pixel(5, 62), kSlotFrame);
}

TEST_F(CtrlHudTest, UnaffordableSlotIsDimmedWithItsCostInRedGrey) {
    // The cost of 15 is above the 10 MP available. The cost then takes the place of the key name
    // beside the slot.
    global.ataque_s[0] = 2;  // 15 MP
    global.maxMP = 20;
    global.MP = 10;
    CTRL& c = ready_ctrl();
    draw(c);
    auto cost = find("15MP");
    ASSERT_TRUE(cost);
    EXPECT_EQ(cost->x, 66);
    EXPECT_EQ(cost->y, 18);
    EXPECT_EQ(cost->colour, game::kHudRedGrey);
    EXPECT_EQ(pixel(int(w()) - 240, 98), kMpBar);
    EXPECT_EQ(pixel(5, 5), kSlotFrame);
    // Blending changes the colour, so an exact match would mean that the orb was drawn at full
    // strength.
    EXPECT_NE(pixel(35, 35), kOrb) << "the orb is at half alpha";
    EXPECT_FALSE(find(c.key[0]));
    EXPECT_EQ(pixel(5, 62), kSlotFrame) << "the empty second slot shows its frame";
    auto mp = find("10");
    ASSERT_TRUE(mp);
    EXPECT_EQ(mp->x, c.x_mp);
    EXPECT_EQ(mp->y, 62);
}

TEST_F(CtrlHudTest, AffordableSlotShowsItsOrbAndKeyName) {
    // At a cost of 1 the slot is affordable, so the key name shows and the cost does not.
    global.ataque_s[0] = 0;  // 1 MP
    global.maxMP = 20;
    global.MP = 10;
    CTRL& c = ready_ctrl();
    draw(c);
    auto key = find("X");
    ASSERT_TRUE(key);
    EXPECT_EQ(key->x, 66);
    EXPECT_EQ(key->y, 15);
    EXPECT_EQ(pixel(35, 35), kOrb);
    EXPECT_FALSE(find("1MP"));
}

TEST_F(CtrlHudTest, PlaceBannerHidesTheSlots) {
    global.ataque_s[0] = 0;
    global.maxMP = 20;
    global.MP = 10;
    CTRL& c = ready_ctrl();
    // A plain instance of that name is enough, as the display only needs the banner to exist.
    rt().create_kind(testing_support::kind_or_plain("IntroLugar"), 0, 0);
    draw(c);
    EXPECT_FALSE(find("X"));
    EXPECT_NE(pixel(35, 35), kOrb);
    EXPECT_TRUE(find("/20")) << "the MP bar stays";
}

TEST_F(CtrlHudTest, MagicMaximumOfZeroDrawsNoFill) {
    global.ataque_s[0] = 0;
    // A maximum of zero must not upset the share that the bar shows: the number is still drawn, in
    // the colour for empty.
    global.maxMP = 0;
    global.MP = 0;
    CTRL& c = ready_ctrl();
    draw(c);
    auto mp = find("0");
    ASSERT_TRUE(mp);
    EXPECT_EQ(mp->colour, game::kHudRedGrey);
}

TEST_F(CtrlHudTest, CountdownAndKeysShowWhereTheyRun) {
    CTRL& c = ready_ctrl();
    draw(c);
    // The countdown stays hidden until r_tim is set, even though a text for zero seconds would be
    // available.
    EXPECT_FALSE(find("00:00"));
    c.tiempo_restante = 61;
    c.on_user(CTRL::kRefreshCountdown);
    c.r_tim = 1;
    // The display shows the count at the index in mostrar_llaves, so both have to name the same
    // cell.
    global.llaves[2] = 3;
    c.mostrar_llaves = 2;
    draw(c);
    auto t = find("01:01");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->x, w() - 39);
    EXPECT_EQ(t->y, 122);
    EXPECT_EQ(t->colour, game::kHudWhite);
    auto keys = find("3");
    ASSERT_TRUE(keys);
    EXPECT_EQ(keys->x, w() - 44);
    EXPECT_EQ(keys->y, 399);
}

TEST_F(CtrlHudTest, TouchLayoutPutsGemsHigherWithoutMagic) {
    CTRL& c = ready_ctrl();
    c.mobile_changes = 1;
    draw(c);
    auto gems = find(game::hud_number(global.monedas));
    ASSERT_TRUE(gems);
    EXPECT_EQ(gems->y, 67);
    // Filling either slot brings in the magic bar, and the gems move down by 57 pixels to make
    // room. The refresh is needed for the controller to notice the new spell.
    global.ataque_s[1] = 3;
    c.on_user(CTRL::kRefreshSlots);
    draw(c);
    gems = find(game::hud_number(global.monedas));
    ASSERT_TRUE(gems);
    EXPECT_EQ(gems->y, 124);
}

TEST_F(CtrlHudTest, OpeningRoomsDrawNothingOfTheControllerNotEvenTheFadeCover) {
    CTRL& c = ready_ctrl();
    c.full_display_d = 0;
    draw(c);
    EXPECT_TRUE(drawn_.empty());
    // draw() would set the cover back to 0, so the frame is run directly here.
    c.a = 1;
    frames(1);
    EXPECT_NE(pixel(200, 200), engine::rgba(64, 64, 64));
    // The same pixel turns grey once the display is allowed again, which proves that the check
    // above looked where the cover is drawn.
    c.full_display_d = 1;
    c.a = 1;
    frames(1);
    EXPECT_EQ(pixel(200, 200), engine::rgba(64, 64, 64));
}

}  // namespace
