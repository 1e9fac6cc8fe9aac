// CTRL's puzzle-hint test: inside a dungeon, is any puzzle of this room still unsolved? The
// puzzle kinds are looked up by name, so each plugs in when the puzzles are built.
#include <cmath>
#include <map>
#include <string>

#include "engine/core/runtime.hpp"
#include "frame/ctrl.hpp"
#include "state/global.hpp"

namespace game {

namespace {

std::map<std::string, PuzzleTest, std::less<>>& hint_tests() {
    static std::map<std::string, PuzzleTest, std::less<>> tests;
    return tests;
}

int frame_of(const engine::Instance& i) { return int(std::floor(i.image_index)); }

// Does some instance of the kind pass the test? Kinds with no test of their own use `fallback`.
bool any_unsolved(std::string_view name, const PuzzleTest& fallback) {
    const engine::KindId k = engine::kinds().find_if_any(name);
    if (k == engine::kUnknownKind) return false;
    auto it = hint_tests().find(name);
    const PuzzleTest& test = it != hint_tests().end() ? it->second : fallback;
    if (!test) return false;
    bool found = false;
    engine::rt().each(k, [&](engine::Instance& i) { found = found || test(i); });
    return found;
}

bool exists(std::string_view name) { return any_unsolved(name, [](const engine::Instance&) { return true; }); }

// The storehouse switches of place -3 (puzle_lv1): unlit while they show frame 0.
bool storehouse_switch_unlit() {
    if (global.lugar != -3) return false;
    const PuzzleTest unlit = [](const engine::Instance& i) { return frame_of(i) == 0; };
    for (const char* name : {"Int_Llama1", "Int_Alm3", "Int_Alm4"})
        if (any_unsolved(name, unlit)) return true;
    return false;
}

bool balloon_ready() {
    if (!exists("Mecha") && !exists("LlamaGlobo")) return false;
    for (const char* name : {"Globo", "Globo2", "Globo3", "Globo4", "Globo5", "GloboP", "GloboBug"})
        if (any_unsolved(name, {})) return true;
    return false;
}

}  // namespace

void set_puzzle_hint_test(std::string_view kind_name, PuzzleTest unsolved) {
    hint_tests()[std::string(kind_name)] = std::move(unsolved);
}

bool CTRL::puzzle_hint() const {
    if (mostrar_llaves == -1 || global.modopain != 0) return false;
    // The rock-puzzle placeholders stand in a room only while their puzzle is open.
    if (exists("PuzleRoca") || exists("PuzRocas")) return true;
    if (storehouse_switch_unlit()) return true;
    if (any_unsolved("CandelaEstatua", {})) return true;
    const PuzzleTest off = [](const engine::Instance& i) { return frame_of(i) != 1; };
    if (any_unsolved("InterruptorViento", off)) return true;
    return balloon_ready();
}

}  // namespace game
