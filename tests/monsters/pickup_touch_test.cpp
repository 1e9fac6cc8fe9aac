// What touching a pick-up gives Dadad: gems their worth, the magic refill and the heart up to
// their maxima (the heart five in suit 5, a hurt in the hate world's trap), an item with its
// notice the first time; each pick-up goes.
#include <gtest/gtest.h>

#include "frame/aviso.hpp"
#include "frame/freeze.hpp"
#include "monsters/monster_fixture.hpp"
#include "monsters/pickups.hpp"
#include "state/sounds.hpp"
#include "state/texts.hpp"

using game::global;

namespace {

// Registers the four effect sounds whose plays the tests count, and keeps one player for a whole
// test, so sound counts, totals and her state carry over from one touch() to the next.
class PickupTouchTest : public testing_support::MonsterTest {
  protected:
    PickupTouchTest() {
        enter();
        engine::SoundBuffer beep;
        beep.samples.assign(441, 0);
        for (int n : {game::S_Gema, game::S_Magia, game::S_Corazon, game::S_DescuentoVuelve})
            rt().audio().add_sound(n, "fx" + std::to_string(n), engine::SoundGroup::Effects, beep);
    }
    // A pick-up of the kind under her feet; true when she took it on the next frame.
    bool touch(engine::KindId kind, double idx = 0) {
        engine::Instance* p = rt().create_kind(kind, 456, 456);
        p->mask_index = sprite("sp_roca");
        // Only an Objeto has an idx here; for gems, refills and hearts the cast gives null and the
        // argument is ignored. It is set before the frame in which she touches the pick-up.
        if (auto* o = dynamic_cast<game::Objeto*>(p)) o->idx = idx;
        if (!her_) her_ = &player(470, 480);
        // Read before the frame runs: taking the pick-up destroys it, so afterwards only the id
        // may be used, not p.
        const engine::InstanceId id = p->id();
        frames(1);
        return !rt().exists(id);
    }
    // Null until the first touch() makes her, so a test may read it only after that.
    game::Chara0* her_ = nullptr;
};

TEST_F(PickupTouchTest, AGemAddsItsWorthWithOrWithoutControl) {
    struct Case {
        engine::KindId kind;
        double worth;
    };
    const Case cases[] = {{game::Gema::static_kind(), 1},      {game::Gema5::static_kind(), 5},
                          {game::Gema20::static_kind(), 20},   {game::Gema50::static_kind(), 50},
                          {game::Gema100::static_kind(), 100}, {game::Gema200::static_kind(), 200}};
    int n = 0;
    for (const Case& c : cases) {
        // n is both the round and the number of sounds so far: the gems 1, 20 and 100 are taken
        // with ok 0, the gems 5, 50 and 200 with ok 1.
        global.ok = n % 2;
        const double before = global.monedas;
        ASSERT_TRUE(touch(c.kind)) << c.worth;
        EXPECT_EQ(global.monedas - before, c.worth);
        EXPECT_EQ(plays(game::S_Gema), ++n);
    }
}

TEST_F(PickupTouchTest, MagicAndHeartsFillUpToTheirMaxima) {
    struct Case {
        const char* what;
        engine::KindId kind;
        double suit, before, max, after;
    };
    const engine::KindId magic = game::CuraMag1::static_kind(), heart = game::Heart::static_kind();
    // Magic adds 5 and a heart 1, or 5 in suit 5, cut at the maximum: 18 + 5 = 23 ends at 20, and
    // 12 + 5 = 17 ends at 15.
    const Case cases[] = {
        {"magic", magic, 0, 3, 20, 8},         {"magic capped", magic, 0, 18, 20, 20},
        {"magic full", magic, 0, 20, 20, 20},  {"heart", heart, 0, 10, 15, 11},
        {"heart suit 5", heart, 5, 8, 15, 13}, {"heart suit 5 capped", heart, 5, 12, 15, 15},
        {"heart full", heart, 0, 15, 15, 15},
    };
    for (const Case& c : cases) {
        global.currentSuit = c.suit;
        double& value = c.kind == magic ? global.MP : global.HP;
        double& max = c.kind == magic ? global.maxMP : global.maxHP;
        max = c.max;
        value = c.before;
        ASSERT_TRUE(touch(c.kind)) << c.what;
        EXPECT_EQ(value, c.after) << c.what;
    }
    EXPECT_EQ(plays(game::S_Magia), 3) << "the refill's sound, full or not";
    EXPECT_EQ(plays(game::S_Corazon), 3) << "a heart sounds only when it heals";
}

TEST_F(PickupTouchTest, InSuit1AHeartThatCrossesThreeQuartersChimes) {
    global.currentSuit = 1;
    global.maxHP = 20;
    // Three quarters of 20 is 15: 13 -> 14 stays below, 14 -> 15 reaches it, and 15 -> 16 starts
    // there already.
    for (double hp : {13.0, 14.0, 15.0}) {
        global.HP = hp;
        ASSERT_TRUE(touch(game::Heart::static_kind()));
    }
    EXPECT_EQ(plays(game::S_DescuentoVuelve), 1) << "only 14 -> 15 crosses 15";
}

TEST_F(PickupTouchTest, TheHateWorldsHeartTrapHurts) {
    global.lugar = -32;
    global.puzzle[291] = 1;
    global.HP = 10;
    ASSERT_TRUE(touch(game::Heart::static_kind()));
    EXPECT_EQ(global.HP, 9);
    EXPECT_EQ(her_->imu, 1);
    // Flag 291 arms the trap and 296 undoes it while 291 stays set; the immunity from the hurt is
    // cleared so that the second heart meets her as the first did.
    global.puzzle[296] = 1;
    her_->imu = 0;
    ASSERT_TRUE(touch(game::Heart::static_kind()));
    EXPECT_EQ(global.HP, 10) << "once the trap is undone the heart heals";
}

TEST_F(PickupTouchTest, AnItemFoundTheFirstTimeShowsItsNoticeAndTheTruffleEveryTime) {
    struct Case {
        double idx;
        bool notice;
    };
    const Case cases[] = {{2, true}, {2, false}, {5, true}, {5, true}};
    for (const Case& c : cases) {
        // A notice left from the round before would be found again and make the repeated item 2
        // look announced, so it is destroyed and she is activated again.
        if (auto* shown = rt().find<game::Aviso2>()) {
            rt().destroy(*shown);
            game::activar(*her_);
        }
        global.ok = 1;
        ASSERT_TRUE(touch(game::Objeto::static_kind(), c.idx));
        auto* notice = rt().find<game::Aviso2>();
        EXPECT_EQ(notice != nullptr, c.notice) << "idx " << c.idx;
        if (!notice) continue;
        EXPECT_EQ(global.ok, 0);
        EXPECT_EQ(notice->sub, c.idx);
        const std::string name = game::itemtext_get("item" + std::to_string(int(c.idx) + 12));
        EXPECT_NE(notice->str.find(name), std::string::npos) << notice->str;
    }
    // The count sits at idx + 11 and grows with or without a notice: two touches of idx 2 and two
    // of idx 5.
    EXPECT_EQ(global.objeto[13], 2);
    EXPECT_EQ(global.objeto[16], 2);
}

}  // namespace
