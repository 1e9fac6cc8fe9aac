// The reveal cut-ins, started as their pieces start them: the view's flight out 30 frames after
// the start, the act 60 frames after the spot comes into view, the flight home 60 frames later
// and control back 30 frames after she is in view; each member's act; the placed controllers'
// conditions. The view glides at once (no camera in the room).
#include "puzzles/cutins.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "families/jugador.hpp"
#include "frame/effects.hpp"
#include "puzzles/controllers.hpp"
#include "state/sounds.hpp"
#include "world/barriers.hpp"
#include "world/placed_fixture.hpp"

namespace {

using game::Bloqueo;
using game::global;

// Stands in for the pieces that start the scenes (fire switches, balloons, statues, watchers):
// struck, it records its flag and makes its scene where it stands.
class ArranqueDePrueba : public engine::Instance {
    ENGINE_KIND(ArranqueDePrueba, engine::Instance)
  public:
    std::string escena;
    int flag = -1;
    void on_user(int) override {
        if (flag >= 0) global.puzzle[flag] = 1;
        rt().create_kind(engine::kinds().find(escena), x, y);
    }
};

// A statue that lights on its user event 0, where the game has no statue of that name.
class EstatuaDePrueba : public engine::Instance {
  public:
    void on_user(int n) override {
        if (n == 0) image_index = 1;
    }
};

engine::KindId statue_kind(const std::string& name) {
    engine::KindId k = engine::kinds().find_if_any(name);
    if (k == engine::kUnknownKind)
        k = engine::register_kind<EstatuaDePrueba>(name, engine::kNoKind, -1);
    return k;
}

constexpr double kSpotX = 700, kSpotY = 380;  // far enough from her to need the flight

class CutIns : public testing_support::PlacedTest {
  protected:
    CutIns() {
        player_ = &rt().create<game::Jugador>(120, 120);
        global.ok = 1;
    }

    // The frames from the start until control is back, at most `limit`.
    int frames_until_control(int limit = 1000) {
        for (int f = 1; f <= limit; ++f) {
            frames(1);
            if (global.ok == 1) return f;
        }
        return -1;
    }
    int booms_at(double x, double y) {
        int n = 0;
        rt().with<game::FX_Boom>([&](game::FX_Boom& b) { n += b.x == x && b.y == y; });
        return n;
    }

    game::Jugador* player_ = nullptr;
};

// The act lands 30 + 1 + 60 frames after the start (the view sets off at 30 and sees the spot a
// frame later), the flight home 60 later, and control 1 + 30 after that.
constexpr int kActAt = 30 + 1 + 60;
constexpr int kHomeAt = kActAt + 60;
constexpr int kControlAt = kHomeAt + 1 + 30;

// What stood at the spot when the scene started; it may be gone by the act.
struct Spot {
    engine::InstanceId id;
    double x, y;
};

TEST_F(CutIns, EachMemberActsInTurnAndGivesControlBack) {
    struct Member {
        const char* kind;
        const char* placed;  // what stands at the spot: "Bloqueo", "viewer" or a statue
        std::function<void(const Spot&)> act;
    };
    auto chest = [this](const char* name) {
        return [this, name](const Spot& m) {
            EXPECT_EQ(booms_at(m.x, m.y), 1);
            const engine::KindId k = engine::kinds().find_if_any(name);
            if (k == engine::kUnknownKind) return;  // logged, nothing made
            const engine::Instance* c = rt().first(k);
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->x, m.x - 24);
            EXPECT_EQ(c->y, m.y - 24);
        };
    };
    auto statue = [this](const Spot& s) {
        EXPECT_EQ(booms_at(s.x + 24, s.y + 24), 1);
        if (auto* fixture = dynamic_cast<EstatuaDePrueba*>(rt().get(s.id))) {
            EXPECT_EQ(fixture->image_index, 1);
        }
    };
    auto bursts = [this](const Spot& b) {
        EXPECT_EQ(rt().count<Bloqueo>(), 0);
        EXPECT_EQ(booms_at(b.x + 24, b.y + 24), 1);
        EXPECT_EQ(booms_at(b.x + 72, b.y + 24), 1);
    };
    const std::vector<Member> members = {
        {"EscenaP", "Bloqueo",
         [this](const Spot&) {
             rt().with<Bloqueo>([](Bloqueo& b) { EXPECT_EQ(b.alarm[Bloqueo::kFade], 1); });
         }},
        {"EscenaR", "viewer",
         [this](const Spot& m) {
             const game::Roca* r = rt().find<game::Roca>();
             ASSERT_NE(r, nullptr);
             EXPECT_EQ(r->x, m.x - 24);
             EXPECT_EQ(r->y, m.y - 24);
             EXPECT_EQ(r->image_alpha, 0);
             EXPECT_EQ(r->alarm[game::Roca::kAppear], 1);
         }},
        {"E_Llama1", "Estatua1", statue},
        {"E_Llama3", "Estatua3", statue},
        {"E_Cofre1", "viewer", chest("Cofre9")},
        {"E_Cofre3", "viewer", chest("Cofre13")},
        {"EGlobo1", "Bloqueo", bursts},
    };
    for (const Member& m : members) {
        SCOPED_TRACE(m.kind);
        rt().view().hspeed = rt().view().vspeed = -1;
        const std::string placed = m.placed;
        engine::Instance* spot = nullptr;
        if (placed == "Bloqueo") {
            spot = &rt().create<Bloqueo>(kSpotX, kSpotY);
            rt().create<Bloqueo>(kSpotX + 48, kSpotY);  // a pair: seen between its halves
        } else if (placed == "viewer") {
            spot = &make("viewer", kSpotX, kSpotY);
        } else {
            spot = rt().create_kind(statue_kind(placed), kSpotX, kSpotY);
        }
        const Spot at{spot->id(), spot->x, spot->y};
        auto& starter = rt().create<ArranqueDePrueba>(400, 200);
        starter.escena = m.kind;
        rt().perform_user(starter, 0);
        const engine::Instance* scene = rt().first(engine::kinds().find(m.kind));
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(global.ok, 0);
        EXPECT_EQ(player_->sub, 1);

        frames(29);
        EXPECT_NE(rt().view().follow, at.id);
        EXPECT_EQ(rt().count<game::objTargetView>(), 0);
        frames(1);
        const engine::Instance* focus = rt().get(rt().view().follow);
        ASSERT_NE(focus, nullptr);
        if (m.kind == std::string("EscenaP")) {
            EXPECT_EQ(focus->x, kSpotX + 48);  // the focus point between the pair
            EXPECT_EQ(focus->y, kSpotY + 24);
        } else {
            EXPECT_EQ(focus->id(), at.id);
        }
        frames(kActAt - 30 - 1);
        EXPECT_EQ(booms_at(kSpotX + 24, kSpotY + 24) + booms_at(kSpotX, kSpotY), 0);
        rt().audio().clear_log();
        frames(1);
        m.act(at);
        frames(kHomeAt - kActAt);
        EXPECT_EQ(plays(game::S_Barrera), 1);
        EXPECT_EQ(rt().view().follow, player_->id());
        EXPECT_EQ(frames_until_control(), kControlAt - kHomeAt);
        EXPECT_EQ(rt().count(engine::kinds().find(m.kind)), 0);

        for (engine::KindId k :
             {Bloqueo::static_kind(), game::Roca::static_kind(), game::FX_Boom::static_kind(),
              ArranqueDePrueba::static_kind(), game::objTargetView::static_kind()})
            rt().destroy_kind(k);
        if (rt().exists(at.id)) rt().destroy(at.id);
        frames(1);
    }
}

// The first fire switch has frozen the world itself: the view is on the barriers at once and the
// act comes 60 + 60 frames later.
TEST_F(CutIns, TheFirstFireSwitchsSceneLooksAtOnceAndBurstsEveryBarrierWithOnePuff) {
    rt().create<Bloqueo>(kSpotX, kSpotY);
    rt().create<Bloqueo>(kSpotX, kSpotY + 48);
    const engine::InstanceId first = rt().find<Bloqueo>()->id();
    global.ok = 0;  // the switch took control and froze the world
    rt().create<game::E_puzzle1>(400, 200);
    frames(1);
    EXPECT_EQ(rt().view().follow, first);
    frames(119);
    EXPECT_EQ(rt().count<Bloqueo>(), 0);
    EXPECT_EQ(rt().count<game::FX_Boom>(), 1);
    EXPECT_EQ(booms_at(kSpotX + 24, kSpotY + 24), 1);
    EXPECT_EQ(frames_until_control(), 60 + 1 + 30);
}

// Placed controllers: one of the two fire switches does nothing; both record the flag and start
// the scene; with the flag already set they are gone at creation.
TEST_F(CutIns, TheStatueAndCaveControllersWaitForBothSwitches) {
    struct Case {
        const char* kind;
        int first, second, sets;
    };
    for (const Case& k : {Case{"CTRL_Puzle4", 9, 10, 11}, Case{"CTRL_AbrirCuevaL", 18, 19, 17}}) {
        SCOPED_TRACE(k.kind);
        global.ok = 1;
        engine::Instance& c = place(k.kind);
        global.puzzle[k.first] = 1;
        rt().perform_user(c, 0);
        EXPECT_EQ(global.puzzle[k.sets], 0);
        EXPECT_EQ(global.ok, 1);
        global.puzzle[k.second] = 1;
        rt().perform_user(c, 0);
        EXPECT_EQ(global.puzzle[k.sets], 1);
        EXPECT_EQ(global.ok, 0);
        rt().destroy(c);
        game::activar(*player_);

        rt().create<Bloqueo>(kSpotX, kSpotY);
        const bool cave = k.sets == 17;
        EXPECT_FALSE(rt().exists(place(k.kind).id()));
        EXPECT_EQ(rt().count<Bloqueo>(), cave ? 0 : 1);
        rt().destroy_kind(Bloqueo::static_kind());
        frames(1);
    }
}

TEST_F(CutIns, TheStatueControllerLightsStatueFourAndTheCaveOneBurstsItsBarriers) {
    engine::Instance& statue = *rt().create_kind(statue_kind("Estatua4"), kSpotX, kSpotY);
    engine::Instance& c = place("CTRL_Puzle4");
    global.puzzle[9] = global.puzzle[10] = 1;
    rt().perform_user(c, 0);
    frames(kActAt);
    EXPECT_EQ(booms_at(kSpotX + 24, kSpotY + 24), 1);
    if (dynamic_cast<EstatuaDePrueba*>(&statue)) {
        EXPECT_EQ(statue.image_index, 1);
    }
    EXPECT_EQ(frames_until_control(), kControlAt - kActAt);

    rt().view().hspeed = rt().view().vspeed = -1;
    rt().create<Bloqueo>(kSpotX, kSpotY);
    rt().create<Bloqueo>(kSpotX + 48, kSpotY);
    engine::Instance& cave = place("CTRL_AbrirCuevaL");
    global.puzzle[18] = global.puzzle[19] = 1;
    rt().perform_user(cave, 0);
    frames(kActAt - 1);
    EXPECT_EQ(rt().count<Bloqueo>(), 2);
    frames(1);
    EXPECT_EQ(rt().count<Bloqueo>(), 0);
    EXPECT_EQ(frames_until_control(), kControlAt - kActAt);
}

// The hole room: nothing while a hole is open or she has no control; then, within five frames,
// flag 12 and the scene. After the solve the chest is there at once and the scene is gone.
TEST_F(CutIns, TheHoleRoomsChestComesOnceNoHoleIsLeft) {
    engine::Instance& marker = make("viewer", kSpotX, kSpotY);
    auto& hole = rt().create<game::Agujero>(300, 300);
    const engine::InstanceId scene = place("E_Cofre2").id();
    frames(20);
    EXPECT_EQ(global.puzzle[12], 0);
    rt().destroy(hole);
    global.ok = 0;
    frames(20);
    EXPECT_EQ(global.puzzle[12], 0);
    global.ok = 1;
    frames(5);
    EXPECT_EQ(global.puzzle[12], 1);
    EXPECT_EQ(global.ok, 0);
    EXPECT_TRUE(rt().exists(scene));
    const int control = frames_until_control();
    EXPECT_GE(control, kControlAt - 5);
    EXPECT_LE(control, kControlAt);
    EXPECT_FALSE(rt().exists(scene));

    const engine::KindId chest = engine::kinds().find_if_any("Cofre12");
    if (chest != engine::kUnknownKind) rt().destroy_kind(chest);
    EXPECT_FALSE(rt().exists(place("E_Cofre2").id()));
    if (chest != engine::kUnknownKind) {
        const engine::Instance* c = rt().first(chest);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->x, marker.x - 24);
        EXPECT_EQ(c->y, marker.y - 24);
    }
}

}  // namespace
