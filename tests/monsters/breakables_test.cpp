// Barrels and bushes on the headless runtime: the cell each one blocks, what the shots' rules
// read of each kind, the debris they leave, and a bush fire spreading along a row.
#include "monsters/breakables.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/collision.hpp"
#include "engine/runtime_fixture.hpp"
#include "frame/effects.hpp"
#include "state/global.hpp"

namespace {

using namespace game;

class Breakables : public testing_support::RuntimeTest {
  protected:
    Breakables() {
        global = Global{};
        for (const char* name :
             {"sp_roca", "sp_barril", "sp_flor_gorda", "sp_flor_heart", "sp_flor_bomba",
              "sp_flor_gholest", "sp_rastrojo", "sp_mask_xpl_xl", "sp_fx_explosion"})
            add_named(name, 48, 48);
        for (const char* name : {"sp_fx_hoja", "sp_trozo_barril", "sp_fx_llama"})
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

}  // namespace
