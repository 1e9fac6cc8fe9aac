// The hopping slimes: the fade-in, the hop at each end of the animation's cycle, the chase at close
// range along a clear line, the turn at a barrier and the one roll of a kill.
#include "monsters/mocus_saltador.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/mathx.hpp"
#include "engine/data/random.hpp"
#include "monsters/barreras.hpp"
#include "monsters/monster_fixture.hpp"
#include "monsters/pickups.hpp"
#include "world/exits.hpp"
#include "world/ground_marks.hpp"
#include "world/walls.hpp"

using game::global;
using game::Mocus2;
using game::MocusSaltador;

namespace {

struct AuraSaltador : engine::Instance {};
engine::KindId aura_kind() {
    static const engine::KindId k = [] {
        const engine::KindId found = engine::kinds().find_if_any("AuraMons");
        return found >= 0 ? found
                          : engine::register_kind<AuraSaltador>("AuraMons", engine::kNoKind, -1);
    }();
    return k;
}
bool siempre_aura(int) { return true; }

class SaltadorTest : public testing_support::MonsterTest {
  protected:
    SaltadorTest() { enter(); }

    MocusSaltador& hopper(const std::string& kind, double x, double y) {
        return static_cast<MocusSaltador&>(*rt().create_kind(engine::kinds().find(kind), x, y));
    }
    // Faded in, with no decision due and a set step.
    MocusSaltador& hopping(double x, double y, double cosi, double sini,
                           const std::string& kind = "Mocus2") {
        MocusSaltador& m = hopper(kind, x, y);
        frames(20);
        m.alarm[game::Enemigo::kDecide] = -1;
        m.cosi = cosi;
        m.sini = sini;
        return m;
    }
    // A thing of the kind covering x1 <= x < x2, y1 <= y < y2.
    engine::Instance& block(const std::string& kind, double x1, double y1, double x2, double y2) {
        engine::Instance& b = cell_of(kind, x1, y1);
        b.x = x1;
        b.y = y1;
        b.image_xscale = (x2 - x1) / 48;
        b.image_yscale = (y2 - y1) / 48;
        return b;
    }
    // The hops over n frames: each one a step of (cosi, -sini), and no other move.
    int hops(MocusSaltador& m, int n) {
        int count = 0;
        for (int f = 0; f < n; ++f) {
            const double x = m.x, y = m.y, cosi = m.cosi, sini = m.sini;
            frames(1);
            if (m.x == x && m.y == y) continue;
            ++count;
            EXPECT_EQ(m.x - x, cosi) << "frame " << f;
            EXPECT_EQ(m.y - y, -sini) << "frame " << f;
        }
        return count;
    }
    // Decides now: true when it chose to chase her.
    bool decides_to_chase(MocusSaltador& m) {
        m.alarm[game::Enemigo::kDecide] = 1;
        frames(1);
        const bool chase = m.image_speed == 0.2;
        EXPECT_EQ(m.alarm[game::Enemigo::kDecide] <= 5, chase);
        return chase;
    }
};

TEST_F(SaltadorTest, FadesInOver20FramesEvenWithoutControlWithAWholeStepAlongItsAxis) {
    global.ok = 0;
    std::vector<MocusSaltador*> all;
    for (int i = 0; i < 12; ++i)
        all.push_back(&hopper(i % 3 == 0   ? "Mocus2"
                              : i % 3 == 1 ? "Mocus3"
                                           : "Mocus4",
                              100 + 60 * i, 300));
    frames(19);
    for (MocusSaltador* m : all) {
        EXPECT_EQ(m->ok, 0);
        EXPECT_EQ(m->imu, 1);
        EXPECT_NEAR(m->a, 0.95, 1e-9);
    }
    frames(1);
    for (MocusSaltador* m : all) {
        EXPECT_EQ(m->a, 1);
        EXPECT_EQ(m->ok, 1);
        EXPECT_EQ(m->imu, 0);
        EXPECT_EQ(m->image_speed, 0.05);
        EXPECT_EQ(m->sp, m->spd);
        EXPECT_GE(m->alarm[game::Enemigo::kDecide], 60);
        EXPECT_LE(m->alarm[game::Enemigo::kDecide], 360);
        // Rounded up, yet cos 90 is no step at all.
        EXPECT_EQ(std::fabs(m->cosi) + std::fabs(m->sini), m->spd) << m->direction;
        EXPECT_EQ(m->cosi, std::round(engine::dcos(m->direction) * m->spd)) << m->direction;
        // The art's frame count is the hop rate the kinds are written for.
        ASSERT_NE(rt().sprites().get(m->sprite_index), nullptr);
        EXPECT_EQ(rt().sprites().get(m->sprite_index)->frame_count(), game::kFramesSalto);
    }
}

TEST_F(SaltadorTest, HopsOnlyAtACycleEndFourTimesAsOftenChasing) {
    MocusSaltador& m = hopping(300, 300, 6, 0);
    EXPECT_EQ(hops(m, 400), 5) << "a 4-frame cycle at 0.05";
    // She stands 130 pixels off and a little up: the chase aims at her feet, 12 below her, and
    // rounds its step to the nearest pixel (a 12.15 degree aim: 5.87 and 1.26).
    player(m.x + 130, m.y - 12 - 28);
    ASSERT_TRUE(decides_to_chase(m));
    EXPECT_NEAR(m.direction, 12.15, 0.01);
    EXPECT_EQ(m.cosi, 6);
    EXPECT_EQ(m.sini, 1);
    m.alarm[game::Enemigo::kDecide] = -1;
    EXPECT_EQ(hops(m, 200), 10) << "the same cycle at 0.2";
}

TEST_F(SaltadorTest, BlockedOnBothAxesItHopsInPlace) {
    MocusSaltador& m = hopping(300, 300, 4, 4);
    pixel_wall(316, 300);  // in the way of x + 4
    pixel_wall(300, 292);  // in the way of y - 4
    EXPECT_EQ(hops(m, 240), 0);
    EXPECT_EQ(m.image_speed, 0.05) << "still hopping";
}

TEST_F(SaltadorTest, ChasesOnlyWithin144PixelsAlongALineNoWallOrMarkerCrosses) {
    struct Case {
        const char* what;
        double dx, dy;       // her offset
        const char* across;  // a thin thing across the feet's line, or nothing
        bool chase;
    };
    const std::vector<Case> cases{
        {"at 144", 144, 0, nullptr, true},
        {"at 145", 145, 0, nullptr, false},
        {"below, 20 pixels", 0, 20, nullptr, true},
        {"light wall", 0, 20, "ColisionLigera", false},
        {"wall", 0, 20, "Colision", false},
        {"marker", 0, 20, "NoEnemigo", false},
        {"wind marker", 0, 20, "DestruibleViento", false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& k = cases[i];
        const double x = 200 + 300 * double(i % 4), y = 200 + 300 * double(i / 4);
        MocusSaltador& m = hopping(x, y, 0, 0);
        if (k.across) block(k.across, x - 4, y + 20, x + 4, y + 24);
        game::Chara0& her = player(x + k.dx, y + k.dy);
        EXPECT_EQ(decides_to_chase(m), k.chase) << k.what;
        game::remove_monster_silently(m);
        rt().destroy(her);
        frames(1);
    }
}

TEST_F(SaltadorTest, AChaseReAimsEvery5FramesAndMocus4sEvery3) {
    for (auto [kind, every] : {std::pair{"Mocus2", 5}, {"Mocus3", 5}, {"Mocus4", 3}}) {
        MocusSaltador& m = hopping(300, 300, 0, 0, kind);
        game::Chara0& her = player(400, 288);
        ASSERT_TRUE(decides_to_chase(m)) << kind;
        EXPECT_EQ(m.direction, 0) << kind;
        her.y = 238;
        frames(every - 1);
        EXPECT_EQ(m.direction, 0) << kind;
        frames(1);
        EXPECT_NEAR(m.direction, 26.565, 0.001) << kind;
        game::remove_monster_silently(m);
        rt().destroy(her);
        frames(1);
    }
}

TEST_F(SaltadorTest, AHopIntoABarrierGoesBackAndTurnsAQuarter) {
    for (const char* kind : {"Agujero", "Escalar", "NoEnemigo", "CustomR"}) {
        bool left = false, right = false;
        for (int i = 0; i < 12 && !(left && right); ++i) {
            MocusSaltador& m = hopping(300, 300, 6, 0);
            m.direction = 0;
            if (std::string(kind) == "Agujero")
                pixel_hole(316, 300);
            else
                block(kind, 316, 300, 318, 302);
            // The hop lands on it at a cycle's end; the next frame takes it back.
            for (int f = 0; f < 100 && m.x == 300; ++f) frames(1);
            EXPECT_EQ(m.x, 306) << kind;
            frames(1);
            EXPECT_EQ(m.x, 300) << kind;
            EXPECT_EQ(m.y, 300) << kind;
            ASSERT_TRUE(m.direction == 90 || m.direction == 270) << kind << " " << m.direction;
            EXPECT_EQ(m.cosi, 0) << kind;
            EXPECT_EQ(m.sini, m.direction == 90 ? 6 : -6) << kind;
            (m.direction == 90 ? left : right) = true;
            game::remove_monster_silently(m);
            for (engine::Instance* b : rt().all_of(engine::kinds().find(kind))) rt().destroy(*b);
            frames(1);
        }
        EXPECT_TRUE(left && right) << kind;
    }
}

TEST_F(SaltadorTest, TheWallsThatTurnItAreBothWallKinds) {
    EXPECT_TRUE(game::muro_de_hechizos(game::Colision::static_kind()));
    EXPECT_TRUE(game::muro_de_hechizos(game::ColisionLigera::static_kind()));
    EXPECT_FALSE(game::muro_de_hechizos(game::Agujero::static_kind()));
    // Standing on a light wall, it turns where it stands.
    MocusSaltador& m = hopping(300, 300, 6, 0);
    m.direction = 0;
    block("ColisionLigera", 290, 290, 310, 310);
    frames(1);
    EXPECT_EQ(m.x, 300);
    EXPECT_TRUE(m.direction == 90 || m.direction == 270) << m.direction;
}

// One roll r of 0 to 100 for both: an aura below 25, a pick-up from 25 to below 80, else nothing.
TEST_F(SaltadorTest, AMocus2KillLeavesAnAuraBelow25APickUpBelow80AndNothingAbove) {
    const engine::KindId aura = aura_kind();
    game::set_aura_posible(siempre_aura);
    int bands[3] = {0, 0, 0};
    for (int i = 0; i < 80; ++i) {
        Mocus2& m = rt().create<Mocus2>(400, 400);
        engine::Random next = rt().random();
        const double roll = next.real(100);
        const int auras = rt().count(aura), pickups = rt().count<game::Objeto>();
        rt().destroy(m);
        const bool left_aura = rt().count(aura) > auras;
        const bool left_pickup = rt().count<game::Objeto>() > pickups;
        EXPECT_EQ(left_aura, roll < 25) << roll;
        EXPECT_EQ(left_pickup, roll >= 25 && roll < 80) << roll;
        ++bands[roll < 25 ? 0 : roll < 80 ? 1 : 2];
    }
    for (int b : bands) EXPECT_GT(b, 0);
}

}  // namespace
