#include "rooms/walker.hpp"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <optional>

#include "engine/input/input.hpp"
#include "engine/input/keys.hpp"
#include "families/enemigo.hpp"
#include "player/ataque_enemigo.hpp"
#include "player/chara0.hpp"
#include "rooms/layout_lint.hpp"
#include "rooms/room_catalogue.hpp"
#include "state/global.hpp"
#include "world/doors.hpp"
#include "world/exits.hpp"
#include "world/pads.hpp"
#include "world/roomer.hpp"

namespace game::walk {

namespace {

constexpr int kCell = 48;
// Where she stands in a cell: her feet box (y + 12 .. y + 27) inside its row.
constexpr int kFootX = 24, kFootY = 20;
constexpr int kEnterFrames = 120, kStuckFrames = 8, kStepInFrames = 30;
// A door's whole scene (opening, walk-in, fade, closing, the curtain) and the next room's fade-in.
constexpr int kChangeFrames = 400;

struct Cell {
    int x, y;
    bool operator<(const Cell& o) const { return x != o.x ? x < o.x : y < o.y; }
    bool operator==(const Cell& o) const { return x == o.x && y == o.y; }
};

double spot_x(Cell c) { return c.x * kCell + kFootX; }
double spot_y(Cell c) { return c.y * kCell + kFootY; }

void release_arrows(engine::Runtime& rt) {
    for (int k : {engine::key::left, engine::key::right, engine::key::up, engine::key::down})
        rt.input().key_up(k);
}

// Holds the one arrow key that brings her toward (tx, ty), the horizontal part first; false, with
// nothing held, once she is within a step of it (an arrival point off the 4-pixel grid keeps her
// a few pixels aside all the way).
bool press_toward(engine::Runtime& rt, const Chara0& p, double tx, double ty) {
    release_arrows(rt);
    const bool x_there = std::abs(p.x - tx) < 4, y_there = std::abs(p.y - ty) < 4;
    if (x_there && y_there) return false;
    if (!x_there)
        rt.input().key_down(p.x < tx ? engine::key::right : engine::key::left);
    else
        rt.input().key_down(p.y < ty ? engine::key::down : engine::key::up);
    return true;
}

struct Walk {
    engine::Runtime& rt;
    Report& report;
    std::string label;

    void problem(const std::string& what) { report.problems.push_back(label + ": " + what); }

    Chara0* player() { return static_cast<Chara0*>(rt.first(Chara0::static_kind())); }

    // The walk proves the ways, not the fights: every monster and enemy shot is taken away
    // quietly as it appears, so that none stops or hurts her on her way.
    void frame() {
        rt.frame();
        ++report.frames;
        rt.with<Enemigo>([](Enemigo& m) { remove_monster_silently(m); });
        rt.with<AtaqueEnemigo>([&](AtaqueEnemigo& shot) { rt.destroy(shot); });
    }

    void release_keys() { release_arrows(rt); }

    // She goes on foot: the pads and portals she crosses do not carry her off.
    void keep_pads_still() {
        rt.with<PortalP>([](PortalP& pad) { pad.ok = 0; });
        rt.with<PortalG>([](PortalG& ring) { ring.ok = 0; });
    }

    // Enters `room` as an exit into it would, and waits for the room controller to give control.
    bool enter(int room, double x, double y) {
        global.X = x;
        global.Y = y;
        release_keys();
        rt.goto_room(room);
        for (int f = 0; f < kEnterFrames; ++f) {
            frame();
            keep_pads_still();
            if (rt.room() == room && global.ok == 1 && player()) return true;
        }
        problem("no control in " + std::string(room_name(room)) + " after " +
                std::to_string(kEnterFrames) + " frames");
        return false;
    }

    // Waits for the change the way out started (its room changer comes and goes with the room
    // it leaves, which may be the same room again), and for control in the room it leads to.
    bool arrive(int room) {
        bool changing = false;
        for (int f = 0; f < kChangeFrames; ++f) {
            frame();
            if (rt.exists_kind(Roomer::static_kind())) {
                changing = true;
                continue;
            }
            if (!changing) continue;
            if (rt.room() != room) {
                problem("she arrives in " + std::string(room_name(rt.room())));
                return false;
            }
            if (global.ok == 1 && player()) return true;
        }
        problem("no change to " + std::string(room_name(room)) + " after " +
                std::to_string(kChangeFrames) + " frames");
        return false;
    }

    bool free(Chara0& p, Cell c) {
        if (c.x < 0 || c.y < 0 || spot_x(c) >= rt.room_info().width ||
            spot_y(c) >= rt.room_info().height)
            return false;
        return rt.place_free(p, spot_x(c), spot_y(c));
    }

    // The cells of a way out's zone.
    std::vector<Cell> zone(const engine::Instance& exit) {
        const engine::Box b = rt.box_of(exit);
        std::vector<Cell> out;
        for (int cy = int(std::floor(b.y1 / kCell)); cy * kCell < b.y2; ++cy)
            for (int cx = int(std::floor(b.x1 / kCell)); cx * kCell < b.x2; ++cx)
                out.push_back({cx, cy});
        return out;
    }

    // The shortest path of free cells from `from` to a free cell beside the zone, or nothing.
    // It keeps off the cells of `others`: another way out on the way would take her there.
    std::optional<std::vector<Cell>> path(Chara0& p, Cell from, const std::vector<Cell>& goal,
                                          const std::vector<Cell>& others) {
        auto beside = [&](Cell c) {
            for (Cell z : goal)
                if (std::abs(z.x - c.x) + std::abs(z.y - c.y) <= 1) return true;
            return false;
        };
        std::map<Cell, Cell> came;
        std::deque<Cell> todo{from};
        came.emplace(from, from);
        while (!todo.empty()) {
            const Cell c = todo.front();
            todo.pop_front();
            if (beside(c)) {
                std::vector<Cell> out{c};
                for (Cell k = c; !(k == from); k = came.at(k)) out.insert(out.begin(), came.at(k));
                return out;
            }
            for (Cell n :
                 {Cell{c.x + 1, c.y}, Cell{c.x - 1, c.y}, Cell{c.x, c.y + 1}, Cell{c.x, c.y - 1}})
                if (!came.count(n) && free(p, n) &&
                    std::find(others.begin(), others.end(), n) == others.end()) {
                    came.emplace(n, c);
                    todo.push_back(n);
                }
        }
        return std::nullopt;
    }

    // Walks to (tx, ty) with the arrow keys, the horizontal part first.
    bool walk_to(double tx, double ty) {
        int still = 0;
        // Sliding round a corner may carry her sideways; a walk that never arrives ends too.
        Chara0* start = player();
        if (!start) return false;
        const int budget = int((std::abs(start->x - tx) + std::abs(start->y - ty)) / 4) + 60;
        for (int f = 0; f < budget && still < kStuckFrames; ++f) {
            Chara0* p = player();
            if (!p) return false;
            const double px = p->x, py = p->y;
            if (!press_toward(rt, *p, tx, ty)) return true;
            frame();
            still = (p->x == px && p->y == py) ? still + 1 : 0;
        }
        release_keys();
        return false;
    }

    // Steps from beside the zone into it, until the way out takes control from her.
    bool step_in(const engine::Instance& exit) {
        const engine::Box b = rt.box_of(exit);
        for (int f = 0; f < kStepInFrames; ++f) {
            Chara0* p = player();
            if (!p) return false;
            if (global.ok != 1) {
                release_keys();
                return true;
            }
            const double cx = (b.x1 + b.x2) / 2, cy = (b.y1 + b.y2) / 2;
            release_keys();
            const double fy = p->y + 20;  // the middle of her feet box
            if (std::abs(p->x - cx) > std::abs(fy - cy))
                rt.input().key_down(p->x < cx ? engine::key::right : engine::key::left);
            else
                rt.input().key_down(fy < cy ? engine::key::down : engine::key::up);
            frame();
        }
        release_keys();
        return false;
    }
};

struct Target {
    int room = -1;
    double x = -1, y = -1;
};

// What the way out hands over: its room and arrival point.
std::optional<Target> target_of(const engine::Instance& exit) {
    if (exit.is<CustomR>()) {
        const auto& e = static_cast<const CustomR&>(exit);
        return Target{e.rom, e.xx, e.yy};
    }
    if (exit.is<PuertaC>()) return Target{static_cast<const PuertaC&>(exit).rom, -1, -1};
    return std::nullopt;
}

std::vector<engine::Instance*> ways_out(engine::Runtime& rt) {
    std::vector<engine::Instance*> out;
    for (engine::Instance* i : rt.all_of(engine::kNoKind))
        if (levels::is_way_out(i->kind_name()) && target_of(*i)) out.push_back(i);
    return out;
}

std::string point(double x, double y) {
    return "(" + std::to_string(int(x)) + ", " + std::to_string(int(y)) + ")";
}

}  // namespace

void solve_everything() {
    for (auto* t : {&global.puzzle, &global.cerradura, &global.puzzleRoca, &global.portal})
        for (double& v : t->cells()) v = 1;
}

void walk_room(engine::Runtime& rt, const levels::LevelData& data, int room, Report& report,
               int ways_in) {
    std::vector<levels::Arrival> ins{{-1, -1, "the placed position"}};
    for (const levels::Arrival& a : levels::arrivals_into(data, room)) ins.push_back(a);
    if (ways_in >= 0 && int(ins.size()) > ways_in) ins.resize(std::size_t(ways_in));
    const std::string name(room_name(room));
    for (const levels::Arrival& in : ins) {
        Walk w{rt, report, name + " from " + in.from};
        solve_everything();
        if (!w.enter(room, in.x, in.y)) continue;
        const int exits = int(ways_out(rt).size());
        for (int k = 0; k < exits; ++k) {
            ++report.walks;
            solve_everything();
            if (k > 0 && !w.enter(room, in.x, in.y)) break;
            std::vector<engine::Instance*> outs = ways_out(rt);
            if (k >= int(outs.size())) break;
            engine::Instance& exit = *outs[std::size_t(k)];
            const Target t = *target_of(exit);
            Walk step{rt, report,
                      w.label + ", way out " + std::to_string(k) + " to " +
                          std::string(room_name(t.room)) + " at " + point(exit.x, exit.y)};
            Chara0* p = step.player();
            const Cell from{int(p->x) / kCell, int(p->y) / kCell};
            if (!step.walk_to(p->x, spot_y(from)) && !step.walk_to(spot_x(from), p->y)) {
                step.problem("she cannot move off her arrival point " + point(p->x, p->y));
                continue;
            }
            std::vector<Cell> others;
            for (engine::Instance* o : outs)
                if (o != &exit)
                    for (Cell c : step.zone(*o)) others.push_back(c);
            const auto route = step.path(*p, from, step.zone(exit), others);
            if (!route) {
                step.problem("no path on foot");
                continue;
            }
            bool walked = true;
            for (Cell c : *route)
                if (!step.walk_to(spot_x(c), spot_y(c))) {
                    step.problem("stuck on the way at " +
                                 point(step.player()->x, step.player()->y));
                    walked = false;
                    break;
                }
            if (!walked) continue;
            if (t.room < 0 || !rt.room_def(t.room)) {
                step.problem("the exit leads to no room (" + std::to_string(t.room) + ")");
                continue;
            }
            if (!step.step_in(exit)) {
                step.problem("she does not get into the exit");
                continue;
            }
            if (!step.arrive(t.room)) continue;
            Chara0* there = step.player();
            if (t.x != -1 && t.y != -1 && (there->x != t.x || there->y != t.y))
                step.problem("she stands at " + point(there->x, there->y) + " in " +
                             std::string(room_name(t.room)) + ", not at " + point(t.x, t.y));
        }
    }
}

bool Steer::plan(engine::Runtime& rt, double x, double y) {
    Report scratch;
    Walk w{rt, scratch, ""};
    Chara0* p = w.player();
    if (!p) return false;
    // The cell whose standing spot is nearest her.
    const Cell from = {int(std::lround((p->x - kFootX) / kCell)),
                       int(std::lround((p->y - kFootY) / kCell))};
    const Cell to = {int(std::floor(x / kCell)), int(std::floor(y / kCell))};
    std::vector<Cell> others;
    for (engine::Instance* o : ways_out(rt)) {
        const auto zone = w.zone(*o);
        if (std::find(zone.begin(), zone.end(), to) == zone.end())
            others.insert(others.end(), zone.begin(), zone.end());
    }
    spots_.clear();
    if (from != to) {
        const auto route = w.path(*p, from, {to}, others);
        if (!route) return false;
        for (Cell c : *route) spots_.push_back({spot_x(c), spot_y(c)});
    }
    spots_.push_back({x, y});
    next_ = 0;
    room_ = rt.room();
    still_ = 0;
    last_x_ = p->x;
    last_y_ = p->y;
    return true;
}

bool Steer::step(engine::Runtime& rt) {
    auto* p = static_cast<Chara0*>(rt.first(Chara0::static_kind()));
    // Standing still counts only while she has control: until then the walk waits.
    still_ = p && global.ok == 1 && p->x == last_x_ && p->y == last_y_ ? still_ + 1 : 0;
    if (!p || rt.room() != room_ || still_ > kStuckFrames) {
        release_arrows(rt);
        return false;
    }
    last_x_ = p->x;
    last_y_ = p->y;
    while (next_ < spots_.size() &&
           !press_toward(rt, *p, spots_[next_].first, spots_[next_].second))
        ++next_;
    return next_ < spots_.size();
}

}  // namespace game::walk
