// The enemy shots: their flight and fade, bombs and their blasts, what a shot does to her, to the
// shield, to monsters and to the world's things by its look, and the stationary boss's bullet.
#include <gtest/gtest.h>

#include "frame/effects.hpp"
#include "player/at_escudo.hpp"
#include "player/ataque.hpp"
#include "player/ataque_enemigo.hpp"
#include "player/bullet.hpp"
#include "player/golpes.hpp"
#include "player/shots_fixture.hpp"

using game::AtaqueEnemigo;
using game::AtaqueEnemigo2;
using game::Bullet;
using game::Chara0;
using game::FilaDisparo;
using game::global;
using testing_support::ArbustoPrueba;
using testing_support::CosaDeFila;
using Aspecto = game::AtaqueEnemigo::Aspecto;

namespace {

// Runs enemy shots, bombs, blasts and the boss's bullet frame by frame in a headless room, then
// checks her HP, the sounds played, the effects left behind and which instances remain. The tests
// place things with the helpers inherited from ShotsTest, choose a shot's behaviour through its
// sprite, and let frames() carry out flight and collisions. The parameterised suites and
// BulletTest derive from this class, so a change to a helper here reaches them too. A shot's id
// has to be taken before the frame in which it may go, because its reference is no longer valid
// afterwards.
class EnemyShotsTest : public testing_support::ShotsTest {
  protected:
    // A shot of that look at (x, y) flying `dir` at `speed`, full strength for 30 frames.
    AtaqueEnemigo& disparo(const char* look, double x, double y, double dir, double speed = 4,
                           double poder = 3) {
        // The 30 frames of full flight outlast the runs in which a shot from this helper has to
        // stay unfaded, such as the 26 frames of the ledge test.
        return game::disparo_enemigo(x, y, dir, speed, sprite(look), 30, poder);
    }
    // Her at (480, 480): her feet box is x 471..489, y 492..507.
    Chara0& ella() { return player(480, 480); }
    // Gives null for several shots as well as for none, so a caller asserts on the pointer before
    // reading it and also proves that nothing else of the kind is left.
    AtaqueEnemigo* unico() {
        return rt().count<AtaqueEnemigo>() == 1 ? rt().find<AtaqueEnemigo>() : nullptr;
    }
    // Instances are freed at the end of the frame they go in: ask by id.
    bool vivo(engine::InstanceId id) { return rt().exists(id); }
};

// --- flight, fade and the blasts' life -------------------------------------------------------

TEST_F(EnemyShotsTest, ShotFadesAfterItsFullFlightAndGoesOnTheSixteenthFrameOfFading) {
    // With 3 frames of full flight, the first fading step falls on frame 3 and leaves 0.93. Frame
    // 17 is then the fifteenth fading frame, with the shot still there, and frame 18 the
    // sixteenth, when it goes.
    AtaqueEnemigo& s = game::disparo_enemigo(100, 100, 0, 1, sprite("sp_at_viento"), 3, 3);
    EXPECT_EQ(s.tipo, "n");
    EXPECT_EQ(plays(game::S_Golpe), 1);
    frames(3);
    EXPECT_NEAR(s.a, 0.93, 1e-9);
    frames(14);
    ASSERT_EQ(cuantos<AtaqueEnemigo>(), 1);
    frames(1);
    EXPECT_EQ(cuantos<AtaqueEnemigo>(), 0);
}

TEST_F(EnemyShotsTest, BlastIsInvisibleAndEndsFiveFramesAfterItWasMade) {
    AtaqueEnemigo& b = game::explosion_enemiga(100, 100, 4);
    EXPECT_FALSE(b.visible);
    EXPECT_EQ(b.mask_index, sprite("sp_mask_xpl_xl"));
    EXPECT_EQ(b.tipo, "inde");
    EXPECT_EQ(b.oki, 1);
    EXPECT_EQ(b.poder, 4);
    // Checking at 4 frames and again at 5 pins the life from both sides; a blast that ended early
    // or late would fail one of the two.
    frames(4);
    ASSERT_EQ(cuantos<AtaqueEnemigo>(), 1);
    frames(1);
    EXPECT_EQ(cuantos<AtaqueEnemigo>(), 0);
}

TEST_F(EnemyShotsTest, ExplodingBushBlastIsQuietAndHasPowerFive) {
    AtaqueEnemigo2& b = game::explosion_flor_bomba(100, 100);
    EXPECT_EQ(plays(game::S_Golpe), 0);
    EXPECT_EQ(b.poder, 5);
    EXPECT_EQ(b.mask_index, sprite("sp_mask_xpl_xl"));
    EXPECT_EQ(b.oki, 1);
}

TEST_F(EnemyShotsTest, BombThatFadesOutStillExplodesIntoABlastOfItsPower) {
    // A full flight of 1 frame puts the sixteenth fading frame at frame 16. Stopping at 17 finds
    // the blast that replaced the bomb still inside its five-frame life.
    game::disparo_enemigo(100, 100, 0, 0, sprite("sp_bullet"), 1, 6);
    frames(17);
    ASSERT_EQ(cuantos<game::FX_Explosion>(), 1);
    AtaqueEnemigo* blast = unico();
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->oki, 1);
    EXPECT_EQ(blast->poder, 6);
    EXPECT_EQ(blast->mask_index, sprite("sp_mask_xpl_xl"));
    EXPECT_DOUBLE_EQ(blast->x, 100);
}

TEST_F(EnemyShotsTest, SecondKindsBombBlastsWithTheSmallMaskInItsOwnKind) {
    AtaqueEnemigo2& bomb = rt().create<AtaqueEnemigo2>(100, 100);
    bomb.sprite_index = sprite("sp_bullet");
    bomb.poder = 2;
    // The bomb is destroyed directly, with no wall or target, so the blast comes from its going
    // and not from a collision. The frame that follows frees the bomb, which is of the same kind
    // as its blast and would otherwise spoil the count of one.
    rt().destroy(bomb);
    frames(1);
    ASSERT_EQ(cuantos<AtaqueEnemigo2>(), 1);
    EXPECT_EQ(rt().find<AtaqueEnemigo2>()->mask_index, sprite("mask_atk_ex"));
}

TEST_F(EnemyShotsTest, LookComesFromTheSpriteUnlessTheCreatorSetsIt) {
    const std::pair<const char*, Aspecto> looks[] = {{"sp_at_fuego", Aspecto::Fuego},
                                                     {"sp_at_viento", Aspecto::Viento},
                                                     {"sp_at_rayo", Aspecto::Rayo},
                                                     {"sp_bullet", Aspecto::Bomba},
                                                     {"sp_roca", Aspecto::Liso}};
    for (auto [name, look] : looks) {
        SCOPED_TRACE(name);
        EXPECT_EQ(disparo(name, 100, 100, 0).look(), look);
    }
    // The sprite would give Fuego here, so reading Rayo proves that a set aspecto wins over it.
    AtaqueEnemigo& s = disparo("sp_at_fuego", 100, 100, 0);
    s.aspecto = Aspecto::Rayo;
    EXPECT_EQ(s.look(), Aspecto::Rayo);
}

// --- bombs: at a wall, at her, sent back by the shield -----------------------------------------

TEST_F(EnemyShotsTest, BombAtAWallExplodesAndItsFiveFrameBlastHurtsHerOnce) {
    Chara0& p = ella();
    // The wall covers x 520 to 567 and y 456 to 503. The bomb flies at y 470, above her feet box
    // that starts at 492, so it can hurt her through its blast but not by touching her.
    cosa(FilaDisparo::Muro, 520, 456);
    // Out of her reach, flying into the wall beside her.
    disparo("sp_bullet", 500, 470, 0, 4, 3);
    // The loop stops in the frame of the explosion, so the 6 frames after it cover the whole life
    // of the blast. Its limit keeps a bomb that never explodes from hanging the test, and the
    // assertion below then reports it.
    for (int i = 0; i < 10 && cuantos<game::FX_Explosion>() == 0; ++i) frames(1);
    ASSERT_EQ(cuantos<game::FX_Explosion>(), 1);
    frames(6);
    // One hit of 3 from 20 leaves 17. The blast overlaps her for several frames, and the immunity
    // from the first hit keeps the others from counting.
    EXPECT_DOUBLE_EQ(global.HP, 17);
    EXPECT_EQ(plays(game::S_Herida), 1);
    EXPECT_EQ(p.imu, 1);
    EXPECT_EQ(cuantos<AtaqueEnemigo>(), 0);
}

TEST_F(EnemyShotsTest, BombReachingHerExplodesAndOnlyItsBlastHurts) {
    ella();
    disparo("sp_bullet", 480, 450, 270, 4, 3);
    for (int i = 0; i < 20 && cuantos<game::FX_Explosion>() == 0; ++i) frames(1);
    ASSERT_EQ(cuantos<game::FX_Explosion>(), 1);
    frames(6);
    EXPECT_DOUBLE_EQ(global.HP, 17);
    // S_Dano belongs to a shot's direct hit and a blast makes none, so silence here shows that the
    // bomb itself did not hurt her on the way.
    EXPECT_EQ(plays(game::S_Dano), 0);
}

TEST_F(EnemyShotsTest, ShieldSendsABombBackAndItBlastsTheMonstersAsASpellNeverHer) {
    Chara0& p = ella();
    rt().create<game::AT_Escudo>(480, 489);
    // The monster's cell has its middle at (624, 489), level with the shield's centre. The bomb
    // comes in along that same line, so it is sent back at exactly 0 degrees and flies straight
    // into the monster.
    game::Enemigo& m = monster(600, 465);
    AtaqueEnemigo& bomb = disparo("sp_bullet", 512, 489, 180, 4, 3);
    frames(1);
    ASSERT_EQ(bomb.returned, 1);
    EXPECT_DOUBLE_EQ(bomb.direction, 0);
    for (int i = 0; i < 30 && cuantos<game::FX_Explosion>() == 0; ++i) frames(1);
    ASSERT_EQ(cuantos<game::FX_Explosion>(), 1);
    // The returned bomb must leave an Ataque, her own kind of attack, in place of an
    // AtaqueEnemigo; an enemy blast here could hurt her and would spare the monsters.
    EXPECT_EQ(cuantos<AtaqueEnemigo>(), 0);
    // The explosion's own boom, and the spell blast's.
    EXPECT_EQ(plays(game::S_Boom), 2);
    ASSERT_EQ(cuantos<game::Ataque>(), 1);
    const game::Ataque& blast = *rt().find<game::Ataque>();
    EXPECT_FALSE(blast.visible);
    EXPECT_EQ(blast.mask_index, sprite("sp_mask_xpl_xl"));
    EXPECT_EQ(blast.poder, 3);
    EXPECT_EQ(blast.tipo, "inde");
    EXPECT_EQ(blast.alarm[game::Ataque::kFullFlight], 2);
    EXPECT_TRUE(blast.x > m.x - 24 && blast.x < m.x + 24);
    // Forty frames outlast both the blast and the shield. The shield's immunity has ended by then,
    // so imu at 0 also shows that no hit gave her a new one.
    frames(40);
    EXPECT_DOUBLE_EQ(global.HP, 20);
    EXPECT_EQ(p.imu, 0);
}

// The returned bomb's spell blast takes the base rule of the spell damage: 3 x (2 + 1) each.
TEST_F(EnemyShotsTest, ReturnedBombHurtsEachMonsterThreeTimesBraceletPlusOne) {
    global.brazalete = 2;
    ella();
    rt().create<game::AT_Escudo>(480, 489);
    game::Enemigo& m1 = monster(600, 465);
    game::Enemigo& m2 = monster(600, 513);
    // Both need more than 9 HP to live through the blast and show the exact loss: 20 - 3 x (2 + 1)
    // = 11. The second stands one cell below the first, off the bomb's path, so it is the blast
    // that reaches it.
    m1.HP = m2.HP = 20;
    disparo("sp_bullet", 512, 489, 180, 4, 3);
    frames(30);
    EXPECT_DOUBLE_EQ(m1.HP, 11);
    EXPECT_DOUBLE_EQ(m2.HP, 11);
    EXPECT_DOUBLE_EQ(global.HP, 20);
}

TEST_F(EnemyShotsTest, OnlyAReturnedBombStopsAtMonsters) {
    monster(200, 100);
    // The three shots stand still inside the monster's cell, which starts at (200, 100), so they
    // overlap it from the first frame and differ just in look, kind and returned.
    AtaqueEnemigo& kept = disparo("sp_bullet", 210, 120, 0, 0);
    const auto shot = disparo("sp_at_fuego", 220, 120, 0, 0).id();
    AtaqueEnemigo2& second = rt().create<AtaqueEnemigo2>(230, 120);
    second.sprite_index = sprite("sp_bullet");
    // The second kind ignores monsters even when marked as returned, so the rule depends on the
    // kind as well as on the flag.
    second.returned = 1;
    frames(1);
    EXPECT_TRUE(vivo(kept.id()) && vivo(shot) && vivo(second.id()));
    kept.returned = 1;
    // The id is taken while the bomb still exists, since this frame frees it and kept must not be
    // read afterwards.
    const auto bomb = kept.id();
    frames(1);
    EXPECT_FALSE(vivo(bomb));
    EXPECT_TRUE(vivo(shot) && vivo(second.id()));
}

// --- her ---------------------------------------------------------------------------------------

TEST_F(EnemyShotsTest, ShotAtHerFeetHurtsHerAndGoes) {
    Chara0& p = ella();
    // At y 500 the shot is inside her feet box, 492 to 507, and its power of 4 takes her from 20
    // to 16.
    const auto s = disparo("sp_at_viento", 480, 500, 0, 0, 4).id();
    frames(1);
    EXPECT_FALSE(vivo(s));
    EXPECT_DOUBLE_EQ(global.HP, 16);
    EXPECT_EQ(p.imu, 1);
    EXPECT_DOUBLE_EQ(p.a, 0.6);
    EXPECT_EQ(p.alarm[Chara0::kHurtLookEnd], 30);
    EXPECT_EQ(p.alarm[Chara0::kInvulnerableEnd], 40);
    // The hit asks the room controller to roll the shown HP by setting its alarm. The fixture's
    // controller does nothing when an alarm rings, so the request can be read here without the
    // display.
    EXPECT_EQ(ctrl->alarm[game::CTRL::kRollHp], 1);
    EXPECT_EQ(plays(game::S_Dano), 1);
    EXPECT_EQ(plays(game::S_Herida), 1);
    EXPECT_EQ(cuantos<game::FX_Contacto>(), 1);
    EXPECT_EQ(cuantos<game::FX_Llama>(), 0);
}

// One row of what a shot does to her: second picks AtaqueEnemigo2, blast sets oki, and fire picks
// the sprite for the first kind. The rest is expected after one frame: whether the shot is gone,
// her HP out of 20, and the counts of S_Dano sounds, FX_Contacto sparks and FX_Llama flames.
struct Alcance {
    const char* what;
    bool second, blast, fire;
    double y, poder;
    bool gone;
    double hp;
    int dano, sparks, flames;
};

class ReachTest : public EnemyShotsTest, public testing::WithParamInterface<Alcance> {};

TEST_P(ReachTest, WhatReachesHer) {
    const Alcance& c = GetParam();
    ella();
    AtaqueEnemigo* s = nullptr;
    if (c.second) {
        s = &rt().create<AtaqueEnemigo2>(480, c.y);
        s->sprite_index = sprite("sp_at_viento");
    } else {
        s = &disparo(c.fire ? "sp_at_fuego" : "sp_at_viento", 480, c.y, 0, 0);
    }
    // Set after creation for both kinds, so that the row's power replaces the helper's default of
    // 3.
    s->poder = c.poder;
    // The sprite and mask stay those of a plain shot, so oki alone is what makes the hit silent
    // and lets the shot stay.
    if (c.blast) s->oki = 1;
    const auto id = s->id();
    frames(1);
    EXPECT_EQ(!vivo(id), c.gone);
    EXPECT_DOUBLE_EQ(global.HP, c.hp);
    EXPECT_EQ(plays(game::S_Dano), c.dano);
    EXPECT_EQ(cuantos<game::FX_Contacto>(), c.sparks);
    EXPECT_EQ(cuantos<game::FX_Llama>(), c.flames);
}

// The rows differ from each other in few fields, so a failure points to one rule. At y 470 the
// shot is above the feet box and misses although it is over her body. Power 0 still uses up the
// shot, with its sound and spark, but leaves HP at 20. The case names come from the row's
// position, so a row put in the middle renames those after it.
INSTANTIATE_TEST_SUITE_P(
    Table, ReachTest,
    testing::Values(
        Alcance{"fire shot burns her", false, false, true, 500, 2, true, 18, 1, 1, 5},
        Alcance{"blast stays and is silent", false, true, false, 500, 2, false, 18, 0, 1, 0},
        Alcance{"shot above her feet misses", false, false, false, 470, 2, false, 20, 0, 0, 0},
        Alcance{"powerless shot only sparks", false, false, false, 500, 0, true, 20, 1, 1, 0},
        Alcance{"second kind makes no spark", true, false, false, 500, 2, true, 18, 1, 0, 0}),
    [](const testing::TestParamInfo<Alcance>& i) { return "case" + std::to_string(i.index); });

TEST_F(EnemyShotsTest, ImmuneSheIsUntouched) {
    Chara0& p = ella();
    // Immunity is checked before the shot is used up: it stays in place, where otherwise it would
    // go without having hurt her.
    p.imu = 1;
    const auto s = disparo("sp_at_viento", 480, 500, 0, 0).id();
    frames(1);
    EXPECT_TRUE(vivo(s));
    EXPECT_DOUBLE_EQ(global.HP, 20);
}

// --- the shield ---------------------------------------------------------------------------------

TEST_F(EnemyShotsTest, ShieldStopsShotsWithASparkAndLetsBlastsBe) {
    Chara0& p = ella();
    rt().create<game::AT_Escudo>(480, 489);
    const auto s = disparo("sp_at_rayo", 500, 470, 0, 0).id();
    const auto blast = game::explosion_enemiga(470, 470, 3).id();
    // Making a shot plays S_Golpe, so the log is emptied after the setup and the single sound
    // counted below is the shield's stop.
    rt().audio().clear_log();
    frames(1);
    EXPECT_FALSE(vivo(s));
    EXPECT_EQ(plays(game::S_Golpe), 1);
    EXPECT_EQ(cuantos<game::FX_Contacto>(), 1);
    EXPECT_TRUE(vivo(blast));
    // This immunity is the shield's own and not the mark of a hit, as her full HP confirms.
    EXPECT_EQ(p.imu, 1);
    EXPECT_DOUBLE_EQ(global.HP, 20);
}

// --- the world's things ------------------------------------------------------------------------

struct Encuentro {
    const char* what;
    FilaDisparo fila;
    const char* look;  // nullptr: a blast
    bool second;
    bool shot_stays;
    double speed_after;  // of 5
    int sparks, golpes;
    bool exploded;  // a bomb's end
};

class WorldMeetingTest : public EnemyShotsTest, public testing::WithParamInterface<Encuentro> {};

TEST_P(WorldMeetingTest, ShotMeetsAThing) {
    const Encuentro& c = GetParam();
    // The thing's cell spans y 100 to 147. The shot starts 10 to the left of it, at its middle
    // height, and touches it within the single frame run below.
    CosaDeFila& thing = cosa(c.fila, 200, 100);
    AtaqueEnemigo* s = nullptr;
    if (c.second)
        s = &rt().create<AtaqueEnemigo2>(190, 124);
    else
        s = &rt().create<AtaqueEnemigo>(190, 124);
    s->speed = 5;
    s->direction = 0;
    if (c.look)
        s->sprite_index = sprite(c.look);
    else
        game::preparar_explosion(*s, 3, "sp_mask_xpl_xl");
    rt().audio().clear_log();
    const auto id = s->id();
    frames(1);
    // This has to stop the test on a mismatch, because s would point at a freed shot if the speed
    // were read after it had gone.
    ASSERT_EQ(vivo(id), c.shot_stays);
    if (c.shot_stays) {
        EXPECT_NEAR(s->speed, c.speed_after, 1e-9);
    }
    EXPECT_EQ(cuantos<game::FX_Contacto>(), c.sparks);
    EXPECT_EQ(cuantos<game::FX_Golpe>(), c.golpes);
    // A bomb's own blast sounds as every enemy shot does when made.
    EXPECT_EQ(plays(game::S_Golpe), c.sparks + c.golpes + (c.exploded ? 1 : 0));
    EXPECT_EQ(cuantos<game::FX_Explosion>(), c.exploded ? 1 : 0);
    EXPECT_TRUE(vivo(thing.id()));
}

using F = FilaDisparo;
// The thing's row decides first and the look refines it. A wall stops wind and fire, turns
// lightning back at 3.5 of its 5, and lets a blast through. Armour stops even lightning and
// blasts, with a knock in place of a spark. Candles and switches leave the shot alone here. The
// second kind obeys walls but passes burnables.
INSTANTIATE_TEST_SUITE_P(
    Table, WorldMeetingTest,
    testing::Values(
        Encuentro{"wind at a wall", F::Muro, "sp_at_viento", false, false, 0, 1, 0, false},
        Encuentro{"fire at a wall", F::Muro, "sp_at_fuego", false, false, 0, 1, 0, false},
        Encuentro{"lightning off a wall", F::Muro, "sp_at_rayo", false, true, 3.5, 1, 0, false},
        Encuentro{"blast through a wall", F::Muro, nullptr, false, true, 5, 0, 0, false},
        Encuentro{"bomb at a wall", F::Muro, "sp_bullet", false, false, 0, 0, 0, true},
        Encuentro{"plain at an obstacle", F::Solido, "sp_roca", false, false, 0, 1, 0, false},
        Encuentro{"lightning off a rock", F::RocaExplosiva, "sp_at_rayo", false, true, 3.5, 1, 0,
                  false},
        Encuentro{"fire at a burnable", F::Quemable, "sp_at_fuego", false, false, 0, 1, 0, false},
        Encuentro{"second kind through a burnable", F::Quemable, "sp_at_fuego", true, true, 5, 0, 0,
                  false},
        Encuentro{"second kind at a wall", F::Muro, "sp_at_fuego", true, false, 0, 1, 0, false},
        Encuentro{"lightning at armour", F::Blindado, "sp_at_rayo", false, false, 0, 0, 1, false},
        Encuentro{"blast at armour", F::Blindado, nullptr, false, false, 0, 0, 1, false},
        Encuentro{"bomb at armour", F::Blindado, "sp_bullet", false, false, 0, 0, 1, true},
        Encuentro{"fire past a candle", F::Candela, "sp_at_fuego", false, true, 5, 0, 0, false},
        Encuentro{"wind past a switch", F::Interruptor, "sp_at_viento", false, true, 5, 0, 0,
                  false}),
    [](const testing::TestParamInfo<Encuentro>& i) { return "case" + std::to_string(i.index); });

// Crossing the first ledge in its own direction sets arriba, and that carries the shot over the
// second, which faces the other way. A new shot that starts on the second ledge has crossed none
// and is stopped.
TEST_F(EnemyShotsTest, LedgeCrossedInItsDirectionLetsTheShotPastOneFacingBack) {
    CosaDeFila& right = cosa(FilaDisparo::Repisa, 200, 100);
    right.repisa = 0;
    CosaDeFila& left = cosa(FilaDisparo::Repisa, 260, 100);
    left.repisa = 180;
    AtaqueEnemigo& s = disparo("sp_at_viento", 190, 124, 0, 5);
    frames(1);
    EXPECT_EQ(s.arriba, 1);
    frames(25);
    ASSERT_TRUE(vivo(s.id()));
    // After 26 frames at speed 5 the shot is at 190 + 130 = 320, beyond the second ledge's cell,
    // which ends at 307.
    EXPECT_GT(s.x, 310);

    const auto stopped = disparo("sp_at_viento", 280, 124, 0, 5).id();
    frames(1);
    EXPECT_FALSE(vivo(stopped));
}

// One row of a shot breaking a bush: the speed and direction it keeps if it stays, the flames,
// whether a bomb's explosion follows, and whether the bush below has caught fire.
struct Rotura {
    const char* what;
    const char* look;  // nullptr: a blast
    bool shot_stays;
    double speed_after, direction_after;
    int flames;
    bool exploded, neighbour_alight;
};

class BreakableTest : public EnemyShotsTest, public testing::WithParamInterface<Rotura> {};

TEST_P(BreakableTest, ShotBreaksTheBushByItsLook) {
    const Rotura& c = GetParam();
    const auto bush = arbusto(200, 100).id();
    // This bush touches the first one's lower edge but is off the shot's path, so it is reached by
    // spreading fire or by a blast.
    ArbustoPrueba& next = arbusto(200, 148);
    AtaqueEnemigo& s = rt().create<AtaqueEnemigo>(190, 124);
    s.speed = 5;
    if (c.look)
        s.sprite_index = sprite(c.look);
    else
        game::preparar_explosion(s, 3, "sp_mask_xpl_xl");
    const auto shot = s.id();
    // A blast or a bomb's blast reaches the bush below as well.
    const auto below = next.id();
    frames(1);
    EXPECT_FALSE(vivo(bush));
    ASSERT_EQ(vivo(shot), c.shot_stays);
    if (c.shot_stays) {
        EXPECT_NEAR(s.speed, c.speed_after, 1e-9);
        EXPECT_NEAR(s.direction, c.direction_after, 1e-9);
    }
    EXPECT_EQ(cuantos<game::FX_Llama>(), c.flames);
    EXPECT_EQ(cuantos<game::FX_Explosion>(), c.exploded ? 1 : 0);
    // The lower bush may have been broken in the same frame, and its alarm can then no longer be
    // read. That outcome is accepted just for rows that expect no fire, since a bush that catches
    // fire must still stand with 15 frames to go.
    if (vivo(below))
        EXPECT_EQ(next.alarm[game::Rompible::kArde], c.neighbour_alight ? 15 : -1);
    else
        EXPECT_FALSE(c.neighbour_alight);
}

// Wind drops from 5 to 2 and flies on. Lightning turns from 0 to 180 and keeps its full 5, unlike
// at a wall, where it falls to 3.5. Fire is used up, leaves 5 flames and lights the neighbour.
INSTANTIATE_TEST_SUITE_P(
    Table, BreakableTest,
    testing::Values(Rotura{"wind slows", "sp_at_viento", true, 2, 0, 0, false, false},
                    Rotura{"fire burns", "sp_at_fuego", false, 0, 0, 5, false, true},
                    Rotura{"lightning bounces unslowed", "sp_at_rayo", true, 5, 180, 0, false,
                           false},
                    Rotura{"plain goes", "sp_roca", false, 0, 0, 0, false, false},
                    Rotura{"blast passes", nullptr, true, 5, 0, 0, false, false},
                    Rotura{"bomb explodes", "sp_bullet", false, 0, 0, 0, true, false}),
    [](const testing::TestParamInfo<Rotura>& i) { return "case" + std::to_string(i.index); });

TEST_F(EnemyShotsTest, SecondKindPassesBreakables) {
    const auto bush = arbusto(200, 100).id();
    AtaqueEnemigo2& s = rt().create<AtaqueEnemigo2>(190, 124);
    s.sprite_index = sprite("sp_at_fuego");
    s.speed = 5;
    frames(1);
    EXPECT_TRUE(vivo(bush));
    EXPECT_TRUE(vivo(s.id()));
}

TEST_F(EnemyShotsTest, FireShotLightsTheNeighbouringBushesFifteenFramesLater) {
    arbusto(200, 100);
    // The cells are 48 wide and touch, so the fire can pass from bush to bush. The third is not
    // next to the first and must still be unlit after the first frame.
    ArbustoPrueba& second = arbusto(248, 100);
    ArbustoPrueba& third = arbusto(296, 100);
    disparo("sp_at_fuego", 190, 124, 0, 5);
    frames(1);
    EXPECT_EQ(second.alarm[game::Rompible::kArde], 15);
    EXPECT_EQ(second.leaves_fx, 0);
    EXPECT_EQ(third.alarm[game::Rompible::kArde], -1);
    const auto burning = second.id();
    // Stopping one frame short shows the second bush still standing at 14; the next frame rings
    // its alarm, which removes it and lights the third with a fresh 15.
    frames(14);
    EXPECT_TRUE(vivo(burning));
    frames(1);
    EXPECT_FALSE(vivo(burning));
    EXPECT_EQ(third.alarm[game::Rompible::kArde], 15);
}

// --- the stationary boss's bullet ------------------------------------------------------------

class BulletTest : public EnemyShotsTest {
  protected:
    // A launched bullet at (x, y) flying `dir`.
    Bullet& lanzada(double x, double y, double dir) {
        Bullet& b = game::crear_bullet(x, y, dir);
        // A bullet that has not been launched stands still and refuses devolver, so the tests of
        // flight and return need this step.
        game::lanzar_bullet(b);
        return b;
    }
};

TEST_F(BulletTest, FadesInBesideTheBossAndWaitsForLaunch) {
    Bullet& b = game::crear_bullet(200, 200, 270);
    EXPECT_DOUBLE_EQ(b.x, 200);
    // Asked for at y 200 and heading 270, which is down, the bullet appears 48 further on.
    EXPECT_DOUBLE_EQ(b.y, 248);
    EXPECT_EQ(b.image_alpha, 0);
    EXPECT_FALSE(b.devolvible());
    frames(5);
    // The alpha grows by 0.1 a frame: 0.5 after 5, 1 after 10, and the 3 further frames show that
    // it stays at 1.
    EXPECT_NEAR(b.image_alpha, 0.5, 1e-9);
    frames(5);
    EXPECT_DOUBLE_EQ(b.image_alpha, 1);
    frames(3);
    EXPECT_DOUBLE_EQ(b.image_alpha, 1);
    EXPECT_DOUBLE_EQ(b.y, 248);
    game::lanzar_bullet(b);
    EXPECT_EQ(b.speed, 6);
    EXPECT_TRUE(b.devolvible());
}

TEST_F(BulletTest, WearsTheBossArtWhereThereIsSome) {
    // Rooms without the boss's art get a copy of the plain bullet under the boss's name. It takes
    // a free number so that it does not replace a loaded sprite, and it must be added before the
    // bullet is made, which is when the sprite is chosen.
    if (!rt().sprites().has("sp_bullet_jefe")) {
        engine::Sprite art = *rt().sprites().get(sprite("sp_bullet"));
        art.name = "sp_bullet_jefe";
        art.number = rt().sprites().next_free_number();
        rt().sprites().add(art);
    }
    EXPECT_EQ(game::crear_bullet(100, 100, 0).sprite_index, sprite("sp_bullet_jefe"));
}

TEST_F(BulletTest, SentBackOnceOnlyAndFliesOnTheWayItWasSent) {
    Bullet& waiting = game::crear_bullet(100, 100, 0);
    waiting.devolver(180);
    EXPECT_EQ(waiting.devuelto, 0);
    EXPECT_DOUBLE_EQ(waiting.direction, 0);

    Bullet& b = lanzada(300, 300, 270);
    b.devolver(90);
    EXPECT_EQ(b.devuelto, 1);
    EXPECT_FALSE(b.devolvible());
    // The second return is ignored, so the bullet keeps 90 and rises 3 x 6 = 18 in the three
    // frames that follow.
    b.devolver(0);
    EXPECT_DOUBLE_EQ(b.direction, 90);
    const double y0 = b.y;
    frames(3);
    EXPECT_NEAR(b.y, y0 - 18, 1e-9);
    EXPECT_NEAR(b.x, 300, 1e-9);
}

TEST_F(BulletTest, NotSentBackItPassesMonstersAndHurtsHer) {
    // The monster's cell lies across the bullet's way down to her. Its 1 HP would not survive the
    // 10 that the bullet takes from her, so finding it unchanged proves that the bullet passed.
    game::Enemigo& m = monster(456, 380);
    Chara0& p = ella();
    const auto b = lanzada(480, 356, 270).id();
    for (int i = 0; i < 30 && vivo(b); ++i) frames(1);
    EXPECT_FALSE(vivo(b));
    EXPECT_DOUBLE_EQ(m.HP, 1);
    EXPECT_DOUBLE_EQ(global.HP, 10);
    EXPECT_EQ(p.imu, 1);
    EXPECT_EQ(plays(game::S_Herida), 1);
    EXPECT_EQ(cuantos<game::FX_Explosion>(), 1);
}

TEST_F(BulletTest, SentBackItHurtsTheStationaryBossAndShortensItsWait) {
    testing_support::JefeFijoPrueba& boss = jefe(200, 100);
    // A speed other than 0 is needed to see that the hit saves it in pisp before stopping the
    // animation.
    boss.image_speed = 0.25;
    Bullet& bullet = lanzada(224, 200, 270);
    bullet.devolver(90);
    const auto b = bullet.id();
    // The loop ends in the frame of the hit, so the alarms checked below still hold their full
    // starting values.
    for (int i = 0; i < 30 && vivo(b); ++i) frames(1);
    EXPECT_FALSE(vivo(b));
    // The hit shortens the boss's wait of 100 by 2 and takes 10 of its 40 HP.
    EXPECT_DOUBLE_EQ(boss.wtime, 98);
    EXPECT_DOUBLE_EQ(boss.HP, 30);
    EXPECT_EQ(boss.lastatk, b);
    EXPECT_EQ(boss.imu, 1);
    EXPECT_EQ(boss.alarm[game::Enemigo::kImmuneEnd], 40);
    EXPECT_EQ(boss.alarm[game::Enemigo::kDecide], 30);
    EXPECT_EQ(boss.alarm[game::Enemigo::kRecover], 30);
    EXPECT_DOUBLE_EQ(boss.a, 0.6);
    EXPECT_EQ(boss.ok, 0);
    EXPECT_EQ(boss.sp, 0);
    EXPECT_DOUBLE_EQ(boss.pisp, 0.25);
    EXPECT_EQ(boss.image_speed, 0);
    EXPECT_EQ(cuantos<game::FX_Explosion>(), 1);
}

TEST_F(BulletTest, SentBackItSparesAnImmuneMonsterAndKillsAWeakOne) {
    game::Enemigo& immune = monster(200, 100);
    immune.imu = 1;
    // With 30 HP a wrongly counted hit would show as 20 instead of killing the monster.
    immune.HP = 30;
    const auto weak = monster(200, 20).id();
    rt().get<game::Enemigo>(weak)->HP = 10;
    Bullet& bullet = lanzada(224, 200, 270);
    bullet.devolver(90);
    const auto b = bullet.id();
    // The bullet starts at y 248 and the weak monster's cell ends at 67. That is about 180 to
    // cover, or 30 frames at speed 6, so the limit is higher than in the other tests.
    for (int i = 0; i < 40 && vivo(b); ++i) frames(1);
    EXPECT_DOUBLE_EQ(immune.HP, 30);
    EXPECT_FALSE(vivo(weak));
}

TEST_F(BulletTest, SentBackAndComingBackItStillHurtsHer) {
    ella();
    Bullet& bullet = lanzada(480, 400, 90);
    // She is below the bullet, so the return turns it towards her; having been sent back does not
    // spare her, and she loses the usual 10.
    bullet.devolver(270);
    const auto b = bullet.id();
    for (int i = 0; i < 30 && vivo(b); ++i) frames(1);
    EXPECT_FALSE(vivo(b));
    EXPECT_DOUBLE_EQ(global.HP, 10);
}

TEST_F(BulletTest, ExplodesOnAWallButNotOnOtherThings) {
    // The switch lies between the bullet and the wall, so the bullet has to pass it first.
    cosa(FilaDisparo::Interruptor, 200, 148);
    cosa(FilaDisparo::Muro, 200, 20);
    const auto b = lanzada(224, 248, 90).id();
    frames(4);
    EXPECT_TRUE(vivo(b));
    double last_y = 0;
    for (int i = 0; i < 30 && vivo(b); ++i) {
        // The height is read before each frame because the bullet cannot be asked once it has
        // gone. A last value under 90 is above the switch, which starts at 148, and close to the
        // wall's lower edge at 67.
        last_y = rt().get(b)->y;
        frames(1);
    }
    EXPECT_FALSE(vivo(b));
    EXPECT_LT(last_y, 90);
    EXPECT_EQ(cuantos<game::FX_Explosion>(), 1);
}

}  // namespace
