// The table of level-data words. Where a word does not tell the kind, the choice is written here:
// - `switch`: the multi-switch (InterruptorMultiple) when it wakes the labyrinth controller (321)
//   or the multi-switch reveal (48), the plain puzzle switch otherwise.
// - `ctrl`: the one instance of the fairy forest that only names what it wakes is a persistent
//   switch; what it wakes, object 576, is the fuse Mecha.
// - `reveal`: EliminarBloqueo, or EliminarBloqueoMultiple when it carries a flag.
// - `candle`: CandelaPuzzleL for the flame caves' flags 45, 47 and 49, CandelaEstatua otherwise.
// - `story-gate`, `scenery`: a plain picture (Decorado) that the set-up may remove.
// - `monster`: the monster base; the room layout names the monster it is.
// - `checkpoint-mark` (Otedo6) and the room-wide steps (`map`, `set-flag`, `reclose-chest`,
//   `clear-cat-flags`, `flag-rule`, `bed-after-story`): the level marker MarcaNivel, not an
//   exit, so Otedo6's mark never sends the player to the exit zones' default room.
// - `text` (RFINAL's house label) and `sign-text`: signs whose text is their own.
// - `arena N`: the ambush arena whose fight is flag N (the row of kArenas with that pid).
#include "rooms/level_words.hpp"

#include <algorithm>
#include <cmath>

#include "characters/still_figures.hpp"
#include "engine/core/runtime.hpp"
#include "families/enemigo.hpp"
#include "items/buried.hpp"
#include "items/chests.hpp"
#include "items/museum.hpp"
#include "items/tailor.hpp"
#include "items/treasure_statue.hpp"
#include "puzzles/arenas.hpp"
#include "puzzles/balloons.hpp"
#include "puzzles/candles.hpp"
#include "puzzles/controllers.hpp"
#include "puzzles/cracks.hpp"
#include "puzzles/rock_puzzle.hpp"
#include "puzzles/switches.hpp"
#include "puzzles/turrets.hpp"
#include "puzzles/watchers.hpp"
#include "rooms/level_data.hpp"
#include "rooms/level_marker.hpp"
#include "rooms/setup_routines.hpp"
#include "state/dungeon_map.hpp"
#include "state/global.hpp"
#include "story/cama.hpp"
#include "world/barriers.hpp"
#include "world/doors.hpp"
#include "world/exits.hpp"
#include "world/floor_change.hpp"
#include "world/pads.hpp"
#include "world/signs.hpp"

namespace game::levels {

namespace {

// An unchecked cast: the instance must really be a T or derived from it. The kind placed for an
// entry, whether from kind_of or from a map, therefore has to fit the word whose set-up will run
// on it.
template <class T>
T& as(engine::Instance& i) {
    return static_cast<T&>(i);
}

// No bounds check. The set-ups rely on the entry holding as many numbers as its word's pattern in
// kWords asks for.
int n(const Entry& e, std::size_t k) { return e.numbers[k]; }

// Labels tell which optional parts an entry carries, since the numbers alone do not say which part
// they belong to.
bool has_label(const Entry& e, std::string_view label) {
    return std::find(e.labels.begin(), e.labels.end(), label) != e.labels.end();
}

// Without a pair of numbers the position stays at -1, -1. The loop does not stop at the first
// alternative that holds, so when several hold the last one in the entry decides the room and the
// position.
void exit_setup(engine::Instance& i, const Entry& e) {
    auto& exit = as<CustomR>(i);
    int room = e.rooms[0];
    double x = e.numbers.size() == 2 ? n(e, 0) : -1;
    double y = e.numbers.size() == 2 ? n(e, 1) : -1;
    for (const Instead& alt : e.instead)
        if (all_hold(alt.when)) {
            room = alt.room;
            x = alt.x;
            y = alt.y;
        }
    set_custom(exit, room, x, y);
    if (e.checkpoint) set_checkpoint(exit);
}

void crack_setup(engine::Instance& i, const Entry& e) {
    auto& crack = as<Grieta>(i);
    // The mark first: an open crack passes it on to the exit it leaves.
    if (e.checkpoint) set_checkpoint(crack);
    // The padlock number always comes first, so a crack with a position has three numbers and one
    // without has a single number.
    const bool placed = e.numbers.size() == 3;
    check_grieta(crack, n(e, 0), e.rooms[0], placed ? n(e, 1) : -1, placed ? n(e, 2) : -1);
}

// The language is looked up once, when the sign is set up; any value of lang other than 0 takes
// the second text.
void own_text(engine::Instance& i, const Entry& e) {
    as<Cartel>(i).str = global.lang == 0 ? e.text : e.text_en;
}

// The numbers stand in the order target, flag, view, and `k` moves on only past the parts that are
// present: with both labels the view is number 2, with `view` alone it is number 1. The cast to
// EliminarBloqueoMultiple holds only because reveal_kind chooses that kind on the same label.
void reveal_setup(engine::Instance& i, const Entry& e) {
    auto& r = as<EliminarBloqueo>(i);
    r.target = n(e, 0);
    std::size_t k = 1;
    if (has_label(e, "flag")) as<EliminarBloqueoMultiple>(i).pid = n(e, k++);
    if (has_label(e, "view")) r.targetView = n(e, k++);
}

// The integer division already drops the remainder, so floor changes nothing: 270 gives frame 3,
// and 100 gives frame 1.
void turret_facing(engine::Instance& i, int degrees) { i.image_index = std::floor(degrees / 90); }

void suit_offer(engine::Instance& i, const Entry& e) { check_traje_venta(i, n(e, 0)); }

// The comparison is strict about the step itself: with 20 in the entry, a hacer of 20 leaves the
// marker in place and 21 swaps it for the bed. The marker is destroyed here, which is why
// run_creation_step asks whether the instance is alive after the set-up.
void bed_after_story(engine::Instance& i, const Entry& e) {
    if (global.hacer <= n(e, 0)) return;
    engine::rt().create<Cama>(i.x, i.y);
    engine::rt().destroy(i);
}

// Reads the second number unchecked, so the entry must already have its two numbers when its kind
// is asked for.
std::string_view switch_kind(const Entry& e) {
    const int woken = e.numbers[1];
    return woken == 321 || woken == 48 ? "InterruptorMultiple" : "InterruptorPuzzle";
}

// Has to test the same label as reveal_setup, which casts to the kind chosen here.
std::string_view reveal_kind(const Entry& e) {
    return has_label(e, "flag") ? "EliminarBloqueoMultiple" : "EliminarBloqueo";
}

// The flame caves' three candles are the ones that speak of each other; the other candles of
// the level data stand by statues.
std::string_view candle_kind(const Entry& e) {
    const int flag = e.numbers[0];
    return flag == 45 || flag == 47 || flag == 49 ? "CandelaPuzzleL" : "CandelaEstatua";
}

// The kind is the name held in the matching row of kArenas. A flag that no row has falls back to
// EscenaEneBiblio without a message; check_indices is where such an entry is reported.
std::string_view arena_kind(const Entry& e) {
    for (const FilaArena& f : kArenas)
        if (f.pid == e.numbers[0]) return f.member;
    return "EscenaEneBiblio";
}

using I = Index;

// clang-format off
constexpr WordRule kWords[] = {
    {"exit", "CustomR", "R [ N N ]", {}, true, nullptr, exit_setup},
    {"crack", "Grieta", "N R [ N N ]", {I::Padlock}, true, nullptr, crack_setup},
    {"chest", "Cofre", "N", {I::Chest}, false, nullptr,
     [](engine::Instance& i, const Entry& e) { check_cofre(as<Cofre>(i), n(e, 0)); }},
    {"sign", "Cartel", "N N", {}, false, nullptr,
     [](engine::Instance& i, const Entry& e) { set_cartel(as<Cartel>(i), n(e, 0), n(e, 1)); }},
    {"sign-text", "Cartel", "", {}, false, nullptr, own_text},
    {"text", "Cartel", "", {}, false, nullptr, own_text},
    {"buried", "OOculto", "N", {I::Buried}, false, nullptr,
     [](engine::Instance& i, const Entry& e) { check_oculto(as<OOculto>(i), n(e, 0)); }},
    {"switch", "InterruptorPuzzle", "N N", {I::Flag, I::Object}, false, switch_kind,
     [](engine::Instance& i, const Entry& e) {
         // The flag comes first and the woken object second; switch_kind judged the kind by that
         // same second number.
         check_interruptor(as<Interruptor>(i), n(e, 0), n(e, 1));
     }},
    {"ctrl", "InterruptorPersistente", "N", {I::Object}, false, nullptr,
     [](engine::Instance& i, const Entry& e) { as<Interruptor>(i).ctrl = n(e, 0); }},
    {"rock-hole", "PuzleRoca", "N N N", {I::Rock}, false, nullptr,
     [](engine::Instance& i, const Entry& e) {
         // Only the first number is held to a table, the rock puzzles; check_indices lets any
         // value through for the other two.
         check_proca(as<PuzleRoca>(i), n(e, 0), n(e, 1), n(e, 2));
     }},
    {"blocker", "Bloqueo", "N", {I::Flag}, false, nullptr,
     [](engine::Instance& i, const Entry& e) { check_bloqueo(as<Bloqueo>(i), n(e, 0)); }},
    {"balloon", "GloboP", "N", {I::Flag}, false, nullptr,
     [](engine::Instance& i, const Entry& e) { check_globo(as<GloboP>(i), n(e, 0)); }},
    {"monsters", "Puz_Enemigos", "N", {I::Flag}, false, nullptr,
     [](engine::Instance& i, const Entry& e) { check_enemigos(as<Puz_Enemigos>(i), n(e, 0)); }},
    {"lock", "Cerradura", "N", {I::Padlock}, false, nullptr,
     [](engine::Instance& i, const Entry& e) { check_cerradura(as<Cerradura>(i), n(e, 0)); }},
    {"guardian", "GuardiaPortal", "N", {I::Portal}, false, nullptr,
     [](engine::Instance& i, const Entry& e) { check_guardian(as<GuardiaPortal>(i), n(e, 0)); }},
    {"portal", "PortalG", "N", {I::Portal}, false, nullptr,
     [](engine::Instance& i, const Entry& e) { check_portal(as<PortalG>(i), n(e, 0)); }},
    {"pad", "PortalP", "N N", {}, false, nullptr,
     [](engine::Instance& i, const Entry& e) { set_portal(as<PortalP>(i), n(e, 0), n(e, 1)); }},
    {"wing-pad", "PortalD10", "N N R N", {}, false, nullptr,
     [](engine::Instance& i, const Entry& e) {
         // The room in the middle of the pattern goes to `rooms`, not `numbers`, so the number
         // written after it is number 2.
         set_portal10(as<PortalD10>(i), n(e, 0), n(e, 1), e.rooms[0], -1, -1, n(e, 2));
     }},
    {"story-gate", "Decorado", "N", {I::Step}, false, nullptr,
     [](engine::Instance& i, const Entry& e) { check_hacer(i, n(e, 0)); }},
    {"candle", "CandelaPuzzleL", "N", {I::Flag}, false, candle_kind,
     [](engine::Instance& i, const Entry& e) { check_candela(as<Candela>(i), n(e, 0)); }},
    {"ghost-candle", "CandelaFoghost", "", {}, false, nullptr,
     [](engine::Instance& i, const Entry&) { as<CandelaFoghost>(i).auto_ = 0; }},
    {"flame", "InterruptorLlama", "N", {I::Flag}, false, nullptr,
     [](engine::Instance& i, const Entry& e) { check_llama(as<InterruptorLlama>(i), n(e, 0)); }},
    {"screens", "CTRLPCambio", "N", {I::Flag}, false, nullptr,
     [](engine::Instance& i, const Entry& e) { check_pantallas(as<CTRLPCambio>(i), n(e, 0)); }},
    {"rocks", "PuzRocas", "N", {I::Flag}, false, nullptr,
     [](engine::Instance& i, const Entry& e) { check_rocas(as<PuzRocas>(i), n(e, 0)); }},
    {"launcher", "Torreta", "N N", {I::Flag}, false, nullptr,
     [](engine::Instance& i, const Entry& e) {
         // Here the degrees are the second number, after the flag; in the plain `turret` they are
         // the only one.
         turret_facing(i, n(e, 1));
         check_vladora(as<Torreta>(i), n(e, 0));
     }},
    {"turret", "Torreta", "N", {}, false, nullptr,
     [](engine::Instance& i, const Entry& e) { turret_facing(i, n(e, 0)); }},
    {"timed-reveal", "EliminarBloqueoTime", "N N", {I::Flag, I::Object}, false, nullptr,
     [](engine::Instance& i, const Entry& e) {
         check_btime(as<EliminarBloqueoTime>(i), n(e, 0), n(e, 1));
     }},
    {"timer", "TIMER", "N", {}, false, nullptr,
     [](engine::Instance&, const Entry& e) { set_timer(n(e, 0)); }},
    {"floor-change", "CambioPiso", "F N", {}, false, nullptr,
     [](engine::Instance& i, const Entry& e) {
         // With wing_floor set, the first argument is read from global.foload at creation time.
         // The other argument is number 1 in both forms, so slot 0 must be filled even when it is
         // not used.
         set_changepiso(as<CambioPiso>(i), e.wing_floor ? global.foload : n(e, 0), n(e, 1));
     }},
    {"map", "MarcaNivel", "N N N", {}, false, nullptr,
     [](engine::Instance&, const Entry& e) { dungeon_map_set(n(e, 0), n(e, 1), n(e, 2)); }},
    {"treasure-stone", "THunter", "N N [ needs N ]", {I::None, I::Flag, I::Flag}, false, nullptr,
     [](engine::Instance& i, const Entry& e) {
         // The written order differs from the argument order: the second number goes last and the
         // optional `needs` number goes second. So `5 12` passes 5, -1, -1, 12 and `5 12 needs 30`
         // passes 5, 30, -1, 12.
         set_artifact(as<THunter>(i), n(e, 0), e.numbers.size() == 3 ? n(e, 2) : -1, -1,
                      n(e, 1));
     }},
    {"museum-monster", "MuseoMons", "N", {}, false, nullptr,
     [](engine::Instance& i, const Entry& e) { check_museo_minimons(i, n(e, 0)); }},
    {"museum-race", "MuseoKinds", "N", {}, false, nullptr,
     [](engine::Instance& i, const Entry& e) { check_museo_raza(i, n(e, 0)); }},
    {"museum-boss", "MuseoBosses", "N", {}, false, nullptr,
     [](engine::Instance& i, const Entry& e) { check_museo_bosses(i, n(e, 0)); }},
    {"mannequin", "Maniquies", "N", {I::Suit}, false, nullptr,
     [](engine::Instance& i, const Entry& e) { check_maniqui(as<Maniquies>(i), n(e, 0)); }},
    {"suit-offer", "TrajeVenta", "N", {I::Suit}, false, nullptr, suit_offer},
    {"door", "PuertaCasas", "R", {}, false, nullptr,
     [](engine::Instance& i, const Entry& e) { as<PuertaCasas>(i).rom = e.rooms[0]; }},
    {"reveal", "EliminarBloqueo", "N [ flag N ] [ view N ]", {I::Object, I::None, I::None},
     false, reveal_kind, reveal_setup},
    {"remote-release", "CTRL_BloqueoDist", "N", {I::Flag}, false, nullptr,
     [](engine::Instance& i, const Entry& e) { as<CTRL_BloqueoDist>(i).pid = n(e, 0); }},
    {"scenery", "Decorado", "", {}, false, nullptr, nullptr},
    {"monster", "Enemigo", "", {}, false, nullptr, nullptr},
    {"cat", "Gato", "", {}, false, nullptr, nullptr},
    {"set-flag", "MarcaNivel", "N", {I::Flag}, false, nullptr,
     [](engine::Instance&, const Entry& e) { global.puzzle[n(e, 0)] = 1; }},
    {"reclose-chest", "MarcaNivel", "N N", {I::Chest, I::Flag}, false, nullptr,
     [](engine::Instance&, const Entry& e) {
         // The chest is the first number and the flag the second. While the flag is 0 the chest is
         // closed again each time the marker is created; once the flag is set the chest keeps its
         // state.
         if (global.puzzle[n(e, 1)] == 0) global.cofre[n(e, 0)] = 0;
     }},
    {"clear-cat-flags", "MarcaNivel", "", {}, false, nullptr,
     [](engine::Instance&, const Entry&) { global.gatover1 = global.gatover2 = 0; }},
    {"flag-rule", "MarcaNivel", "N N N", {I::Flag, I::Flag, I::Flag}, false, nullptr,
     [](engine::Instance&, const Entry& e) {
         // With `10 11 12`, flag 10 is set once 11 and 12 are both non-zero. The test runs only in
         // the marker's creation step, so flags that change while the player is in the room count
         // the next time the marker is created.
         if (global.puzzle[n(e, 0)] == 0 && global.puzzle[n(e, 1)] != 0 &&
             global.puzzle[n(e, 2)] != 0)
             global.puzzle[n(e, 0)] = 1;
     }},
    {"checkpoint-mark", "MarcaNivel", "", {}, false, nullptr,
     [](engine::Instance& i, const Entry&) { as<MarcaNivel>(i)._checkpoint = 1; }},
    {"bed-after-story", "MarcaNivel", "N", {I::Step}, false, nullptr, bed_after_story},
    {"arena", "EscenaEneBiblio", "N", {I::Flag}, false, arena_kind, nullptr},
    {"viewer", "viewer", "", {}, false, nullptr, nullptr},
    {"gauntlet", "CTRL_CastilloPi", "", {}, false, nullptr, nullptr},
    {"barrier", "Bloqueo", "", {}, false, nullptr, nullptr},
    {"maze-gate", "CTRL_Lab", "", {}, false, nullptr, nullptr},
    {"maze-barriers", "CTRL_Lab2", "", {}, false, nullptr, nullptr},
    {"volcano-gate", "CTRL_PuertaVolcan1", "", {}, false, nullptr, nullptr},
    {"volcano-barriers", "CTRL_BloqueoCuevaV1", "", {}, false, nullptr, nullptr},
    {"punishment-switch", "Interru_CCas", "", {}, false, nullptr, nullptr},
    {"lava-glow", "FX_BGLava", "", {}, false, nullptr, nullptr},
};
// clang-format on

struct Limit {
    // `size` is a count, so the valid numbers run from 0 to size - 1. It has to match the length
    // of the state table it stands for, since the set-ups index those tables without a check of
    // their own.
    Index what;
    std::string_view name;
    int size;
};
// The game state's tables; an object number must name a kind, a story step is any number.
constexpr Limit kLimits[] = {
    {Index::Flag, "puzzle flags", 298},  {Index::Chest, "chests", 620},
    {Index::Buried, "buried spots", 45}, {Index::Padlock, "padlocks", 55},
    {Index::Rock, "rock puzzles", 18},   {Index::Portal, "portals", 7},
    {Index::Suit, "suits", 8},
};

}  // namespace

// The table is constant and lives as long as the program, so the span and the pointers from
// word_rule never go stale.
std::span<const WordRule> word_rules() { return kWords; }

// Gives null for an unknown word, and callers must test for it. The first match wins, so a word
// repeated further down the table would never be reached.
const WordRule* word_rule(std::string_view word) {
    for (const WordRule& w : kWords)
        if (w.word == word) return &w;
    return nullptr;
}

// Returns -1 for the indices without a fixed table: None, Step and Object.
int index_limit(Index what) {
    for (const Limit& l : kLimits)
        if (l.what == what) return l.size;
    return -1;
}

std::string_view index_name(Index what) {
    for (const Limit& l : kLimits)
        if (l.what == what) return l.name;
    return what == Index::Object ? "object numbers" : "";
}

// An empty result means an unknown word. Where a rule has a chooser, the kind written in the table
// is ignored; the choosers read the entry's numbers, so the entry must fit its pattern first.
std::string_view kind_of(const Entry& e) {
    const WordRule* w = word_rule(e.word);
    if (!w) return {};
    return w->choose_kind ? w->choose_kind(e) : w->kind;
}

// An empty string means nothing was found, and only the first problem is reported. A puzzle flag
// of 298, for example, gives "298 is outside the puzzle flags (0-297)".
std::string check_indices(const Entry& e) {
    const WordRule* w = word_rule(e.word);
    if (!w) return "'" + e.word + "' is no word of the level data";
    // Stops at the shorter of the two lists: optional numbers may be absent, and numbers past the
    // listed indices have nothing to be held to.
    for (std::size_t k = 0; k < e.numbers.size() && k < w->indices.size(); ++k) {
        const Index what = w->indices[k];
        const int v = e.numbers[k];
        if (what == Index::Object) {
            // Looks in the kind registry as it stands now, so the game's kinds must be registered
            // before the entries are checked.
            if (engine::kinds().find_number(v) == engine::kUnknownKind)
                return "object number " + std::to_string(v) + " names no kind";
            continue;
        }
        const int limit = index_limit(what);
        // The test for a positive limit lets story steps and unlisted numbers through, whose limit
        // is -1.
        if (limit > 0 && (v < 0 || v >= limit))
            return std::to_string(v) + " is outside the " + std::string(index_name(what)) + " (0-" +
                   std::to_string(limit - 1) + ")";
    }
    // An arena's flag can lie inside the flag table and still belong to no fight, so it needs this
    // second check against kArenas.
    if (e.word == "arena" && !e.numbers.empty() &&
        std::none_of(kArenas.begin(), kArenas.end(),
                     [&](const FilaArena& f) { return f.pid == e.numbers[0]; }))
        return std::to_string(e.numbers[0]) + " is the flag of no arena";
    return {};
}

// Runs in a fixed order: the conditions for being there, then the word's set-up, then the entry's
// own look. The look comes last so that it overrides what the set-up chose; a `frame` on a turret,
// for instance, replaces the frame its degrees gave.
void run_creation_step(engine::Instance& i, const Entry& e) {
    if (!all_hold(e.keep_if)) {
        // Set before the destroy call, so that whatever the destruction runs can already read it.
        // The kind test is needed because `quiet` may stand on an entry whose instance is no
        // Enemigo.
        if (e.quiet && i.is<Enemigo>()) as<Enemigo>(i).natural = 1;
        engine::rt().destroy(i);
        return;
    }
    // Words such as `scenery`, `monster` and `viewer` have no set-up, and an unknown word has no
    // rule; both go straight on to the look.
    if (const WordRule* w = word_rule(e.word); w && w->setup) w->setup(i, e);
    // A set-up may destroy its own instance, as bed_after_story does, and there is then nothing
    // left to dress.
    if (!i.alive()) return;
    // A sprite name the runtime does not have is passed over without a message, and the instance
    // keeps the sprite it had.
    if (!e.sprite.empty() && i.rt().sprites().has(e.sprite))
        i.sprite_index = i.rt().sprites().number_of(e.sprite);
    // A negative frame means that the entry names none; 0 is a real frame. The speed goes to 0 as
    // well, or the animation would run on from the chosen frame.
    if (e.frame >= 0) {
        i.image_index = e.frame;
        i.image_speed = 0;
    }
    // This can only hide: an entry without the mark leaves visibility as the kind or the set-up
    // made it, so a MarcaNivel stays unseen.
    if (e.invisible) i.visible = false;
}

}  // namespace game::levels
