// Barrels and bushes on the headless runtime: the cell each one blocks, what the shots' rules
// read of each kind, the debris they leave, what each kind holds, and a bush fire spreading
// along a row.
#include "monsters/breakables.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/collision.hpp"
#include "engine/data/random.hpp"
#include "engine/runtime_fixture.hpp"
#include "families/objeto.hpp"
#include "frame/effects.hpp"
#include "monsters/mocus.hpp"
#include "monsters/pickups.hpp"
#include "player/ataque_fixture.hpp"
#include "state/global.hpp"
#include "world/barriers.hpp"

namespace {

using namespace game;

class Breakables : public testing_support::RuntimeTest {
  protected:
    Breakables() {
        global = Global{};
        for (const char* name :
             {"sp_roca", "sp_barril", "sp_flor_gorda", "sp_flor_heart", "sp_flor_bomba",
              "sp_flor_gholest", "sp_rastrojo", "sp_mask_xpl_xl", "sp_fx_explosion", "sp_mocus",
              "sp_sombra", "sp_agujero", "sp_mocus2", "sp_mocus3"})
            add_named(name, 48, 48);
        // The exploding bush's blast tells its look by the shots' pictures.
        for (const char* name : {"sp_fx_hoja", "sp_trozo_barril", "sp_fx_llama", "sp_at_fuego",
                                 "sp_at_viento", "sp_at_rayo"})
            add_named(name, 8, 8);
        add_room(0, 960, 720);
        rt().start(0);
    }
    ~Breakables() override { global = Global{}; }

    void add_named(const char* name, int w, int h) {
        engine::Sprite s;
        s.number = rt().sprites().next_free_number();
        s.name = name;
        s.width = w;
        s.height = h;
        s.frames.emplace_back(w, h, engine::rgba(40, 160, 40));
        rt().sprites().add(s);
    }
    Rompible& make(const std::string& kind, double x, double y) {
        return static_cast<Rompible&>(*rt().create_kind(engine::kinds().find(kind), x, y));
    }
    template <class T>
    std::vector<T*> all() {
        std::vector<T*> out;
        rt().with<T>([&](T& t) { out.push_back(&t); });
        return out;
    }
};

TEST_F(Breakables, EachKindBlocksItsCellAndTakesItsRowAndClass) {
    using C = Rompible::Clase;
    struct Case {
        const char* kind;
        C clase;
        bool barrel;  // a Barril, or else a FlorGorda
    };
    const Case cases[] = {
        {"Barril", C::Barril, true},         {"BarrilNada", C::Barril, true},
        {"BarrilMagia", C::Barril, true},    {"BarrilSorpresa", C::Barril, true},
        {"Sorpresa2", C::Barril, true},      {"Sorpresa3", C::Barril, true},
        {"FlorGorda", C::Arbusto, false},    {"FlorHeart", C::Arbusto, false},
        {"FlorTrampa", C::Arbusto, false},   {"FlorBomba", C::FlorBomba, false},
        {"FlorGholest", C::OtraFlor, false},
    };
    for (const Case& k : cases) {
        Rompible& r = make(k.kind, 96, 144);
        EXPECT_EQ(r.clase(), k.clase) << k.kind;
        EXPECT_EQ(r.fila_disparo(), FilaDisparo::Rompible) << k.kind;
        EXPECT_EQ(engine::kinds().is_a(r.kind(), Barril::static_kind()), k.barrel) << k.kind;
        EXPECT_EQ(engine::kinds().is_a(r.kind(), FlorGorda::static_kind()), !k.barrel) << k.kind;
        EXPECT_TRUE(r.solid) << k.kind;
        const engine::Box b = rt().box_of(r);
        EXPECT_TRUE(engine::box_has_point(b, 96.5, 144.5)) << k.kind;
        EXPECT_TRUE(engine::box_has_point(b, 143.5, 191.5)) << k.kind;
        EXPECT_FALSE(engine::box_has_point(b, 95.5, 150)) << k.kind;
        EXPECT_FALSE(engine::box_has_point(b, 120, 192.5)) << k.kind;
        rt().destroy(r);
        frames(1);
        for (TrozoBarril* t : all<TrozoBarril>()) rt().destroy(*t);
        for (FX_Hoja* h : all<FX_Hoja>()) rt().destroy(*h);
        frames(1);
    }
}

// The debris flies out from the cell's centre in directions spread round the circle.
void expect_spread(const std::vector<double>& directions) {
    ASSERT_GE(directions.size(), 3u);
    std::set<long> distinct;
    for (double d : directions) distinct.insert(std::lround(std::fmod(d, 360.0)));
    EXPECT_EQ(distinct.size(), directions.size());
    EXPECT_GE(*distinct.rbegin() - *distinct.begin(), 180);
}

TEST_F(Breakables, ABrokenBarrelBurstsIntoShardsFromItsCentre) {
    rt().destroy(make("BarrilSorpresa", 192, 240));
    const auto shards = all<TrozoBarril>();
    std::vector<double> dirs;
    for (TrozoBarril* t : shards) {
        EXPECT_EQ(t->x, 216);
        EXPECT_EQ(t->y, 264);
        dirs.push_back(t->direction);
    }
    expect_spread(dirs);
    EXPECT_EQ(rt().count<FX_Hoja>(), 0);
    EXPECT_EQ(rt().count<Rastrojo>(), 0);
}

TEST_F(Breakables, ABushLeavesFallingLeavesOrABurntStubThatStays) {
    struct Case {
        const char* kind;
        double leaves_fx;
    };
    for (const Case k : {Case{"FlorGorda", 1}, Case{"FlorHeart", 1}, Case{"FlorGorda", 0},
                         Case{"FlorTrampa", 0}, Case{"FlorGholest", 0}}) {
        Rompible& bush = make(k.kind, 288, 336);
        bush.leaves_fx = k.leaves_fx;
        rt().destroy(bush);
        const auto leaves = all<FX_Hoja>();
        const auto stubs = all<Rastrojo>();
        if (k.leaves_fx != 0) {
            std::vector<double> dirs;
            for (FX_Hoja* h : leaves) {
                EXPECT_EQ(h->x, 312) << k.kind;
                EXPECT_EQ(h->y, 360) << k.kind;
                dirs.push_back(h->direction);
            }
            expect_spread(dirs);
            EXPECT_TRUE(stubs.empty()) << k.kind;
        } else {
            EXPECT_TRUE(leaves.empty()) << k.kind;
            ASSERT_EQ(stubs.size(), 1u) << k.kind;
            EXPECT_EQ(stubs[0]->x, 288);
            EXPECT_EQ(stubs[0]->y, 336);
            // She walks over it: it is no wall, though it takes the cell for whatever looks.
            EXPECT_FALSE(stubs[0]->solid);
            EXPECT_EQ(rt().collision_point(312, 360, Rastrojo::static_kind()), stubs[0]);
            frames(120);
            EXPECT_EQ(rt().count<Rastrojo>(), 1) << "the stub went";
        }
        for (FX_Hoja* h : leaves) rt().destroy(*h);
        for (Rastrojo* s : stubs) rt().destroy(*s);
        frames(1);
    }
}

// A row of four bushes and, beside the first, things no fire reaches: a bush on the diagonal
// and a barrel in the next cell. The first one's alarm sets the row burning one cell per 15
// frames, each in five flames and leaving a stub; the others are left standing.
TEST_F(Breakables, ABurningBushSetsTheBushesBesideItAlightFifteenFramesLater) {
    std::vector<engine::InstanceId> row;
    for (int i = 0; i < 4; ++i) row.push_back(make("FlorGorda", 192 + 48 * i, 288).id());
    const engine::InstanceId diagonal = make("FlorGorda", 144, 240).id();
    const engine::InstanceId barrel = make("Barril", 144, 288).id();
    auto standing = [&](engine::InstanceId id) { return rt().exists(id); };

    // As a fire shot sets it: a stub, not leaves.
    rt().get<Rompible>(row[0])->leaves_fx = 0;
    rt().get(row[0])->alarm[Rompible::kArde] = 1;
    frames(1);
    EXPECT_FALSE(standing(row[0]));
    EXPECT_EQ(rt().count<FX_Llama>(), 5);
    for (FX_Llama* f : all<FX_Llama>()) EXPECT_LT(std::hypot(f->x - 216, f->y - 312), 20);
    auto* second = rt().get<Rompible>(row[1]);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->leaves_fx, 0);
    EXPECT_EQ(second->alarm[Rompible::kArde], 15);

    frames(14);
    EXPECT_TRUE(standing(row[1]));
    frames(1);
    EXPECT_FALSE(standing(row[1]));
    EXPECT_TRUE(standing(row[2]));
    frames(15);
    EXPECT_FALSE(standing(row[2]));
    frames(15);
    EXPECT_FALSE(standing(row[3]));
    EXPECT_TRUE(standing(diagonal));
    EXPECT_TRUE(standing(barrel));
    std::set<double> stub_x;
    rt().with<Rastrojo>([&](Rastrojo& s) { stub_x.insert(s.x); });
    EXPECT_EQ(stub_x, (std::set<double>{192, 240, 288, 336}));
    EXPECT_EQ(rt().count<FX_Hoja>(), 0);
}

// How many instances of exactly the named kind exist; 0 for a kind the game does not have.
int exactly(engine::Runtime& rt, const char* kind) {
    const engine::KindId k = engine::kinds().find_if_any(kind);
    int n = 0;
    if (k != engine::kUnknownKind)
        rt.with<engine::Instance>([&](engine::Instance& i) { n += i.kind() == k ? 1 : 0; });
    return n;
}
bool exists(const char* kind) { return engine::kinds().find_if_any(kind) != engine::kUnknownKind; }

// What each kind holds, broken at (192, 240) by shot 777. The monsters come from the cell's
// centre with that shot as their last attacker, and, made after the room started, are never
// remembered. Kinds the game may not have (the other slimes, the hole ghost) come only when it
// has them.
TEST_F(Breakables, EachKindLeavesWhatItHolds) {
    struct Case {
        const char* kind;
        const char* leaves;  // the kind of what it leaves, or nullptr for nothing
        bool monster;
    };
    const Case cases[] = {
        {"BarrilNada", nullptr, false},    {"BarrilMagia", "CuraMag1", false},
        {"BarrilSorpresa", "Mocus", true}, {"Sorpresa2", "Mocus2", true},
        {"Sorpresa3", "Mocus3", true},     {"FlorHeart", "Heart", false},
        {"FlorTrampa", "Mocus", true},     {"FlorBomba", nullptr, false},
        {"FlorGholest", "Agujero", false},
    };
    constexpr engine::InstanceId kShot = 777;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Rompible& b = make(c.kind, 192, 240);
        b.att_id_rec = kShot;
        rt().destroy(b);
        int pickups = 0, monsters = 0;
        rt().with<Objeto>([&](Objeto&) { ++pickups; });
        rt().with<Enemigo>([&](Enemigo& m) {
            ++monsters;
            EXPECT_EQ(m.x, 216);
            EXPECT_EQ(m.y, 264);
            EXPECT_EQ(m.lastatk, kShot);
            EXPECT_EQ(m.guardable, 0);
        });
        const int expected = c.leaves && exists(c.leaves) ? 1 : 0;
        EXPECT_EQ(exactly(rt(), c.leaves ? c.leaves : ""), expected);
        const bool ghost = std::string(c.kind) == "FlorGholest" && exists("Gholest");
        EXPECT_EQ(monsters, (c.monster ? expected : 0) + (ghost ? 1 : 0));
        EXPECT_EQ(pickups, c.monster || !c.leaves || std::string(c.leaves) == "Agujero" ? 0 : 1);
        if (c.leaves && std::string(c.leaves) == "Agujero") {
            const auto holes = all<Agujero>();
            ASSERT_EQ(holes.size(), 1u);
            EXPECT_EQ(holes[0]->x, 216);
            EXPECT_EQ(holes[0]->y, 264);
        }
        frames(6);  // the exploding bush's blast goes by itself
        rt().with<engine::Instance>([&](engine::Instance& i) {
            if (auto* m = dynamic_cast<Enemigo*>(&i))
                remove_monster_silently(*m);
            else
                rt().destroy(i);
        });
        frames(1);
    }
}

// The two rolled kinds leave something some of the time, never every time: the plain barrel
// the monsters' reward roll, the big bush its own.
TEST_F(Breakables, APlainBarrelOrBigBushLeavesARewardOnlySomeOfTheTime) {
    for (const char* kind : {"Barril", "FlorGorda"}) {
        SCOPED_TRACE(kind);
        rt().random().seed(20);
        constexpr int kTimes = 400;
        int left = 0;
        for (int i = 0; i < kTimes; ++i) {
            rt().destroy(make(kind, 192, 240));
            int n = 0;
            rt().with<Objeto>([&](Objeto& o) {
                ++n;
                EXPECT_EQ(o.x, 216);
                EXPECT_EQ(o.y, 264);
                rt().destroy(o);
            });
            EXPECT_LE(n, 1);
            left += n;
        }
        const double chance =
            std::string(kind) == "Barril" ? Barril::kProbRecompensa : FlorGorda::kProbRecompensa;
        // Within five standard deviations of the chance.
        const double mean = kTimes * chance / 100;
        const double sd = std::sqrt(kTimes * chance / 100 * (1 - chance / 100));
        EXPECT_NEAR(left, mean, 5 * sd);
        EXPECT_GT(left, 0);
        EXPECT_LT(left, kTimes);
        frames(1);
    }
}

// A wind shot goes on through what it breaks: it passes over the slime the surprise barrel lets
// out even once that slime can be hit, while another shot hurts it.
class ReleasedSlime : public testing_support::AtaqueTest {
  protected:
    ReleasedSlime() {
        struct Picture {
            const char* name;
            int size, origin;
        };
        for (const Picture p : {Picture{"sp_barril", 48, 0}, Picture{"sp_mocus", 32, 16},
                                Picture{"sp_trozo_barril", 8, 4}}) {
            engine::Sprite s;
            s.number = rt().sprites().next_free_number();
            s.name = p.name;
            s.width = s.height = p.size;
            s.xorigin = s.yorigin = p.origin;
            s.frames.emplace_back(p.size, p.size, engine::rgba(60, 150, 255));
            rt().sprites().add(s);
        }
    }
};

TEST_F(ReleasedSlime, TheShotThatBrokeItsBarrelCannotHitIt) {
    rt().create<BarrilSorpresa>(480, 360);
    const engine::InstanceId breaker = disparo(Forma::Viento, 400, 384, 0, 6, 60).id();
    Mocus* slime = nullptr;
    for (int f = 0; f < 30 && !slime; ++f) {
        frames(1);
        slime = rt().find<Mocus>();
    }
    ASSERT_NE(slime, nullptr);
    EXPECT_EQ(slime->lastatk, breaker);
    // As if it had faded in already, with the shot still on it.
    slime->imu = 0;
    slime->ok = 1;
    slime->a = 1;
    int over = 0;
    for (int f = 0; f < 60 && rt().exists(breaker); ++f) {
        if (rt().place_meeting(*slime, slime->x, slime->y, Ataque::static_kind())) ++over;
        frames(1);
        EXPECT_EQ(slime->HP, 2);
    }
    EXPECT_GE(over, 5) << "the shot flew on over it";

    Ataque& other = disparo(Forma::Viento, slime->x - 40, slime->y, 0, 6, 60);
    other.poder = 0.25;
    frames(10);
    EXPECT_LT(slime->HP, 2) << "another shot hurts it";
    EXPECT_NE(slime->lastatk, breaker);
}

}  // namespace
