// The spiders: when one shoots (lined up, in reach, no wall between, standing with a shot ready),
// the shot it fires along its facing axis, its thinking tick, its walk and turns, the facing
// rule, its creation and fade-in by its kind's row, its recovery and its death.
#include "monsters/arana.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "monsters/barreras.hpp"
#include "monsters/monster_fixture.hpp"
#include "monsters/pickups.hpp"
#include "player/ataque_enemigo.hpp"
#include "state/global.hpp"
#include "world/walls.hpp"

using game::FamiliaArana;
using game::global;

namespace {

// Stands in for the aura rule and answers yes whatever it is asked, so the drop test doesn't
// depend on game state.
bool siempre_aura(int) { return true; }

// The auras' pick-up, where the game has none yet: a thing with the field the death writes.
struct AuraDePrueba : engine::Instance {
    double mid = -1;
    void visit_fields(engine::FieldVisitor& v) override { v.field("mid", mid); }
};
// Registers the pick-up just when the lookup finds no such kind, so a real AuraMons, or one left
// by an earlier call, is kept.
void hay_auras() {
    if (engine::kinds().find_if_any("AuraMons") < 0)
        engine::register_kind<AuraDePrueba>("AuraMons", engine::kNoKind, -1);
}

class AranaTest : public testing_support::MonsterTest {
  protected:
    AranaTest() { enter(); }

    // A spider of the kind past its fade-in, back at (x, y), standing still with a shot ready
    // and no tick due.
    FamiliaArana& standing(double x, double y, std::string_view kind = "Arana") {
        // The cast is unchecked, so the kind named must be one of the spiders.
        auto& s = static_cast<FamiliaArana&>(
            *rt().create_kind(engine::kinds().find(std::string(kind)), x, y));
        // The fade-in takes 20 frames and ends with the spider walking off along a random axis.
        // The 21st frame gets past that, and the lines below then undo the walk, which is why x
        // and y are written again.
        frames(21);
        // Minus one disarms the alarm; otherwise a thinking tick could turn the spider or set it
        // walking in the middle of a test.
        s.alarm[game::Enemigo::kDecide] = -1;
        s.sp = 0;
        s.cosi = s.sini = 0;
        s.atak = 1;
        s.x = x;
        s.y = y;
        return s;
    }
    std::vector<game::AtaqueEnemigo*> shots() { return alive<game::AtaqueEnemigo>(); }
    void clear() {
        // Monsters go silently because a plain destroy runs their death, which can drop pick-ups
        // into the next case. The rest is destroyed outright, the player included, so each case
        // has to call player() again and must not reuse its old spider reference.
        rt().with<engine::Instance>([&](engine::Instance& i) {
            if (auto* e = dynamic_cast<game::Enemigo*>(&i))
                game::remove_monster_silently(*e);
            else
                rt().destroy(i);
        });
        frames(1);
    }
};

struct Linea {
    double dx, dy;  // the spider's offset from her
    bool shoots;
};

TEST_F(AranaTest, ShootsOnlyAtAPlayerLinedUpInReachWithNoWallBetween) {
    const double range = game::kAranas[0].alcance;
    // The cases come in pairs on either side of a limit. With the spider above or below her, 22
    // pixels sideways still counts and 23 does not. With it beside her the band is uneven: from 14
    // above her origin to 35 below it. The range itself is already too far, so range - 1 shoots
    // and range does not.
    const std::vector<Linea> cases{
        {22, 100, true},      {23, 100, false},  {-22, -100, true},       {-23, -100, false},
        {100, -14, true},     {100, -15, false}, {100, 35, true},         {100, 36, false},
        {range - 1, 0, true}, {range, 0, false}, {0, -(range - 1), true}, {0, range, false},
    };
    for (const Linea& k : cases) {
        player(500, 400);
        FamiliaArana& s = standing(500 + k.dx, 400 + k.dy);
        frames(1);
        // atak holds the ready shot: firing takes it from 1 to 0, so it tells whether the spider
        // shot without looking for the projectile.
        EXPECT_EQ(s.atak, k.shoots ? 0 : 1) << "offset " << k.dx << ", " << k.dy;
        clear();
    }
    // A wall across the line between the two origins; one beside it is no obstacle.
    for (const bool across : {true, false}) {
        player(500, 400);
        // The one-pixel mask is stretched to 20 pixels tall. Starting at 390 it covers y 400,
        // where both origins lie; starting at 420 it stays below that line.
        game::Colision& w = rt().create<game::Colision>(540, across ? 390 : 420);
        w.mask_index = testing_support::kMuroSprite;
        w.image_yscale = 20;
        FamiliaArana& s = standing(600, 400);
        frames(1);
        EXPECT_EQ(s.atak, across ? 1 : 0) << (across ? "wall across" : "wall beside");
        clear();
    }
}

TEST_F(AranaTest, AWalkingSpiderNeverShootsAndAStandingOneOncePerSixtyFrames) {
    player(500, 400);
    FamiliaArana& s = standing(600, 400);
    s.sp = 3;
    s.direction = 90;
    // standing() cleared cosi and sini, so the step has to be worked out again from sp and
    // direction before the spider can walk.
    s.calcular_paso();
    s.y = 400;
    for (int f = 0; f < 5; ++f) {
        s.y = 400;  // walking on the spot, lined up with her all the while
        frames(1);
        EXPECT_EQ(s.atak, 1);
    }
    s.sp = 0;
    std::vector<std::uint64_t> fired;
    for (int f = 0; f < 200; ++f) {
        // The recharge alarm holds its full value just in the frame that sets it and is lower a
        // frame later, so each match stands for one shot.
        frames(1);
        // The recharge ends and the next shot goes in the same frame.
        if (s.alarm[FamiliaArana::kRecarga] == FamiliaArana::kEsperaDisparo)
            fired.push_back(rt().frame_number());
        // Her health is topped up each frame, since the shots that reach her would otherwise wear
        // it down over the 200 frames.
        global.HP = 15;
        s.alarm[game::Enemigo::kDecide] = -1;
    }
    // The first shot goes in frame 1 and the others 60 frames apart, in frames 61, 121 and 181. A
    // fifth would need frame 241, past the end of the loop.
    ASSERT_EQ(fired.size(), 4u);
    for (std::size_t i = 1; i < fired.size(); ++i) EXPECT_EQ(fired[i] - fired[i - 1], 60u);
}

struct Disparo {
    double px, py;  // where she stands, the spider at (500, 400)
    double dir;
    bool vertical;
};

TEST_F(AranaTest, TheShotFliesAlongTheFacingAxisWithItsKindsSpeedPowerAndFade) {
    // The last four cases put her off the axis. At (580, 380) she is 80 to the right and 20 up,
    // and the shot still flies at exactly 0 degrees, along the longer offset and not straight at
    // her.
    const std::vector<Disparo> cases{
        {600, 400, 0, false}, {400, 400, 180, false}, {500, 300, 90, true},   {500, 500, 270, true},
        {580, 380, 0, false}, {510, 330, 90, true},   {420, 390, 180, false}, {485, 520, 270, true},
    };
    for (const bool gloria : {false, true}) {
        // The mode has to be set before the spider is made, because creation already fills in its
        // contact damage from the row.
        global.modopain = gloria ? 1 : 0;
        for (std::size_t kind = 0; kind < game::kAranas.size(); ++kind)
            for (const Disparo& k : cases) {
                const game::FilaArana& row = game::kAranas[kind];
                player(k.px, k.py);
                FamiliaArana* s = &standing(500, 400, row.kind);
                frames(1);
                const auto made = shots();
                ASSERT_EQ(made.size(), 1u) << row.kind << " at " << k.px << ", " << k.py;
                const game::AtaqueEnemigo& shot = *made.front();
                const double contact = gloria ? row.contacto_gloria : row.contacto;
                EXPECT_EQ(shot.direction, k.dir) << row.kind;
                EXPECT_EQ(shot.speed, k.vertical ? row.vel_v : row.vel_h) << row.kind;
                // The shot hits twice as hard as the spider's touch in both modes. The check on
                // ataque further down makes sure that firing leaves the spider's own value
                // undoubled.
                EXPECT_EQ(shot.poder, 2 * contact) << row.kind;
                EXPECT_EQ(shot.tipo, "n");
                EXPECT_EQ(shot.sprite_index, s->at_sp) << row.kind;
                EXPECT_EQ(shot.alarm[game::AtaqueEnemigo::kFullFlight], row.vuelo) << row.kind;
                // xstart and ystart keep the place where the shot was made, so they can be
                // compared exactly even if it has moved since.
                EXPECT_EQ(shot.xstart, 500);
                EXPECT_EQ(shot.ystart, 400);
                if (k.dir == 270) {
                    EXPECT_EQ(shot.depth, -1) << "a downward shot";
                }
                EXPECT_EQ(s->ataque, contact);
                clear();
            }
    }
}

TEST_F(AranaTest, TheThinkingTickPicksAnAxisWalksTwoInSevenAndNeverStandsBesideAnother) {
    FamiliaArana& s = standing(500, 400);
    int walks = 0;
    constexpr int kTicks = 700;
    bool turned[2] = {false, false};
    for (int i = 0; i < kTicks; ++i) {
        // Running the alarm directly lets no frames pass, so the spider stays where it is for all
        // 700 ticks and the alarm read below is the full wait just set.
        rt().perform_alarm(s, game::Enemigo::kDecide);
        const int dir = int(s.direction);
        ASSERT_TRUE(dir == 0 || dir == 90 || dir == 180 || dir == 270) << s.direction;
        ASSERT_GE(s.alarm[game::Enemigo::kDecide], 30);
        ASSERT_LE(s.alarm[game::Enemigo::kDecide], 150);
        turned[s.whdir > 0] = true;
        if (s.sp > 0) {
            ++walks;
            EXPECT_EQ(s.sp, 3);
            // One of the two parts must be 3 and the other 0; a slanted step at speed 3, such as 2
            // and 2, would add up to more.
            EXPECT_EQ(std::fabs(s.cosi) + std::fabs(s.sini), 3) << "along one axis";
            EXPECT_EQ(s.sub, -1);
            EXPECT_EQ(s.image_speed, 0.2);
        } else {
            EXPECT_EQ(s.cosi, 0);
            EXPECT_EQ(s.sini, 0);
            EXPECT_EQ(s.sub, 1);
            EXPECT_EQ(s.image_speed, 0);
        }
    }
    // Two in seven of 700 ticks is 200 walks. The tolerance of 0.06 allows 42 either way, about
    // three and a half standard deviations.
    EXPECT_NEAR(double(walks) / kTicks, 2.0 / 7, 0.06);
    EXPECT_TRUE(turned[0] && turned[1]);

    // Another monster's origin 47 pixels away keeps it walking; at 48 it may stand.
    for (const double gap : {47.0, 48.0}) {
        auto& other = monster_at(500 + gap, 400);
        int stood = 0;
        for (int i = 0; i < 100; ++i) {
            rt().perform_alarm(s, game::Enemigo::kDecide);
            stood += s.sp == 0;
        }
        // At 47 a single stand is a failure. At 48 standing is only possible again, not certain,
        // so one in 100 ticks is enough.
        if (gap < 48)
            EXPECT_EQ(stood, 0);
        else
            EXPECT_GT(stood, 0);
        game::remove_monster_silently(other);
    }

    // No tick's choice while it is out of action after a hit.
    s.ok = 0;
    s.sp = 0;
    // A tick picks among 0, 90, 180 and 270, so finding 45 still there shows that nothing was
    // chosen.
    s.direction = 45;
    rt().perform_alarm(s, game::Enemigo::kDecide);
    EXPECT_EQ(s.direction, 45);
    EXPECT_GE(s.alarm[game::Enemigo::kDecide], 30) << "it re-arms all the same";
}

TEST_F(AranaTest, WalksThreePixelsAFrameAndTurnsItsOwnWayAtWallsAndBarriers) {
    FamiliaArana& s = standing(500, 400);
    s.direction = 0;
    s.sp = 3;
    s.whdir = 1;
    s.calcular_paso();
    frames(1);
    EXPECT_EQ(s.x, 503);
    EXPECT_EQ(s.y, 400);
    // Depth follows y with an offset of 6, here -394, so a spider lower on the screen gets a
    // smaller depth.
    EXPECT_EQ(s.depth, -(400 - 6.0));
    // A wall ahead: it stays and turns a quarter by whdir, then walks up.
    wall(530, 300, 560, 500);
    frames(10);
    EXPECT_EQ(s.direction, 90);
    EXPECT_EQ(s.sprite_index, s.sp_arriba);
    EXPECT_LT(s.y, 400);
    // From 503 in steps of 3 the spider can reach 518 at most under this bound of 519.
    EXPECT_LT(s.x, 530 - 12 + 1) << "never inside the wall";
    const double x_at_wall = s.x;
    // A wall above too: the same sense again, so it heads back left.
    wall(400, 200, 600, 330);
    frames(20);
    // whdir is still 1, so the second turn adds another quarter: 0 to 90 at the first wall, 90 to
    // 180 here.
    EXPECT_EQ(s.direction, 180);
    EXPECT_EQ(s.xs, -1);
    EXPECT_LT(s.x, x_at_wall);

    // A barrier: back to where it stood the frame before, turned by whdir (-1 now).
    clear();
    FamiliaArana& b = standing(300, 600);
    b.direction = 270;
    b.sp = 3;
    b.whdir = -1;
    b.calcular_paso();
    cell_of("NoEnemigo", 276, 612);
    frames(1);
    EXPECT_EQ(b.y, 600);
    // With whdir at -1 the quarter is taken off: 270 - 90 = 180. The step must be recomputed in
    // the same frame, or the spider would press on into the barrier.
    EXPECT_EQ(b.direction, 180);
    EXPECT_EQ(b.cosi, -3);
    EXPECT_EQ(b.sini, 0);
    EXPECT_EQ(b.xs, -1);
}

struct Cara {
    double dir;
    int which;  // 0 side, 1 up, 2 down
    double xs;
};

TEST_F(AranaTest, TheFacingRuleByDirection) {
    FamiliaArana& s = standing(500, 400);
    // The limits belong to up and down: 45, 225 and 315 are not side views, while 135 already is.
    // The last two cases lie outside the circle and must wrap first, -90 to 270 and 450 to 90.
    const std::vector<Cara> cases{
        {0, 0, 1},   {44.9, 0, 1}, {45, 1, 1},    {134.9, 1, 1}, {135, 0, -1}, {224.9, 0, -1},
        {225, 2, 1}, {315, 2, 1},  {315.1, 0, 1}, {359, 0, 1},   {-90, 2, 1},  {450, 1, 1},
    };
    for (const Cara& k : cases) {
        s.direction = k.dir;
        s.encarar();
        const int want = k.which == 0 ? s.sp_lado : k.which == 1 ? s.sp_arriba : s.sp_abajo;
        EXPECT_EQ(s.sprite_index, want) << k.dir;
        EXPECT_EQ(s.xs, k.xs) << k.dir;
        EXPECT_GE(s.direction, 0);
        EXPECT_LT(s.direction, 360);
    }
}

TEST_F(AranaTest, EachKindHasItsOwnSpritesAndShot) {
    std::set<int> seen;
    for (const game::FilaArana& row : game::kAranas) {
        FamiliaArana& s = standing(500, 400, row.kind);
        for (int n : {s.sp_lado, s.sp_arriba, s.sp_abajo, s.at_sp}) {
            // A negative number would still count as a distinct entry in the set, so each one is
            // checked by itself.
            EXPECT_GE(n, 0) << row.kind;
            seen.insert(n);
        }
        clear();
    }
    // The set drops duplicates, so 16 is reached just when four kinds with four sprites each share
    // none of them.
    EXPECT_EQ(seen.size(), 16u);
}

TEST_F(AranaTest, EachKindFadesInFromItsRowAndStartsByWalking) {
    for (const bool gloria : {false, true}) {
        global.modopain = gloria ? 1 : 0;
        for (const game::FilaArana& row : game::kAranas) {
            auto* s = static_cast<FamiliaArana*>(
                rt().create_kind(engine::kinds().find(std::string(row.kind)), 500, 400));
            // No frame has run yet, so these are the values creation itself leaves.
            EXPECT_EQ(s->a, 0);
            EXPECT_EQ(s->imu, 1);
            EXPECT_EQ(s->ok, 0);
            EXPECT_EQ(s->sub, 1);
            EXPECT_EQ(s->atak, 0);
            EXPECT_EQ(s->HP, row.hp);
            EXPECT_EQ(s->maxHP, row.hp);
            EXPECT_EQ(s->ataque, gloria ? row.contacto_gloria : row.contacto);
            EXPECT_EQ(s->debil, row.debil);
            EXPECT_EQ(s->fuerte, row.fuerte);
            EXPECT_EQ(s->moid_prob, row.moid_prob);
            // moid_ is the row's place in the table. The subtraction works because row is a
            // reference into kAranas; a copy would have an unrelated address.
            EXPECT_EQ(s->moid_, &row - game::kAranas.data()) << row.kind;
            frames(19);
            EXPECT_EQ(s->ok, 0) << "still fading at frame 19";
            EXPECT_EQ(s->sp, 0);
            frames(1);
            EXPECT_EQ(s->a, 1);
            EXPECT_EQ(s->ok, 1);
            EXPECT_EQ(s->imu, 0);
            EXPECT_EQ(s->atak, 1);
            EXPECT_EQ(s->sp, 3);
            EXPECT_EQ(std::fabs(s->cosi) + std::fabs(s->sini), 3);
            EXPECT_EQ(s->image_speed, 0.2);
            // The first wait after the fade-in, 60 to 180 frames, is longer than the 30 to 150 a
            // thinking tick sets.
            EXPECT_GE(s->alarm[game::Enemigo::kDecide], 60);
            EXPECT_LE(s->alarm[game::Enemigo::kDecide], 180);
            clear();
        }
    }
}

TEST_F(AranaTest, AfterAHitItStandsThenThinksNextFrameAndMayShootWhileStillOutOfAction) {
    player(500, 400);
    FamiliaArana& s = standing(600, 400);
    s.atak = 0;
    // The spell's writing of a damaging hit.
    s.ok = 0;
    s.a = 0.6;
    s.imu = 1;
    s.alarm[game::Enemigo::kImmuneEnd] = 40;
    s.alarm[game::Enemigo::kRecover] = 30;
    s.image_speed = 0;
    s.atak = 1;
    frames(1);
    EXPECT_EQ(s.atak, 0) << "standing is enough to shoot";
    // With the frame above this makes 30, the length of the recovery alarm. The immunity alarm of
    // 40 is still running then.
    frames(29);
    EXPECT_EQ(s.ok, 1);
    EXPECT_EQ(s.alarm[game::Enemigo::kDecide], 1);
    EXPECT_EQ(s.image_speed, 0.05);
}

TEST_F(AranaTest, TheStrongestSpiderWithItsAuraPossibleNeverDrops) {
    hay_auras();
    game::set_aura_posible(siempre_aura);
    for (int i = 0; i < 40; ++i) rt().destroy(rt().create<game::Arana4>(300, 300));
    EXPECT_EQ(rt().count<game::Objeto>(), 0);
    // The rule is shared beyond this test, so it is taken back before the ordinary spiders are
    // tried and before other tests run.
    game::set_aura_posible(nullptr);
    for (int i = 0; i < 40; ++i) rt().destroy(rt().create<game::Arana>(300, 300));
    EXPECT_GT(rt().count<game::Objeto>(), 0) << "the others drop by recompensa";
}

}  // namespace
