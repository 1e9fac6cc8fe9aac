// Damage and death: quitar_vida's halving and suit chime, the hurt contacts with their one hit
// per frame, invulnerability and pale look, and the death spin up to the game-over hand-over.
#include "player/damage.hpp"

#include <gtest/gtest.h>

#include "engine/input/keys.hpp"
#include "families/enemigo.hpp"
#include "frame/ctrl.hpp"
#include "menus/sin_hp.hpp"
#include "player/chara0_fixture.hpp"
#include "state/sound.hpp"

using game::Chara0;
using game::global;

namespace {

// With 20 points set after enter(), results read directly: one hit of 2 leaves 18, a second in the
// same frame would leave 16, and three quarters is exactly 15.
class DamageTest : public testing_support::CharaTest {
  protected:
    DamageTest() {
        enter();
        global.maxHP = 20;
        global.HP = 20;
    }
};

struct HalfCase {
    double damage, lost;
};
class HeroFormTest : public DamageTest, public testing::WithParamInterface<HalfCase> {};

// The half is rounded down and then raised to at least 1: 3 gives 1, 25 gives 12, and 1 would give
// 0 but still costs 1. Halving comes before the points are taken, so 25 against 20 leaves 8
// instead of killing her.
TEST_P(HeroFormTest, HeroFormHalvesButNeverBelowOne) {
    Chara0& p = player();
    p.heroe = 1;
    game::quitar_vida(GetParam().damage);
    EXPECT_EQ(global.HP, 20 - GetParam().lost);
}

INSTANTIATE_TEST_SUITE_P(Halves, HeroFormTest,
                         testing::Values(HalfCase{1, 1}, HalfCase{3, 1}, HalfCase{25, 12},
                                         HalfCase{4, 2}));

TEST_F(DamageTest, WithoutHeroFormTheDamageIsWhole) {
    player();
    game::quitar_vida(3);
    EXPECT_EQ(global.HP, 17);
}

TEST_F(DamageTest, SuitOneChimesWhenHitPointsFallBelowThreeQuarters) {
    player();
    global.currentSuit = 1;
    game::quitar_vida(5);
    EXPECT_EQ(plays(game::S_DescuentoFuera), 0) << "15 of 20 is still three quarters";
    // Points are put back to 20 so the next hit crosses the limit in one go, from 20 to 14. The
    // hit after it goes from 14 to 13, starts below the limit already, and so stays silent.
    global.HP = 20;
    game::quitar_vida(6);
    EXPECT_EQ(plays(game::S_DescuentoFuera), 1);
    game::quitar_vida(1);
    EXPECT_EQ(plays(game::S_DescuentoFuera), 1) << "only the crossing chimes";
    global.currentSuit = 0;
    global.HP = 20;
    game::quitar_vida(6);
    EXPECT_EQ(plays(game::S_DescuentoFuera), 1) << "other suits lose no discount";
}

TEST_F(DamageTest, HitPointsStopAtZero) {
    // The damage is larger than what is left, and the result is held at 0 instead of going to -30.
    // No player is made first, so the call must also work without one.
    game::quitar_vida(50);
    EXPECT_EQ(global.HP, 0);
}

// The ordinary monster of the contact tests: damage 2 by the template's rule.
class Pincho : public game::Enemigo {
    ENGINE_KIND(Pincho, game::Enemigo)
  public:
    Pincho() {
        ataque = 2;
        // It starts out chasing so that a hit can be seen to switch perseguir to 0.
        perseguir = 1;
    }
};

// Counts the contacts it is asked about, and hurts as the template does.
class PinchoContado : public Pincho {
    ENGINE_KIND(PinchoContado, Pincho)
  public:
    void on_player_touch(game::Jugador& p) override {
        ++asked;
        Pincho::on_player_touch(p);
    }
    int asked = 0;
};

// Its parent's rule would hurt; its own never does.
class PinchoManso : public Pincho {
    ENGINE_KIND(PinchoManso, Pincho)
  public:
    // Being empty, it replaces the parent's rule completely, since a parent's version runs only
    // when it is called by name, as PinchoContado does.
    void on_player_touch(game::Jugador&) override {}
};

// A hazard's rule: 3 points without needing control, the feet box to y + 27.
class Cuchilla : public game::Enemigo {
    ENGINE_KIND(Cuchilla, game::Enemigo)
  public:
    void on_player_touch(game::Jugador& p) override { hurt_player(p, 3, 27, false); }
};

// A chaser that hurts only while its own imu is set, the feet box to y + 27.
class Acechador : public game::Enemigo {
    ENGINE_KIND(Acechador, game::Enemigo)
  public:
    Acechador() { ataque = 4; }
    void on_player_touch(game::Jugador& p) override {
        // Its own imu is tested first, so hurt_player is not called at all while that is 0.
        // Chasing stops only when hurt_player reports a hit, which keeps a refused contact from
        // ending the chase.
        if (imu != 0 && hurt_player(p, ataque, 27)) stop_chasing();
    }
};

class ContactTest : public DamageTest {
  protected:
    template <class T = Pincho>
    T& pincho(double x, double y) {
        // The one-pixel sprite is stretched to a box of 10 by 10 with its top left corner at (x,
        // y). At (475, 495) it lies inside the feet box of a player at (480, 480), so it touches
        // her from the first frame.
        T& s = rt().create<T>(x, y);
        s.sprite_index = testing_support::kMuroSprite;
        s.image_xscale = 10;
        s.image_yscale = 10;
        return s;
    }
};

TEST_F(ContactTest, TwoContactsInOneFrameDealOneHit) {
    Chara0& p = player(480, 480);
    auto& first = pincho<PinchoContado>(475, 495);
    auto& second = pincho<PinchoContado>(480, 497);
    frames(1);
    // Both boxes overlap her feet, and two hits would leave 16. The first sets her imu, and the
    // second contact is still asked but then refused.
    EXPECT_EQ(global.HP, 18);
    EXPECT_EQ(p.imu, 1);
    EXPECT_DOUBLE_EQ(p.a, 0.6);
    EXPECT_EQ(plays(game::S_Herida), 1);
    EXPECT_EQ(first.asked, 1);
    EXPECT_EQ(second.asked, 1) << "every contact is asked, after the hit too";
    EXPECT_EQ(first.perseguir, 0) << "the contacts come in the order the monsters were made";
    EXPECT_EQ(second.perseguir, 1) << "only the one that hit stops chasing";
}

// Notes, in its end step, the hit points it sees. Made before the player, its end step runs
// before hers.
class Testigo : public engine::Instance {
    ENGINE_KIND(Testigo, engine::Instance)
  public:
    void on_end_step() override { seen = global.HP; }
    // It starts at -1, a value hit points do not take here, so an end step that did not run cannot
    // pass for a reading.
    double seen = -1;
};

TEST_F(ContactTest, TheHitLandsInTheCollisionPhaseBeforeAnyEndStep) {
    const Testigo& watch = rt().create<Testigo>(0, 0);
    player(480, 480);
    pincho(475, 495);
    frames(1);
    EXPECT_EQ(global.HP, 18);
    // The watcher's end step runs before the player's, so a hit dealt in her own end step would be
    // seen here as 20.
    EXPECT_EQ(watch.seen, 18);
}

TEST_F(ContactTest, ContactsWithDifferentRulesStillDealOneHitAFrame) {
    Chara0& p = player(480, 480);
    pincho<Cuchilla>(475, 495);
    pincho(480, 497);
    frames(1);
    // Which of the two lands first is left open: 3 points give 17 and 2 points give 18. Both
    // landing would give 15, which is what must not happen.
    EXPECT_TRUE(global.HP == 17 || global.HP == 18) << global.HP;
    EXPECT_EQ(p.imu, 1);
    EXPECT_EQ(plays(game::S_Herida), 1);
}

TEST_F(ContactTest, TheHitStopsTheMonsterChasingForASecond) {
    player(480, 480);
    Pincho& s = pincho(475, 495);
    frames(1);
    ASSERT_EQ(global.HP, 18);
    EXPECT_EQ(s.perseguir, 0);
    EXPECT_EQ(s.alarm[game::Enemigo::kChaseAgain], 60);
}

TEST_F(ContactTest, InvulnerableForFortyFramesPaleForThirty) {
    Chara0& p = player(480, 480);
    pincho(475, 495);
    frames(1);
    ASSERT_EQ(global.HP, 18);
    frames(29);
    EXPECT_DOUBLE_EQ(p.a, 0.6);
    frames(1);
    EXPECT_EQ(p.a, 1);
    frames(9);
    EXPECT_EQ(p.imu, 1);
    EXPECT_EQ(global.HP, 18) << "39 frames after the hit";
    frames(1);
    // The second hit comes although the first one stopped the monster chasing: a contact hurts
    // whether or not perseguir is set. Her pale look ended ten frames earlier, so a normal look
    // does not mean that she can be hurt.
    EXPECT_EQ(global.HP, 16) << "vulnerable 40 frames after the hit, and still touching";
}

TEST_F(ContactTest, MonsterContactsNeedControlAndTheFeetBox) {
    player(480, 480);
    global.ok = 0;
    // The monster already overlaps her feet here, so only the missing control holds the hit back.
    // Next control is given and the box moved out, and only with both in order does she lose 2
    // points.
    Pincho& s = pincho(475, 495);
    frames(1);
    EXPECT_EQ(global.HP, 20);
    global.ok = 1;
    s.y = 505;  // below y + 24: in her mask, outside the monsters' feet box
    frames(1);
    EXPECT_EQ(global.HP, 20);
    s.y = 495;
    frames(1);
    EXPECT_EQ(global.HP, 18);
}

TEST_F(ContactTest, AMonstersOwnRuleWinsOverItsParents) {
    player(480, 480);
    pincho<PinchoManso>(475, 495);
    frames(2);
    EXPECT_EQ(global.HP, 20);
}

TEST_F(ContactTest, ARuleMaySkipControlAndReachTheLowerFeet) {
    player(480, 480);
    global.ok = 0;
    // At 506 the box starts below y + 24 = 504 but above y + 27 = 507, so only the longer reach of
    // this rule meets it. With ok at 0 as well, the ordinary monster's rule would refuse on both
    // counts.
    pincho<Cuchilla>(475, 506);
    frames(1);
    EXPECT_EQ(global.HP, 17);
}

TEST_F(ContactTest, AChaserHurtsOnlyWhileItsOwnImuIsSet) {
    player(480, 480);
    Acechador& s = pincho<Acechador>(475, 506);
    s.perseguir = 1;
    frames(2);
    EXPECT_EQ(global.HP, 20);
    // This is the monster's own imu, not the player's; hers would protect her. Nothing else
    // changes, so the drop from 20 to 16 comes from this flag.
    s.imu = 1;
    frames(1);
    EXPECT_EQ(global.HP, 16);
    EXPECT_EQ(s.perseguir, 0);
}

TEST_F(ContactTest, AFrozenMonsterHurtsNobody) {
    Chara0& p = player(480, 480);
    auto& s = pincho<PinchoContado>(475, 495);
    // Deactivated before the frame runs, the monster is left out of the contacts altogether: asked
    // stays 0, so it is not merely refused by its rule.
    rt().deactivate(s);
    frames(1);
    EXPECT_EQ(global.HP, 20);
    EXPECT_EQ(s.asked, 0);
    EXPECT_EQ(p.imu, 0);
}

class DeathTest : public DamageTest {
  protected:
    // With 3 points left, the hits of 5 in these tests are deadly. CTRL has to exist beforehand
    // because death arms its alarm and refreshes its display, and the tests read both.
    DeathTest() : ctrl(rt().create<game::CTRL>(0, 0)) { global.HP = 3; }
    game::CTRL& ctrl;
};

TEST_F(DeathTest, DeathCountsStopsControlAndArmsTheHandOver) {
    Chara0& p = player();
    global.nmuertes = 4;
    game::quitar_vida(5);
    EXPECT_EQ(global.HP, 0);
    EXPECT_EQ(global.muerto, 1);
    EXPECT_EQ(global.ok, 0);
    EXPECT_EQ(global.nmuertes, 5);
    // No frame has run since the hit, so the alarms show the values they were just given: 120
    // frames to the game over and 1 for the spin, which thus starts in the next frame.
    EXPECT_EQ(ctrl.alarm[game::CTRL::kGameOver], 120);
    EXPECT_EQ(ctrl.HP, 0);
    EXPECT_EQ(ctrl.c_hp, ctrl.c_rojo);
    EXPECT_EQ(p.alarm[Chara0::kDeathSpin], 1);
    EXPECT_EQ(p.pasom, 0);
}

TEST_F(DeathTest, SpinTurnsSixTimesThenLiesDown) {
    Chara0& p = player();
    game::quitar_vida(5);
    struct Turn {
        int sprite;
        double xs;
    };
    // Seen by facing, she turns right, down, left, up, right, down. The side sprite serves both
    // sides and xs mirrors it, so -1 appears only in the left turn.
    const Turn turns[] = {{p.spdo_lado, 1},   {p.spdo_abajo, 1}, {p.spdo_lado, -1},
                          {p.spdo_arriba, 1}, {p.spdo_lado, 1},  {p.spdo_abajo, 1}};
    // The spin's alarm of 1 fires in this frame and shows the first turn. Six turns of 10 frames
    // follow, so she lies down at frame 1 + 60 = 61, and pasom has counted the six turns and the
    // fall.
    frames(1);
    for (const Turn& t : turns) {
        EXPECT_EQ(int(p.sprite_index), t.sprite);
        EXPECT_EQ(p.xs, t.xs);
        EXPECT_EQ(p.depth, -2);
        frames(10);
    }
    EXPECT_EQ(int(p.sprite_index), p.spdo_muerto) << "lying down 61 frames after death";
    EXPECT_EQ(p.xs, 1);
    EXPECT_EQ(p.pasom, 7);
    EXPECT_EQ(p.alarm[Chara0::kDeathSpin], -1);
}

TEST_F(DeathTest, SecondDeathOnlyRefreshesTheDisplay) {
    player();
    game::quitar_vida(5);
    // The alarms get values that a first death would not leave, so a restart would show: the game
    // over must keep 50 and not go back to 120, while the display's roll is armed again from -1 to
    // 1.
    ctrl.alarm[game::CTRL::kGameOver] = 50;
    ctrl.alarm[game::CTRL::kRollHp] = -1;
    game::quitar_vida(5);
    EXPECT_EQ(global.nmuertes, 1);
    EXPECT_EQ(global.HP, 0);
    EXPECT_EQ(ctrl.alarm[game::CTRL::kGameOver], 50);
    EXPECT_EQ(ctrl.alarm[game::CTRL::kRollHp], 1);
}

TEST_F(DeathTest, DeathStopsTheMusicAndFreezesRocks) {
    engine::SoundBuffer second;
    second.samples.assign(44100 * 2, 0);
    rt().audio().add_sound(40, "track", engine::SoundGroup::Music, second);
    global.musica = 1;
    game::play_music(40);
    ASSERT_TRUE(rt().audio().is_playing(40));
    const engine::KindId roca = testing_support::kind_or_plain("Roca");
    engine::Instance* rock = rt().create_kind(roca, 96, 96);
    rock->sprite_index = testing_support::kMuroSprite;
    rock->depth = -96;
    player();
    game::quitar_vida(5);
    EXPECT_FALSE(rt().audio().is_playing(40));
    EXPECT_FALSE(rock->active());
    // The rock is switched off, and a single Clon with the same place and sprite stands in for it,
    // so the picture remains on the screen.
    ASSERT_EQ(rt().count<game::Clon>(), 1);
    const game::Clon& pic = *rt().find<game::Clon>();
    EXPECT_EQ(pic.x, 96);
    EXPECT_EQ(int(pic.sprite_index), testing_support::kMuroSprite);
}

}  // namespace

namespace {

// It builds on CharaTest directly, because it starts a room of its own instead of the one
// DamageTest enters, and a respawn needs placements to return to.
class RespawnTest : public testing_support::CharaTest {};

TEST_F(RespawnTest, DeathEndsBackAtTheRespawnPointThroughTheGameOver) {
    engine::RoomDef r;
    r.number = 0;
    r.name = "campo";
    r.width = 960;
    r.height = 480;
    engine::Placement ctrl, chara;
    ctrl.kind = "CTRL";
    chara.kind = "Chara0";
    chara.x = 200;
    chara.y = 300;
    r.placements = {ctrl, chara};
    rt().add_room(std::move(r));
    rt().start(0);
    global.maxHP = 10;
    global.HP = 10;
    Chara0* p = rt().find<Chara0>();
    ASSERT_NE(p, nullptr);
    // She is moved off her placement at 200 so that coming back there can be told from simply
    // staying where she died.
    p->x = 400;
    game::quitar_vida(10);
    frames(61);
    EXPECT_EQ(int(p->sprite_index), p->spdo_muerto);
    EXPECT_EQ(p->x, 400);
    // Together with the 61 frames above this makes 123, just past the 120 after which CTRL hands
    // over to the game over.
    frames(62);
    // The game-over screen fades in, and Z continues.
    for (int i = 0; i < 30 && !(rt().find<game::SinHP>() && rt().find<game::SinHP>()->ok == 1); ++i)
        frames(1);
    ASSERT_NE(rt().find<game::SinHP>(), nullptr);
    rt().input().key_down(engine::key::z);
    frames(1);
    rt().input().key_up(engine::key::z);
    frames(22);
    // The player is looked up again because p belongs to the room as it was before the game over
    // and must not be used after the restart.
    Chara0* back = rt().find<Chara0>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->x, 200);
    EXPECT_EQ(back->y, 300);
    // The points are back at maxHP and muerto is cleared, while the death count survives the
    // restart.
    EXPECT_EQ(global.HP, 10);
    EXPECT_EQ(global.muerto, 0);
    EXPECT_EQ(global.nmuertes, 1);
}

}  // namespace
