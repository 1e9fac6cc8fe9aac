// The room controller's own work: the colour rule, the countdown text, the dungeon-key index,
// the fade-in and hand-over of control, the display's fades, the rolling counters, the low-HP
// beep, the spell slots and their notification, the play clock and the puzzle-hint test.
#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "engine/input/keys.hpp"
#include "families/puzle.hpp"
#include "frame/camera.hpp"
#include "frame/ctrl.hpp"
#include "frame/ctrl_fixture.hpp"
#include "menus/menu_nohp.hpp"
#include "menus/sin_hp.hpp"
#include "platform/gamepad_maper.hpp"
#include "puzzles/candles.hpp"
#include "state/bd_magias.hpp"
#include "state/texts.hpp"

using game::CTRL;
using game::global;
using testing_support::CtrlTest;

namespace {

// A third of the maximum is already white: of 15, 5 is white and 4 is yellow. The mp flag changes
// the lower limit, so half a point is red for hit points but yellow for magic.
TEST(CtrlColourRule, FollowsTheThresholdsOfTheMaximum) {
    struct Case {
        double v, m;
        bool mp;
        int colour;
    } cases[] = {
        {0, 15, false, game::kHudRedGrey},     {0.5, 15, false, game::kHudRedGrey},
        {4, 15, false, game::kHudYellowGrey},  {5, 15, false, game::kHudWhite},
        {15, 15, false, game::kHudWhite},      {0, 20, true, game::kHudRedGrey},
        {0.5, 20, true, game::kHudYellowGrey}, {7, 20, true, game::kHudWhite},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::hud_color(c.v, c.m, c.mp), c.colour) << c.v << "/" << c.m << " mp " << c.mp;
}

// Each channel is the mean of the pure colour and a grey of 192, rounded down: (255 + 192) / 2
// gives 223 and (0 + 192) / 2 gives 96.
TEST(CtrlColourRule, WarningColoursAreHalfLightGrey) {
    EXPECT_EQ(engine::from_bgr(game::kHudYellowGrey), engine::rgba(223, 223, 96));
    EXPECT_EQ(engine::from_bgr(game::kHudRedGrey), engine::rgba(223, 96, 96));
}

// Exactly 60 seconds already counts as low. A negative time reads as zero in both text and colour,
// so a countdown that overshoots shows no minus sign.
TEST(CtrlCountdown, TextAndColourBySecondsLeft) {
    struct Case {
        double s;
        const char* text;
        int colour;
    } cases[] = {
        {61, "01:01", game::kHudWhite},     {60, "01:00", game::kHudYellowGrey},
        {9, "00:09", game::kHudYellowGrey}, {0, "00:00", game::kHudRedGrey},
        {-1, "00:00", game::kHudRedGrey},   {3599, "59:59", game::kHudWhite},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::countdown_text(c.s), c.text) << c.s;
        EXPECT_EQ(game::countdown_color(c.s), c.colour) << c.s;
    }
}

TEST_F(CtrlTest, KeysShownFollowThePlace) {
    // The second number is an index into the key counts, and -1 means that no keys are shown.
    // Place -32 gives -1 here only because its puzzle flag is not set yet, so this loop has to run
    // before the flags change.
    const std::pair<double, int> cases[] = {{-3, 0},   {-6, 1},   {-10, 2}, {-11, 3}, {-13, 4},
                                            {-14, 5},  {-15, 6},  {-16, 7}, {-25, 8}, {-27, 9},
                                            {-29, 10}, {-32, -1}, {-1, -1}, {0, -1},  {-4, -1}};
    for (auto [lugar, shown] : cases) EXPECT_EQ(game::keys_shown_for(lugar), shown) << lugar;
    // Place -32 shows keys while flag 291 is set and flag 296 is not.
    global.puzzle[291] = 1;
    EXPECT_EQ(game::keys_shown_for(-32), 11);
    global.puzzle[296] = 1;
    EXPECT_EQ(game::keys_shown_for(-32), -1);
}

TEST_F(CtrlTest, RoomStartShowsPatchesOnlyInTheBuggedMansion) {
    CTRL& c = rt().create<CTRL>(0, 0);
    global.puzzle[291] = 1;
    global.lugar = -32;
    c.on_room_start();
    EXPECT_EQ(c.mostrar_llaves, 11);
    EXPECT_EQ(c.mosPatch, 1);
    // Flag 291 stays set, so the patches must go because of the place alone.
    global.lugar = -6;
    c.on_room_start();
    EXPECT_EQ(c.mostrar_llaves, 1);
    EXPECT_EQ(c.mosPatch, 0);
}

TEST_F(CtrlTest, RoomFadesInOverTwentyFramesThenGivesControl) {
    // Control is switched on first so that the next check proves the controller takes it away when
    // it is created.
    global.ok = 1;
    CTRL& c = rt().create<CTRL>(100, 50);
    EXPECT_EQ(global.ok, 0);
    frames(2);
    // The cover is still full after two frames, so these are not part of the twenty counted below.
    EXPECT_EQ(c.a, 1);
    int fading = 0;
    // Counting until control returns tests the length of the fade and the hand-over together. The
    // limit of 40 ends the loop if control does not come back.
    while (global.ok == 0 && fading < 40) {
        frames(1);
        ++fading;
    }
    EXPECT_EQ(fading, 20);
    EXPECT_EQ(c.a, 0);
    EXPECT_EQ(rt().count<game::Camera>(), 1);
}

// With dok at 0 the cover still clears and the camera still appears; only control is held back.
TEST_F(CtrlTest, FadeInWithoutHandBackLeavesControlOff) {
    CTRL& c = rt().create<CTRL>(0, 0);
    c.dok = 0;
    frames(30);
    EXPECT_EQ(c.a, 0);
    EXPECT_EQ(global.ok, 0);
    EXPECT_EQ(rt().count<game::Camera>(), 1);
}

TEST_F(CtrlTest, DisplayFadesOutAndBackInGivingControlOnlyWithHandBack) {
    CTRL& c = ready_ctrl();
    global.ok = 0;
    // An alarm set to 1 fires in the next frame, so four frames make four steps of 0.25, from 1 to
    // 0.
    c.alarm[CTRL::kDisplayOut] = 1;
    frames(4);
    EXPECT_EQ(c.b, 0);
    c.dok = 0;
    c.alarm[CTRL::kDisplayIn] = 1;
    frames(6);
    EXPECT_DOUBLE_EQ(c.b, 1);
    EXPECT_EQ(global.ok, 0);
    c.alarm[CTRL::kDisplayOut] = 1;
    frames(4);
    c.dok = 1;
    c.alarm[CTRL::kDisplayIn] = 1;
    // The way in takes five steps of 0.2. After four b is about 0.8 and control is still off; the
    // fifth brings both.
    frames(4);
    EXPECT_LT(c.b, 1);
    EXPECT_EQ(global.ok, 0);
    frames(1);
    EXPECT_DOUBLE_EQ(c.b, 1);
    EXPECT_EQ(global.ok, 1);
}

// A message that closes while the next one opens starts both fades: neither stops the other.
TEST_F(CtrlTest, AFadeInStartedDuringAFadeOutRunsWithIt) {
    CTRL& c = ready_ctrl();
    global.ok = 0;
    c.alarm[CTRL::kDisplayOut] = 1;
    frames(2);
    ASSERT_DOUBLE_EQ(c.b, 0.5);
    c.dok = 0;
    c.alarm[CTRL::kDisplayIn] = 1;
    frames(1);
    // From 0.5 the frame adds 0.2 and takes away 0.25. While both fades run, b therefore falls by
    // 0.05 a frame.
    EXPECT_NEAR(c.b, 0.45, 1e-9) << "both steps in one frame";
    EXPECT_EQ(c.alarm[CTRL::kDisplayIn], 1);
    EXPECT_EQ(c.alarm[CTRL::kDisplayOut], 1);
    // About nine frames bring b down to 0 and end the fade-out, and five more lift it to 1, so 40
    // are plenty.
    frames(40);
    EXPECT_DOUBLE_EQ(c.b, 1) << "the fade-out ends at 0, the fade-in then brings it back";
    EXPECT_EQ(c.alarm[CTRL::kDisplayOut], -1);
    EXPECT_EQ(global.ok, 0);
}

TEST_F(CtrlTest, AFadeOutStartedDuringAFadeInDoesNotStopTheHandBack) {
    CTRL& c = ready_ctrl();
    global.ok = 0;
    c.b = 0;
    c.dok = 1;
    c.alarm[CTRL::kDisplayIn] = 1;
    frames(1);
    ASSERT_NEAR(c.b, 0.2, 1e-9);
    c.alarm[CTRL::kDisplayOut] = 1;
    frames(1);
    // Again both steps in one frame: 0.2 + 0.2 - 0.25.
    EXPECT_NEAR(c.b, 0.15, 1e-9);
    frames(40);
    EXPECT_DOUBLE_EQ(c.b, 1);
    EXPECT_EQ(global.ok, 1) << "the fade-in still gives control back at its end";
}

TEST_F(CtrlTest, GemCounterStepsWithSoundAndSnapsWithControl) {
    CTRL& c = ready_ctrl();
    global.monedas = c.monedas + 100;
    const double start = c.monedas;
    c.alarm[CTRL::kRollGems] = 1;
    std::vector<double> seen;
    for (int i = 0; i < 8; ++i) {
        // The alarm fires in the first frame and then every fifth, so each sample is taken right
        // after a step.
        frames(i == 0 ? 1 : 5);
        seen.push_back(c.monedas - start);
    }
    // The steps are 15 until 10 are left, and those are taken at once. The eighth sample shows
    // that the counter then rests, which is also why only seven sounds are heard.
    const std::vector<double> want{15, 30, 45, 60, 75, 90, 100, 100};
    EXPECT_EQ(seen, want);
    EXPECT_EQ(plays(game::S_Contador), 7);
    EXPECT_EQ(c.moniquita, 0);
}

// Without control the whole difference is taken in a single silent step.
TEST_F(CtrlTest, GemCounterJumpsWithoutControl) {
    CTRL& c = ready_ctrl();
    global.ok = 0;
    global.monedas = c.monedas + 500;
    c.alarm[CTRL::kRollGems] = 1;
    frames(1);
    EXPECT_EQ(c.monedas, global.monedas);
    EXPECT_EQ(plays(game::S_Contador), 0);
}

TEST_F(CtrlTest, CounterRollingDownGoesBothWays) {
    CTRL& c = ready_ctrl();
    global.monedas = c.monedas - 31;
    c.alarm[CTRL::kRollGems] = 1;
    frames(1);
    EXPECT_EQ(c.monedas, global.monedas + 16);
    frames(5);
    // The 16 left are more than one normal step, yet they go in one. With 25 left, as in the test
    // of rolling up, the counter still moves by 15.
    EXPECT_EQ(c.monedas, global.monedas);
}

TEST_F(CtrlTest, LowHitPointsBeepEveryThreeSeconds) {
    const struct {
        double hp;
        int beeps;
    } cases[] = {{4, 2}, {1, 2}, {5, 0}, {0, 0}};
    for (auto [hp, beeps] : cases) {
        // ready_ctrl() also clears the audio log, so each case counts only its own beeps.
        CTRL& c = ready_ctrl();
        // The beep follows the controller's own displayed value, so global.HP need not change.
        // With a maximum of 15, 4 is low and 5 is not, and 0 is silent.
        c.HP = hp;
        // Starting from 180 puts the beeps at a known distance: 360 frames hold two periods of
        // three seconds.
        c.hp_notif_time = 180;
        frames(360);
        EXPECT_EQ(plays(game::S_PocaVida), beeps) << "HP " << hp;
        rt().destroy(c);
        frames(1);
    }
}

TEST_F(CtrlTest, HitPointsRollDownAndBeepAtOnceWhenTheyFallLow) {
    CTRL& c = ready_ctrl();
    global.HP = 3;
    // The periodic beep is still 100 frames away, so a beep within the next five can only come
    // from the fall itself.
    c.hp_notif_time = 100;
    c.alarm[CTRL::kRollHp] = 1;
    frames(1);
    EXPECT_EQ(c.HP, 10);
    EXPECT_EQ(c.c_hp, game::kHudWhite);
    frames(2);
    // The display drops by 5 every second frame: 15, 10, 5, then the last 2 to reach 3. At 5 it is
    // still white and silent.
    EXPECT_EQ(c.HP, 5);
    EXPECT_EQ(plays(game::S_PocaVida), 0);
    frames(2);
    EXPECT_EQ(c.HP, 3);
    EXPECT_EQ(c.c_hp, game::kHudYellowGrey);
    EXPECT_EQ(plays(game::S_PocaVida), 1);
}

// Twelve of 16 is exactly three quarters and still earns the bonus. Half of 15 is 7.5, which
// becomes 8, so 10 MP are enough; at 11 hit points the full 15 return and the slot is disabled.
TEST_F(CtrlTest, SuitOneAtThreeQuartersHitPointsHalvesTheCost) {
    global.ataque_s[0] = 2;  // nova, 15 MP
    global.currentSuit = 1;
    global.maxHP = 16;
    global.HP = 12;
    global.maxMP = 20;
    global.MP = 10;
    CTRL& c = rt().create<CTRL>(0, 0);
    EXPECT_EQ(c.spell_mp[0], 8);
    EXPECT_EQ(c.orig_spell_mp[0], 15);
    EXPECT_EQ(c.bonusmag, 1);
    EXPECT_EQ(c.spell_enabled[0], 1);
    global.HP = 11;
    c.on_user(CTRL::kTestSlots);
    EXPECT_EQ(c.spell_mp[0], 15);
    EXPECT_EQ(c.bonusmag, 0);
    EXPECT_EQ(c.spell_enabled[0], 0);
}

TEST_F(CtrlTest, SlotsTakeNamesAndCostsAndEmptyOnesAreNamedNoSpell) {
    // The text key is one higher than the number in the slot, so slot value 8 takes its name from
    // spell9. The text has to be there before the controller is created, as it reads the slots
    // then.
    global.text_items["spell9"] = "Heroe";
    global.ataque_s[0] = -1;
    global.ataque_s[1] = 8;
    global.MP = 40;
    CTRL& c = rt().create<CTRL>(0, 0);
    EXPECT_EQ(c.spell_name[0], game::systext_get("nospell"));
    EXPECT_EQ(c.spell_mp[0], 0);
    EXPECT_EQ(c.spell_enabled[0], 0);
    EXPECT_EQ(c.spell_name[1], "Heroe");
    EXPECT_EQ(c.spell_mp[1], 30);
    EXPECT_EQ(c.spell_enabled[1], 1);
    global.MP = 29;
    // Testing the slots again is enough after a change of MP; a change of the slot itself needs
    // kRefreshSlots, as below.
    c.on_user(CTRL::kTestSlots);
    EXPECT_EQ(c.spell_enabled[1], 0);
    global.ataque_s[1] = 42;  // garbage in a slot reads as empty
    c.on_user(CTRL::kRefreshSlots);
    EXPECT_FALSE(c.any_slot_filled());
}

TEST_F(CtrlTest, UnsizedTablesReadAsEmptySlotsAndNoKeys) {
    // This is a copy, so it survives the reset in the next line. An empty slot still takes its
    // name from these texts.
    const auto texts = global.text_sys;  // loaded at start-up, before any game
    global = game::Global{};             // before any new game: the tables have no cells yet
    global.text_sys = texts;
    global.lugar = -32;
    CTRL& c = rt().create<CTRL>(0, 0);
    c.on_room_start();
    EXPECT_FALSE(c.any_slot_filled());
    EXPECT_EQ(c.mostrar_llaves, -1);
    // A whole frame also runs the controller's regular work on the tables that have no cells.
    frames(1);
}

TEST_F(CtrlTest, KeyLabelsFollowTheKeyboardLayout) {
    CTRL& c = rt().create<CTRL>(0, 0);
    EXPECT_EQ(c.key[0], "X");
    EXPECT_EQ(c.key[1], "C");
    global._wasd = 1;
    // Changing the layout does not touch the labels; they are rebuilt when the slots are
    // refreshed.
    c.on_user(CTRL::kRefreshSlots);
    EXPECT_EQ(c.key[0], "K");
    EXPECT_EQ(c.key[1], "L");
}

TEST_F(CtrlTest, KeyLabelsFollowThePadLayout) {
    auto& pad = rt().create<game::GamePadMaper>(0, 0);
    // The labels switch from the keyboard to the pad because the pad object reports one as
    // present.
    pad._gamepad = 1;
    CTRL& c = rt().create<CTRL>(0, 0);
    struct Case {
        double layout;
        const char *attack, *change;
    };
    for (const Case& k : {Case{0, "X", "Y"}, Case{1, "B", "Y"}, Case{3, "X", "B"}}) {
        global.gpad_config = k.layout;
        c.on_user(CTRL::kRefreshSlots);
        EXPECT_EQ(c.key[0], k.attack) << k.layout;
        EXPECT_EQ(c.key[1], k.change) << k.layout;
    }
}

TEST_F(CtrlTest, InfoKeyShowsSlotNamesForAboutTwoAndAHalfSeconds) {
    global.ataque_s[0] = 2;
    global.ataque_s[1] = -1;
    CTRL& c = ready_ctrl();
    c.on_user(CTRL::kShowSlotNames);
    // One play covers both slots, and the second press below must not add another.
    EXPECT_EQ(plays(game::S_Orbe), 1);
    EXPECT_EQ(c.txt_not[0], c.spell_name[0]);
    EXPECT_EQ(c.txt_mp[0], "15MP");
    EXPECT_EQ(c.txt_mp[1], "-");
    c.on_user(CTRL::kShowSlotNames);  // a second press while it shows does nothing
    EXPECT_EQ(plays(game::S_Orbe), 1);
    frames(10);
    EXPECT_DOUBLE_EQ(c.no_a, 1);
    // At 135 frames the names still show and by 145 they are gone, which is where the two and a
    // half seconds come from at 60 frames a second.
    frames(125);
    EXPECT_EQ(c.notif, 1);
    frames(10);
    EXPECT_EQ(c.notif, 0);
    EXPECT_EQ(c.no_a, 0);
}

TEST_F(CtrlTest, InfoKeyWithBothSlotsEmptyDoesNothing) {
    // No slot is filled here, so the new-game state itself is the case under test.
    CTRL& c = ready_ctrl();
    c.on_user(CTRL::kShowSlotNames);
    EXPECT_EQ(c.notif, 0);
    EXPECT_EQ(plays(game::S_Orbe), 0);
}

TEST_F(CtrlTest, PlayClockCountsSecondsAndCountdownTextIsRebuilt) {
    CTRL& c = rt().create<CTRL>(0, 0);
    const double t = global.tiempo_jugado;
    // 180 frames are three seconds at 60 a second.
    frames(180);
    EXPECT_EQ(global.tiempo_jugado, t + 3);
    // The stored text does not follow this field by itself; the event rebuilds text and colour
    // from it.
    c.tiempo_restante = 61;
    c.on_user(CTRL::kRefreshCountdown);
    EXPECT_EQ(c.tiempo_str, "01:01");
    EXPECT_EQ(c.tr_color, game::kHudWhite);
}

TEST_F(CtrlTest, DeathHandOverComesFromAlarmEight) {
    CTRL& c = ready_ctrl();
    c.alarm[CTRL::kGameOver] = 120;
    // The alarm has to fire on the 120th frame, neither earlier nor later.
    frames(119);
    EXPECT_EQ(rt().count<game::MenuNoHP>(), 0);
    frames(1);
    EXPECT_EQ(rt().count<game::MenuNoHP>(), 0) << "it hands over at once";
    EXPECT_EQ(rt().count<game::SinHP>(), 1);
}

TEST_F(CtrlTest, GameOverContinueRestartsTheRespawnRoomPartlyHealed) {
    add_room(7, 960, 480);
    global.savedroom = 7;
    global.savedX = 96;
    global.savedY = 144;
    global.HP = 0;
    global.muerto = 1;
    global.lugar = -3;
    rt().create<game::MenuNoHP>(0, 0);
    // Creating MenuNoHP leads to a SinHP object, which needs these frames before it is ready. The
    // key is pressed only after ok is 1.
    frames(21);
    ASSERT_EQ(rt().find<game::SinHP>()->ok, 1);
    rt().input().key_down(engine::key::z);
    frames(1);
    rt().input().key_up(engine::key::z);
    // The restart is not immediate, so the room and the restored values are checked after these
    // frames.
    frames(21);
    EXPECT_EQ(rt().room(), 7);
    // 10 of 15 hit points is the partial healing. The place is reset to -1 and the position comes
    // from the saved one.
    EXPECT_EQ(global.HP, 10);
    EXPECT_EQ(global.lugar, -1);
    EXPECT_EQ(global.X, 96);
    EXPECT_EQ(global.Y, 144);
}

TEST_F(CtrlTest, PuzzleHintNeedsADungeonAndAnUnsolvedPuzzle) {
    const engine::KindId wind = testing_support::kind_or_plain("InterruptorViento");
    CTRL& c = rt().create<CTRL>(0, 0);
    engine::Instance* sw = rt().create_kind(wind, 0, 0);
    // A stopped animation keeps image_index where the test puts it: 0 is an unsolved switch, 1 a
    // solved one.
    sw->image_speed = 0;
    global.lugar = -1;
    c.on_room_start();
    EXPECT_EQ(c.hayPuzzleC, 0) << "outside dungeons";
    global.lugar = -6;
    c.on_room_start();
    EXPECT_EQ(c.hayPuzzleC, 1);
    global.modopain = 1;
    c.on_user(CTRL::kRefreshPuzzleHint);
    EXPECT_EQ(c.hayPuzzleC, 0) << "glory mode";
    global.modopain = 0;
    sw->image_index = 1;
    c.on_user(CTRL::kRefreshPuzzleHint);
    EXPECT_EQ(c.hayPuzzleC, 0) << "switch on";
}

class PuzzleHintTest : public CtrlTest {
  protected:
    // The place is set after the controller exists; that is early enough because hint() runs the
    // room start again, which reads it.
    PuzzleHintTest() : c(rt().create<CTRL>(0, 0)) { global.lugar = -10; }
    bool hint() {
        c.on_room_start();
        return c.hayPuzzleC == 1;
    }
    // Falls back to a plain kind of that name when the game has none, so the hint can be tested by
    // name alone.
    engine::Instance& plain(const char* name) {
        return *rt().create_kind(testing_support::kind_or_plain(name), 0, 0);
    }
    CTRL& c;
};

TEST_F(PuzzleHintTest, APuzzlePieceAnswersThroughItsOwnHook) {
    auto& statue = rt().create<game::CandelaEstatua>(0, 0);  // unsolved while unlit
    EXPECT_TRUE(hint()) << "unlit";
    statue.ok = 1;
    EXPECT_FALSE(hint()) << "lit";
}

TEST_F(PuzzleHintTest, APieceWithNoAnswerOfItsOwnCountsWhileItStands) {
    engine::Instance& marker = plain("PuzleRoca");  // built on Puzle with no answer of its own
    EXPECT_TRUE(hint());
    // The hint must drop in the same frame, so a destroyed piece no longer counts even before the
    // next step.
    rt().destroy(marker);
    EXPECT_FALSE(hint());
}

TEST_F(PuzzleHintTest, PiecesOfKindsNotBuiltOnPuzleAreJudgedByTheirKindsTest) {
    engine::Instance& sw = plain("Int_Alm3");
    sw.image_speed = 0;
    EXPECT_FALSE(hint()) << "a storehouse switch outside the storehouse";
    global.lugar = -3;
    EXPECT_TRUE(hint()) << "unlit in the storehouse";
    sw.image_index = 1;
    EXPECT_FALSE(hint()) << "lit";
    // The lit switch stays in the room. From here the instances pile up, and each check relies on
    // the earlier ones counting as solved.
    global.lugar = -10;
    plain("GloboP");
    EXPECT_FALSE(hint()) << "a balloon without a fuse";
    plain("Mecha");
    EXPECT_FALSE(hint()) << "a balloon of a kind that has no answer yet counts as solved";
    plain("PuzRocas");
    EXPECT_TRUE(hint()) << "a placeholder stands only while its puzzle is open";
}

}  // namespace
