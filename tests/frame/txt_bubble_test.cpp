// The dialogue bubble on the headless runtime: its timeline page by page, the accept key, the
// hand-back for each dok/actv, the layout of bubble and tail, and the re-wrapping by words.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/audio.hpp"
#include "engine/core/mathx.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/gfx/text.hpp"
#include "engine/input/input.hpp"
#include "engine/input/keys.hpp"
#include "families/npc.hpp"
#include "frame/ctrl.hpp"
#include "frame/freeze_fixture.hpp"
#include "frame/txt.hpp"
#include "frame/txt_pages.hpp"
#include "player/chara0.hpp"
#include "state/global.hpp"

namespace {

using game::global;
using game::TXT;

// Talkers named by object number: one of the talking family (object 510) and a plain one.
class HablanteDePrueba : public game::npcHabla {
    // Pages name this kind by 99001 in per, which stands for every instance of it; 99002 below
    // does the same for the plain one.
    ENGINE_KIND_N(HablanteDePrueba, game::npcHabla, 99001)
};
class MudoDePrueba : public game::npc {
    // Derives from npc and not npcHabla, so the bubble must leave its image_index alone.
    ENGINE_KIND_N(MudoDePrueba, game::npc, 99002)
};

// Base of the bubble tests. With the world running and control given, a test opens a bubble with
// say(), steps frames by exact count and reads the bubble's fields, the sounds played, the CTRL
// alarms and whether the monster still moves.
class Bubble : public testing_support::FreezeTest {
  protected:
    Bubble() {
        // The bubble works on CTRL's dok and alarms, so one has to exist before say() is called.
        ctrl_ = &rt().create<game::CTRL>(0, 0);
        for (int n : {game::CTRL::kFadeIn, game::CTRL::kAuraNotice, game::CTRL::kPlayClock})
            ctrl_->alarm[std::size_t(n)] = -1;  // its room fade and clocks
        // The monster stands for the world: active() tells whether it is frozen.
        monster_ = &make("Enemigo", 100, 100);
        // Starts at 1 so that a later 0 can only come from the bubble taking control.
        global.ok = 1;
        // plays() counts from here, so sounds of the set-up do not show in the totals.
        rt().audio().clear_log();
    }
    // Fills in the pages after the bubble is created. That is early enough because the page is
    // laid out on the first frame, not on creation; freezing the world and clearing global.ok have
    // already happened when this returns.
    TXT& say(std::initializer_list<const char*> pages, engine::InstanceId who = game::kHablaNadie) {
        TXT& t = rt().create<TXT>(0, 0);
        t.n = double(pages.size());
        int i = 0;
        for (const char* p : pages) {
            t.txt[std::size_t(i)] = p;
            t.per[std::size_t(i++)] = who;
        }
        return t;
    }
    bool gone() { return rt().count<TXT>() == 0; }
    // Runs a page to its prompt, dismisses it and waits for its fade-out.
    void finish_page(TXT& t) {
        // Page and id are saved before the key press, since the bubble may be freed while the loop
        // below runs. The loop tests exists(id) before it reads t.m for the same reason.
        const double page = t.m;
        const engine::InstanceId id = t.id();
        // The limits of 200 and 40 frames end the loops if a prompt or a fade never finishes, so a
        // broken bubble fails the test instead of hanging it.
        for (int i = 0; i < 200 && t.ok == 0; ++i) frames(1);
        press_z();
        // The bubble is freed at the end of the frame in which its last page goes.
        for (int i = 0; i < 40 && rt().exists(id) && t.m == page; ++i) frames(1);
    }
    game::CTRL* ctrl_ = nullptr;
    engine::Instance* monster_ = nullptr;
};

// The timeline the other tests count from: frame 1 lays out, frames 2 to 21 fade in, characters
// come at 22, 25, 28 and 31, and the prompt at 34. press_z() takes one frame itself, so the key
// lands on 35 and the bubble is gone at 55.
TEST_F(Bubble, OnePageTypesOutThenTheSecondZHandsControlBackWhenTheBubbleIsGone) {
    TXT& t = say({"Hola"});
    EXPECT_EQ(global.ok, 0);
    EXPECT_FALSE(monster_->active()) << "the world freezes at once";
    frames(1);
    EXPECT_EQ(t.a, 0) << "the first frame lays the page out";
    frames(19);
    EXPECT_LT(t.a, 1);
    frames(1);
    EXPECT_EQ(t.a, 1);
    EXPECT_EQ(t.acel, 1);
    EXPECT_EQ(plays(game::S_Tecla), 0);
    for (int c = 1; c <= 4; ++c) {
        // The first character comes on the frame after the fade-in ends, each later one three
        // frames after the last.
        frames(c == 1 ? 1 : 3);
        EXPECT_EQ(t.str, std::string("Hola").substr(0, std::size_t(c)));
        EXPECT_EQ(plays(game::S_Tecla), c);
    }
    EXPECT_EQ(t.ok, 0);
    frames(3);
    EXPECT_EQ(t.ok, 1) << "the prompt comes one tick after the last character";
    press_z();
    EXPECT_EQ(plays(game::S_Aceptar), 1);
    EXPECT_EQ(plays(game::S_Pagina), 0);
    EXPECT_EQ(ctrl_->dok, 0);
    EXPECT_GE(ctrl_->alarm[game::CTRL::kDisplayIn], 0) << "the display starts fading back in";
    frames(19);
    EXPECT_FALSE(gone());
    EXPECT_EQ(global.ok, 0);
    frames(1);
    EXPECT_TRUE(gone()) << "20 frames of fade-out";
    EXPECT_EQ(global.ok, 1);
    EXPECT_TRUE(monster_->active());
}

TEST_F(Bubble, ZWhileTypingShowsTheRestAtTheNextTickAndThePromptThreeFramesLater) {
    TXT& t = say({"Hola que tal"});
    // Frame 22 shows the first character; the next tick is due at 25.
    frames(22);
    ASSERT_EQ(t.str, "H");
    press_z();  // frame 23
    // The key only sets rapido. The text itself changes at the next tick, so the typing rhythm is
    // kept.
    EXPECT_EQ(t.rapido, 1);
    EXPECT_EQ(t.ok, 0);
    frames(2);  // the tick of frame 25
    EXPECT_EQ(t.str, "Hola que tal");
    EXPECT_EQ(t.ok, 0);
    frames(3);
    EXPECT_EQ(t.ok, 1);
}

// The letter takes two bytes in UTF-8. Ticks at frames 22 and 25 therefore leave three bytes in
// str but only two key sounds; a step by bytes would cut the letter in half.
TEST_F(Bubble, AnAccentedLetterIsOneCharacterOfTheTypewriter) {
    TXT& t = say({"S\xc3\xad!"});
    frames(25);
    EXPECT_EQ(t.str, "S\xc3\xad");
    EXPECT_EQ(t.char_, 3);
    EXPECT_EQ(plays(game::S_Tecla), 2);
}

TEST_F(Bubble, OnAPhoneATouchActsAsTheAcceptKey) {
    game::pretend_system_for_tests(game::OsKind::Android, game::DeviceKind::Phone);
    TXT& t = say({"a"});
    // One character puts the prompt at frame 25, so 40 frames leave room to spare.
    frames(40);
    ASSERT_EQ(t.ok, 1);
    rt().input().touch(2, true, 100, 100);
    frames(1);
    EXPECT_EQ(t.ok, 0);
    EXPECT_EQ(plays(game::S_Aceptar), 1);
}

TEST_F(Bubble, TheKeyIsIgnoredWhileAPageFades) {
    TXT& t = say({"Uno", "Dos"});
    // Frame 5 is inside the fade-in. A key remembered from here would set rapido and type the page
    // at once.
    frames(5);
    press_z();
    EXPECT_EQ(t.rapido, 0);
    EXPECT_EQ(t.m, 0);
    frames(40);
    ASSERT_EQ(t.ok, 1);
    press_z();
    EXPECT_EQ(plays(game::S_Pagina), 1) << "a page that is not the last turns with S_Pagina";
    frames(3);
    press_z();  // fading out: nothing
    // The fade-out takes 20 frames from the key: 3, then 1 for the second press, then 15 make 19,
    // and the page turns on the next one.
    frames(15);
    EXPECT_EQ(t.m, 0);
    frames(1);
    EXPECT_EQ(t.m, 1);
    EXPECT_EQ(plays(game::S_Pagina) + plays(game::S_Aceptar), 1);
}

struct HandBack {
    // Set on the bubble before its first frame. The other fields are what must hold once it has
    // closed.
    double dok, actv;
    double ok_after;
    bool world_moves;
    int closing_sound;
};

// Runs on the Bubble fixture, once for each row of the table below.
class BubbleHandBack : public Bubble, public ::testing::WithParamInterface<HandBack> {};

TEST_P(BubbleHandBack, LastPageLeavesControlAndWorldAsDokAndActvSay) {
    const HandBack c = GetParam();
    TXT& t = say({"Hola"});
    // The first test sets neither field and sees the same result as the row with dok 1 and actv 0.
    t.dok = c.dok;
    t.actv = c.actv;
    frames(40);
    ASSERT_EQ(t.ok, 1);
    press_z();
    EXPECT_EQ(plays(c.closing_sound), 1);
    EXPECT_EQ(ctrl_->dok, c.dok == 1 ? 0 : 1) << "only dok 1 brings the display back";
    // Twice the 20 frames of fade-out. From here t may be freed, so only the runtime and the
    // globals are read.
    frames(40);
    ASSERT_TRUE(gone());
    EXPECT_EQ(global.ok, c.ok_after);
    EXPECT_EQ(monster_->active(), c.world_moves);
}

// With dok 1, control and world both come back. With dok 0, control stays away, and actv alone
// decides whether the world moves.
INSTANTIATE_TEST_SUITE_P(Cases, BubbleHandBack,
                         ::testing::Values(HandBack{1, 0, 1, true, game::S_Aceptar},
                                           HandBack{0, 0, 0, false, game::S_Pagina},
                                           HandBack{0, 1, 0, true, game::S_Pagina}));

// pages() limits the count when it is read: 500 gives kMaxPages and -3 gives 1, so a bad n never
// indexes outside the page arrays.
TEST_F(Bubble, PageCountOutsideOneToSixtyIsClamped) {
    TXT& t = say({"a"});
    t.n = 500;
    frames(1);
    EXPECT_EQ(t.pages(), game::kMaxPages);
    t.n = -3;
    EXPECT_EQ(t.pages(), 1);
}

// The five pages go through each way to name a speaker: the same kind twice, nobody, a kind
// outside the family, and a single instance.
TEST_F(Bubble, TalkingFamilyShowsFrameOneWhileItSpeaksAndAcrossItsOwnPagesOnly) {
    auto& talker = rt().create<HablanteDePrueba>(300, 300);
    auto& other = rt().create<HablanteDePrueba>(400, 300);
    auto& plain = rt().create<MudoDePrueba>(500, 300);
    auto& by_id = rt().create<HablanteDePrueba>(600, 300);
    TXT& t = say({"a", "b", "c", "d", "e"});
    t.per = {99001, 99001, game::kHablaNadie, 99002};
    // Set after the assignment above, which replaces the whole array.
    t.per[4] = by_id.id();
    auto wait_typing = [&] {
        // acel turns 1 when the fade-in ends, at frame 21 of the first page, and the speaker's
        // frame is checked from then on.
        for (int i = 0; i < 60 && t.acel == 0; ++i) frames(1);
    };
    wait_typing();
    EXPECT_EQ(talker.image_index, 1);
    EXPECT_EQ(other.image_index, 1) << "every instance of the object";
    EXPECT_EQ(by_id.image_index, 1);
    finish_page(t);
    wait_typing();
    EXPECT_EQ(t.m, 1);
    EXPECT_EQ(talker.image_index, 1) << "the same speaker on the next page";
    finish_page(t);
    EXPECT_EQ(talker.image_index, 0) << "the next page has another speaker";
    EXPECT_EQ(by_id.image_index, 0);
    finish_page(t);
    wait_typing();
    EXPECT_EQ(plain.image_index, 0) << "outside the family nothing changes";
    finish_page(t);
    // Starts from a known 0, so a frame set during this page would show.
    by_id.image_index = 0;
    wait_typing();
    EXPECT_EQ(by_id.image_index, 0) << "a speaker given as an instance keeps its frame";
}

class BubbleWithHero : public Bubble {
  protected:
    BubbleWithHero() { hero_ = &rt().create<game::Chara0>(200, 300); }
    game::Chara0* hero_ = nullptr;
};

TEST_F(BubbleWithHero, TheHerosTailLeansAwayFromTheNearestTalkerOrTheNearerEdge) {
    TXT& t = say({"Hola"}, game::kHablaChara);
    // The layout is called by hand, with no frame run in between, so each check sees only the
    // positions just set.
    t.alarm[TXT::kLayOut] = -1;
    t.on_alarm(TXT::kLayOut);
    EXPECT_EQ(t.factormov, 32) << "no talker: she stands in the left half";
    hero_->x = 400;
    t.on_alarm(TXT::kLayOut);
    EXPECT_EQ(t.factormov, -32);
    rt().create<game::npc>(100, 300);
    t.on_alarm(TXT::kLayOut);
    EXPECT_EQ(t.factormov, 32) << "the talker stands to her left";
    auto& talker = rt().create<game::npc>(0, 0);
    t.per[0] = talker.id();
    // The hero at 400 now stands to the left of the speaker at 500, which gives the positive sign.
    talker.x = 500;
    t.on_alarm(TXT::kLayOut);
    EXPECT_EQ(t.factormov, 32) << "another speaker: the tail leans toward the hero's side";
}

TEST_F(BubbleWithHero, ExpressionsChangeHerSpriteWhenTheirPageHasFadedInAndStayAfter) {
    const int before = hero_->sprite_index;
    TXT& t = say({"a", "b"}, game::kHablaChara);
    // Only the second page has an expression; the first keeps the default of -1.
    t.xpress[1] = 7;
    frames(25);
    EXPECT_EQ(hero_->sprite_index, before) << "-1 keeps her sprite";
    finish_page(t);
    // finish_page() stops on the frame the page turns, so 21 more frames cover the layout and the
    // 20 of the fade-in.
    frames(21);
    EXPECT_EQ(hero_->sprite_index, 7);
    // Stands for a direction held while the bubble closes; left set, she would walk off by
    // herself.
    hero_->hor = 1;
    hero_->vert = 1;
    finish_page(t);
    ASSERT_TRUE(gone());
    EXPECT_EQ(hero_->sprite_index, 7);
    EXPECT_EQ(hero_->hor, 0) << "her held directions are cleared";
    EXPECT_EQ(hero_->vert, 0);
}

// --- layout -----------------------------------------------------------------------------------

struct LayoutCase {
    const char* name;
    std::string page;
    double speaker_y;  // -1: the narrator; -2: a speaker that is gone
    double speaker_x;
    // The top of the bubble after the layout, and again after one frame of following the speaker.
    double yp_layout, yp_follow;  // -1: not checked
    bool tail;
    // True when the tail's base sits at the middle of the bubble, false when it has moved toward
    // the speaker.
    bool xtri_at_mitad;
};

class BubbleLayout : public Bubble, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(BubbleLayout, PlacesBubbleAndTail) {
    const LayoutCase c = GetParam();
    engine::InstanceId who = game::kHablaNadie;
    if (c.speaker_y != -1) {
        auto& talker = rt().create<game::npc>(c.speaker_x, c.speaker_y);
        who = talker.id();
        // The id was taken first, so the page names a speaker that is no longer there.
        if (c.speaker_y == -2) rt().destroy(talker);
    }
    TXT& t = say({c.page.c_str()}, who);
    // Keeps the layout from running a second time in the frame below.
    t.alarm[TXT::kLayOut] = -1;
    t.on_alarm(TXT::kLayOut);  // the layout alone: the same frame's drawing follows the speaker
    if (c.yp_layout >= 0) {
        EXPECT_EQ(t.yp, c.yp_layout);
    }
    EXPECT_GE(t.yp, 12);
    frames(1);
    if (c.yp_follow >= 0) {
        EXPECT_EQ(t.yp, c.yp_follow);
    }
    // The two steps have different upper limits. A speaker at 50 asks for 50 - 96 - 26 = -72: the
    // layout stops at 12, and following a live speaker then stops at 24.
    EXPECT_GE(t.yp, who == game::kHablaNadie || c.speaker_y == -2 ? 12 : 24);
    EXPECT_EQ(t.tail, c.tail);
    EXPECT_EQ(t.xtri == t.mitad, c.xtri_at_mitad);
    EXPECT_LE(t.xtri, t.limitw2);
}

const std::string kLong = "Esta es una pagina bastante larga para el bocadillo";

INSTANTIATE_TEST_SUITE_P(
    Cases, BubbleLayout,
    ::testing::Values(
        // h is one line of 26: a speaker at 300 puts the top at 300 - 96 - 26.
        LayoutCase{"SpeakerBelowShowsTail", "Hola", 300, 400, 178, 178, true, true},
        LayoutCase{"NarrowPageTailAtMiddle", "Hola", 300, 10, -1, -1, true, true},
        LayoutCase{"WidePageTailFollowsSpeaker", kLong, 300, 10, -1, -1, true, false},
        LayoutCase{"SpeakerAboveBubbleNoTail", "Hola", 50, 240, 12, 24, false, true},
        LayoutCase{"NarratorCentredNoTail", "Hola", -1, 0, 72, 72, false, true},
        LayoutCase{"GoneSpeakerIsNarrator", "Hola", -2, 0, 72, 72, false, true}),
    [](const ::testing::TestParamInfo<LayoutCase>& p) { return std::string(p.param.name); });

TEST_F(Bubble, TailBaseStaysFortyEightPixelsInsideTheTextEdges) {
    auto& talker = rt().create<game::npc>(0, 300);
    TXT& t = say({kLong.c_str()}, talker.id());
    // Widths are measured in the canvas's current font, so it must be set before the page is
    // measured.
    rt().canvas().set_font(int(global.trueFont2));
    // The range is taken from the page as written, before its re-wrap by words.
    const double written_w = rt().canvas().string_width_ext(kLong, game::kLineSep, t.wi);
    frames(2);
    EXPECT_GT(written_w, 96);
    // A written width of 200 would let the base move 52 pixels to either side of mitad. At 96 or
    // less no range is left, hence the check above.
    EXPECT_EQ(t.limitw1, t.mitad - (written_w / 2 - 48));
    EXPECT_EQ(t.limitw2, t.mitad + (written_w / 2 - 48));
    EXPECT_EQ(t.xtri, t.limitw1) << "a speaker at the left edge pulls the base to its limit";
    talker.x = 10000;
    frames(1);
    EXPECT_EQ(t.xtri, t.limitw2);
    EXPECT_EQ(t.factormov2, 0);
}

// The re-wrap counts a line's trailing space, so it may need one line more than the page as
// written; the narrator's place is taken from the page as written, before the re-wrap.
TEST_F(Bubble, TheNarratorsPlaceComesFromThePageAsWrittenNotFromItsRewrap) {
    engine::Canvas& c = rt().canvas();
    c.set_font(int(global.trueFont2));
    double written_h = 0;
    // Must equal the bubble's own wrapping width, or the page found here might not gain a line
    // there.
    const double wi = std::ceil(0.75 * rt().view().width);
    const std::string page = testing_support::page_longer_when_rewrapped(c, wi, written_h);
    ASSERT_FALSE(page.empty()) << "no page whose re-wrap takes another line";
    TXT& t = say({page.c_str()});
    t.alarm[TXT::kLayOut] = -1;
    t.on_alarm(TXT::kLayOut);
    // A page of one 26-pixel line gives 174 * 5 / 12 = 72.5, rounded to the even 72 that the
    // narrator rows of the layout table expect.
    EXPECT_EQ(t.yp, engine::round_even((200 - written_h) * 5 / 12));
    EXPECT_GT(t.h, written_h) << "what is typed is the re-wrapped page";
}

// Uses a canvas of its own with bitmap fonts, without a runtime, as rewrap_words() needs nothing
// but string widths.
TEST(BubbleRewrap, AWordWiderThanTheWrappingWidthTakesALineOfItsOwn) {
    engine::SpriteBank sprites;
    engine::BackgroundBank backgrounds;
    engine::Fonts fonts(engine::Fonts::Source::BitmapOnly);
    engine::Canvas c(sprites, backgrounds, fonts);
    c.set_font(2);
    const std::string wide(40, 'W');
    // Exactly four short words with their trailing spaces fit, so a fifth must start a new line
    // and a line that just reaches the width must not break.
    const double wi = c.string_width("aa bb cc dd ");  // a line's trailing space counts
    EXPECT_EQ(game::rewrap_words(c, "aa bb " + wide + " cc dd", wi), "aa bb #" + wide + " #cc dd");
    EXPECT_EQ(game::rewrap_words(c, wide + " aa", wi), wide + " #aa") << "no empty first line";
    EXPECT_EQ(game::rewrap_words(c, "aa bb cc dd ee", wi), "aa bb cc dd #ee")
        << "the space before a break stays";
    EXPECT_EQ(game::rewrap_words(c, "aa#bb cc", wi), "aa#bb cc") << "the text's own breaks stay";
    EXPECT_EQ(game::rewrap_words(c, "", wi), "");
}

}  // namespace
