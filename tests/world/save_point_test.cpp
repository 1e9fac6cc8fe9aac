// The save point and the fountain: the floors the save point tops her points up to (and the
// continue after a death with them), the resume point it records, the notice before the save
// screen, the save screen, and the fountain's refill with its sounds.
#include "world/save_point.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "frame/aviso.hpp"
#include "menus/menu_guardado.hpp"
#include "menus/menu_nohp.hpp"
#include "menus/menu_pausa.hpp"
#include "menus/sin_hp.hpp"
#include "state/refill.hpp"
#include "state/sounds.hpp"
#include "state/texts.hpp"
#include "world/examine_fixture.hpp"

namespace {

using game::global;

// A save point or fountain is created at a fixed spot, she is stood beside it and Z is pressed,
// and the tests follow what that sets off. Her points are raised first. If that changed something,
// a notice opens and the save screen waits for it to close; otherwise the save screen opens at
// once. Control, `global.ok`, stays 0 through this whole chain. The texts are loaded in Spanish
// because the notices are compared word for word. The fountain's tests build on this fixture, but
// there the chain ends with the notice.
class SavePoint : public testing_support::ExamineTest {
  protected:
    SavePoint() {
        global.st_lang = "es";
        global.lang = 0;
        game::systext_load(std::filesystem::path(ORVANE_SOURCE_DIR) / "Lang");
    }
    game::Guardado& save_point() { return rt().create<game::Guardado>(kFx, kFy); }
    game::Aviso* notice() { return rt().find<game::Aviso>(); }
    int save_screens() { return rt().count<game::MenuGuardado>(); }
    void close_notice() {
        // The notice takes a key only once its own `ok` is 1, so a press sent while it is still
        // opening would be lost.
        ASSERT_TRUE(run_until([&] { return notice() && notice()->ok == 1; }));
        press_z();
        ASSERT_TRUE(run_until([&] { return notice() == nullptr; }));
    }
};

// The first four values are her points and maxima before the use, the last two what must be left
// afterwards.
struct Points {
    double hp, max_hp, mp, max_mp;
    double hp_after, mp_after;
};
// clang-format off
const Points kFloors[] = {
    {9, 15, 15, 15,    10, 15},  // half of 15 is 8: 10 is the floor
    {12, 30, 15, 15,   15, 15},
    {16, 30, 15, 15,   16, 15},
    {15, 15, 20, 50,   15, 30},
    {15, 15, 31, 50,   15, 31},
    {15, 15, 0, 0,     15, 0},   // no magic yet: the floor stops at her maximum
    {15, 15, 3, 10,    15, 10},
    {15, 15, 3, 30,    15, 18},
    {15, 15, 40, 30,   15, 40},  // above the maximum (a potion's excess) is kept
};
// clang-format on

TEST_F(SavePoint, TopsHerPointsUpToTheirFloors) {
    for (const Points& c : kFloors) {
        SCOPED_TRACE(testing::Message()
                     << "HP " << c.hp << "/" << c.max_hp << ", MP " << c.mp << "/" << c.max_mp);
        EXPECT_EQ(game::hp_floor(c.hp, c.max_hp), c.hp_after);
        // The magic floor is six tenths of the maximum: 50 gives 30 and 30 gives 18. For a maximum
        // of 10 that would be 6, yet 10 is expected, so a lower bound applies and is itself capped
        // at the maximum. Points already above the floor are left alone, as 31 of 50 shows.
        EXPECT_EQ(game::mp_floor(c.mp, c.max_mp), c.mp_after);
    }
    // This row has full health and 20 of 50 magic, so using the real save point must raise the
    // magic to 30 and leave the health at 15.
    const Points& c = kFloors[3];
    global.HP = c.hp;
    global.maxHP = c.max_hp;
    global.MP = c.mp;
    global.maxMP = c.max_mp;
    save_point();
    stand_left(0);
    press_z();
    EXPECT_EQ(global.HP, c.hp_after);
    EXPECT_EQ(global.MP, c.mp_after);
}

TEST_F(SavePoint, TheContinueAfterADeathTopsHerMagicUpTheSameWay) {
    // These are the rows with little or no magic: 0 of 0, 3 of 10 and 3 of 30. They reach the cap
    // at the maximum, the lower bound and the plain six tenths.
    for (const Points& c : {kFloors[5], kFloors[6], kFloors[7]}) {
        SCOPED_TRACE(testing::Message() << "MP " << c.mp << "/" << c.max_mp);
        global.MP = c.mp;
        global.maxMP = c.max_mp;
        rt().create<game::MenuNoHP>(0, 0);
        ASSERT_TRUE(run_until([&] {
            auto* s = rt().find<game::SinHP>();
            return s && s->ok == 1;
        }));
        press_z();
        ASSERT_TRUE(run_until([&] { return rt().find<game::SinHP>() == nullptr; }));
        EXPECT_EQ(global.MP, c.mp_after);
        // Health is expected at the floor counted from zero, whatever it was before.
        EXPECT_EQ(global.HP, game::hp_floor(0, global.maxHP));
    }
}

TEST_F(SavePoint, WithNothingToRefillTheSaveScreenOpensInTheSameFrame) {
    // Both pairs are at their maximum, so no floor can raise them and no notice is due.
    global.HP = 15;
    global.maxHP = 15;
    global.MP = 15;
    global.maxMP = 15;
    game::Guardado& g = save_point();
    stand_left(0);
    press_z();
    EXPECT_EQ(save_screens(), 1);
    EXPECT_EQ(notice(), nullptr);
    EXPECT_EQ(global.ok, 0);
    EXPECT_EQ(int(g.image_index), 1) << "it shows its second picture as it is used";
}

TEST_F(SavePoint, RecordsWhereSheStandsAndHowSheFacesAsTheResumePoint) {
    struct Case {
        const char* side;
        double x, y;
        double chara_dir;
    };
    for (const Case& c :
         {Case{"left", kFx - 12, kFy + 14, 0}, Case{"right", kFx + 60, kFy + 14, 180},
          Case{"below", kFx + 24, kFy + 40, 90}, Case{"above", kFx + 24, kFy - 30, 270}}) {
        SCOPED_TRACE(c.side);
        global.ok = 1;
        // Neither value can be a real position here, so a resume point that was not written cannot
        // pass for a recorded one.
        global.X = global.Y = -1;
        game::Guardado& g = save_point();
        at(c.x, c.y);
        press_z();
        EXPECT_EQ(global.X, hero().x);
        EXPECT_EQ(global.Y, hero().y);
        // She faces the save point from each side: 0 is right, 90 up, 180 left and 270 down.
        // Standing below it she therefore faces up, 90.
        EXPECT_EQ(global.chara_dir, c.chara_dir);
        rt().destroy(g);
        // The save screen opened by this case has to go before the next one, and `global.ok` is
        // set again above, since an open screen keeps control from her.
        rt().destroy_kind(game::MenuGuardado::static_kind());
        frames(1);
    }
}

TEST_F(SavePoint, ARefillShowsItsNoticeFirstAndTheSaveScreenAfterIt) {
    // 9 of 15 is below the floor of 10, so one point is given back, which is enough for the
    // notice.
    global.HP = 9;
    global.maxHP = 15;
    save_point();
    stand_left(0);
    press_z();
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(notice()->str, "Has recuperado parte de tu vida y de tu magia.");
    EXPECT_EQ(save_screens(), 0);
    // Both displayed counts are set to start rolling on the next frame. This has to be read before
    // another frame runs, as the alarms would then have gone off.
    EXPECT_EQ(ctrl().alarm[game::CTRL::kRollHp], 1);
    EXPECT_EQ(ctrl().alarm[game::CTRL::kRollMp], 1);

    close_notice();
    EXPECT_EQ(global.ok, 0) << "the notice does not give control back";
    int waited = 0;
    while (save_screens() == 0 && waited < 10) {
        frames(1);
        ++waited;
    }
    EXPECT_EQ(save_screens(), 1);
    // The save point looks for the closed notice at intervals, so the screen may come a few frames
    // late but no later than one interval.
    EXPECT_LE(waited, game::Guardado::kNoticePoll);
    frames(40);
    EXPECT_EQ(global.ok, 0) << "the save screen holds control until it closes";
}

TEST_F(SavePoint, TheSaveScreenClosesOnEscOrXAndGivesControlBack) {
    for (int key : {engine::key::escape, engine::key::x}) {
        SCOPED_TRACE(key);
        global.ok = 1;
        game::Guardado& g = save_point();
        stand_left(0);
        press_z();
        ASSERT_EQ(save_screens(), 1);
        // The screen ignores keys until its `ok` is 1, so the closing key is sent only then.
        ASSERT_TRUE(run_until([&] { return rt().find<game::MenuGuardado>()->ok == 1; }));
        press(key);
        EXPECT_TRUE(run_until([&] { return save_screens() == 0; }));
        EXPECT_EQ(global.ok, 1);
        EXPECT_EQ(rt().count<game::MenuPausa>(), 0) << "its Esc opens no pause";
        EXPECT_TRUE(run_until([&] { return ctrl().b >= 1; })) << "the display comes back";
        rt().destroy(g);
    }
}

class Fountain : public SavePoint {
  protected:
    void use_fountain() {
        rt().create<game::FuenteAmarilla>(kFx, kFy);
        stand_left(0);
        press_z();
    }
};

TEST_F(Fountain, FillsHerPointsAndTheWornSuitsDiscountChimesWhenItComesBack) {
    struct Case {
        double suit, hp;
        bool chime;
    };
    // The chime needs both a worn suit and low enough health. Of 20 points, 10 with the suit
    // chimes, 15 with the suit does not, and 10 without the suit does not.
    for (const Case& c : {Case{1, 10, true}, Case{1, 15, false}, Case{0, 10, false}}) {
        SCOPED_TRACE(testing::Message() << "suit " << c.suit << ", HP " << c.hp << "/20");
        global.ok = 1;
        global.currentSuit = c.suit;
        global.maxHP = 20;
        global.HP = c.hp;
        global.maxMP = 40;
        global.MP = 3;
        // The sounds are compared as a whole ordered list, so those of the previous case must be
        // cleared first.
        rt().audio().clear_log();
        use_fountain();
        EXPECT_EQ(global.HP, 20);
        EXPECT_EQ(global.MP, 40);
        std::vector<int> expected{game::S_Cura};
        if (c.chime) expected.push_back(game::S_DescuentoVuelve);
        EXPECT_EQ(sounds_played(), expected);
        rt().destroy_kind(game::FuenteAmarilla::static_kind());
        rt().destroy_kind(game::Aviso::static_kind());
        frames(1);
    }
}

TEST_F(Fountain, ItsNoticeGivesControlBackAndNoSaveScreenOpens) {
    global.ataque_s[0] = 2;
    global.maxMP = 20;
    global.MP = 0;
    // The slots are worked out again with no magic left, so the spell starts disabled. The
    // fountain must then refresh them itself, since the test does not ask for it again.
    rt().perform_user(ctrl(), game::CTRL::kRefreshSlots);
    ASSERT_EQ(ctrl().spell_enabled[0], 0);
    use_fountain();
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(notice()->str, "El agua de la fuente te devuelve toda la vida y toda la magia.");
    EXPECT_EQ(ctrl().spell_enabled[0], 1) << "the slots know her magic is back";
    close_notice();
    EXPECT_TRUE(run_until([&] { return global.ok == 1; }));
    EXPECT_EQ(save_screens(), 0);
}

}  // namespace
