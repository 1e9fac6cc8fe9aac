// CTRL's puzzle-hint test: inside a dungeon, is any puzzle of this room still unsolved? The icon
// counts the kinds of the table below; a piece built on the family base Puzle answers through its
// hook, and a piece of a kind not built on it yet is judged by the table's test for its kind.
#include <cmath>

#include "engine/core/runtime.hpp"
#include "families/puzle.hpp"
#include "frame/ctrl.hpp"
#include "state/global.hpp"

namespace game {

namespace {

using engine::Instance;

int frame_of(const Instance& i) { return int(std::floor(i.image_index)); }

bool standing(const Instance&) { return true; }  // the placeholders stand only while open
bool no_answer(const Instance&) { return false; }
bool unlit(const Instance& i) { return frame_of(i) == 0; }
bool not_on(const Instance& i) { return frame_of(i) != 1; }

bool exists(const char* name) {
    return engine::rt().exists_kind(engine::kinds().find_if_any(name));
}

bool anywhere() { return true; }
bool in_storehouse() { return global.lugar == -3; }  // puzle_lv1
bool balloon_flame_near() { return exists("Mecha") || exists("LlamaGlobo"); }

struct Counted {
    const char* kind;
    bool (*counts)();                   // the room is one where the kind counts
    bool (*unsolved)(const Instance&);  // the test of a piece not built on Puzle
};
// clang-format off
constexpr Counted kCounted[] = {
    {"PuzleRoca",         anywhere,           standing},
    {"PuzRocas",          anywhere,           standing},
    {"Int_Llama1",        in_storehouse,      unlit},
    {"Int_Alm3",          in_storehouse,      unlit},
    {"Int_Alm4",          in_storehouse,      unlit},
    {"CandelaEstatua",    anywhere,           no_answer},
    {"InterruptorViento", anywhere,           not_on},
    {"Globo",             balloon_flame_near, no_answer},
    {"Globo2",            balloon_flame_near, no_answer},
    {"Globo3",            balloon_flame_near, no_answer},
    {"Globo4",            balloon_flame_near, no_answer},
    {"Globo5",            balloon_flame_near, no_answer},
    {"GloboP",            balloon_flame_near, no_answer},
    {"GloboBug",          balloon_flame_near, no_answer},
};
// clang-format on

bool any_unsolved(const Counted& c) {
    const engine::KindId k = engine::kinds().find_if_any(c.kind);
    if (k == engine::kUnknownKind || !c.counts()) return false;
    bool found = false;
    engine::rt().each(k, [&](Instance& i) {
        if (found) return;
        const auto* piece = dynamic_cast<const Puzle*>(&i);
        found = piece ? piece->unsolved() : c.unsolved(i);
    });
    return found;
}

}  // namespace

bool CTRL::puzzle_hint() const {
    if (mostrar_llaves == -1 || global.modopain != 0) return false;
    for (const Counted& c : kCounted)
        if (any_unsolved(c)) return true;
    return false;
}

}  // namespace game
