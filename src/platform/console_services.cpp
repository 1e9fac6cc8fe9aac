// The console routines: statistics events by kind, presence, play-session ids and the clean-up
// of a user change after constrained mode, all asked of the console services in use.
#include "platform/console_services.hpp"

#include <cmath>
#include <initializer_list>

#include "engine/core/runtime.hpp"
#include "platform/gamepad_maper.hpp"
#include "platform/slot_headers.hpp"
#include "state/global.hpp"
#include "state/resizer.hpp"
#include "state/system.hpp"

namespace game {
namespace {

// Turns game happenings into named events for the console services. xbox_send_stat filters the
// calls, then fire builds the fields for each kind and hands them to the services in use. Those
// sit behind one shared pointer, null until set_console_services is called, and console_services
// puts a default object in its place so callers need no null test. Session state lives in globals,
// which the start and end events both test and change. normalize_freeze stands apart and drops a
// pending user change that no longer fits the connected pads.
ConsoleServices*& services_in_use() {
    static ConsoleServices* in_use = nullptr;
    return in_use;
}

ConsoleServices& no_console() {
    static ConsoleServices none;
    return none;
}

bool in_room(std::initializer_list<std::string_view> names) {
    const std::string& room = engine::rt().room_info().name;
    for (std::string_view n : names)
        if (room == n) return true;
    return false;
}

engine::KindId kind_named(const char* name) { return engine::kinds().find_if_any(name); }

// Negative places get their own prefix and lose the sign: 12 gives "PL12" and -3 gives "PLS3".
std::string place_tag() {
    const double place = global.lugar;
    if (place >= 0) return "PL" + std::to_string(std::int64_t(place));
    return "PLS" + std::to_string(std::int64_t(-place));
}

// The fields after the user id of each kind, and the events' names.
void fire(int kind, double section, double item, double amount, double total) {
    ConsoleServices& s = console_services();
    const std::string user = s.user_id(global.active_user);
    const std::string& id = global.guid_str;
    const double glory = global.modopain;
    auto send = [&](const std::string& name, std::initializer_list<StatField> fields) {
        // The user id goes first in every event, so the lists below start at the second field.
        std::vector<StatField> all{user};
        all.insert(all.end(), fields.begin(), fields.end());
        s.fire_event(name, all);
    };
    switch (kind) {
        case 0:
            send("ItemAcquired", {section, id, "", 0.0, 0.0, item, 0.0, 0.0, 0.0, 0.0, amount});
            break;
        case 1:
            send("MonsterDefeated", {id, section, 1.0});
            break;
        case 2:
            // One call sends two events: the progress alone, then the wider status.
            send("GameProgress", {id, get_gameprogress()});
            send("GameStatus", {id, global.hacer, glory, global.puzzle[264], global.nmuertes,
                                global.tiempo_jugado, vip_progress()});
            break;
        case 3:
            send("PlayerDead", {id, global.nmuertes});
            break;
        case 4:
            send("ItemUsed", {section, id, "", 0.0, 0.0, item, 0.0, 0.0, 0.0, amount});
            break;
        case 5:
            send("StatueUnlocked", {id, section, item, amount, total});
            break;
        case 6:
            // A second start while a session is open is dropped, so starts and ends stay paired.
            if (global.updateStatusX != 0) return;
            send("PlayerSessionStart", {id, "", 0.0, glory});
            global.updateStatusX = 1;
            global.updateStatusPaused = 1;
            break;
        case 7:
            // An end without an open session sends nothing; here section travels as the event's
            // last field.
            if (global.updateStatusX == 0) return;
            send("PlayerSessionEnd", {id, "", 0.0, glory, section});
            global.updateStatusX = 0;
            break;
        case 8:
            send("PlayerSessionPause", {id, ""});
            break;
        case 9:
            send("PlayerSessionResume", {id, "", 0.0, glory});
            break;
        case 10:
            send("PuzzleSolved", {0.0, id, "", 0.0, glory, 0.0});
            break;
        case 11:
            send("HoleFalling", {id});
            break;
        case 12:
            send("PlaceChange", {id, place_tag()});
            break;
        case 13:
            // The same event as kind 1, but section is the count in the last field, and 0 stands
            // where kind 1 puts its section.
            send("MonsterDefeated", {id, 0.0, section});
            break;
        default:
            break;
    }
}

// The Resizer sits below this layer and sends its room's count through its hook.
[[maybe_unused]] const bool kWired = [] {
    // The hook carries only a kind and a value, so item, amount and total take their defaults.
    Resizer::report_stat = [](int kind, double value) { xbox_send_stat(kind, value); };
    return true;
}();

}  // namespace

ConsoleServices& console_services() {
    ConsoleServices* s = services_in_use();
    return s ? *s : no_console();
}

// Only the pointer is kept, so the object must outlive its use here; null brings back the default
// object.
void set_console_services(ConsoleServices* services) { services_in_use() = services; }

ConsoleLinks& console_links() {
    static ConsoleLinks links;
    return links;
}

double get_gameprogress() {
    // Counts as 0 while no progress function is set.
    const double e = progreso_partida ? progreso_partida(1) : 0;
    // A normal game covers 0 to 65 and glory mode continues from 65: with e = 50 a normal game
    // gives 32 (from 32.5) and glory 82 (from 82.5). Values of 100 or more are capped in glory
    // mode.
    if (global.modopain != 0) return e >= 100 ? 100 : std::floor(65 + 0.35 * e);
    return std::floor(0.65 * e);
}

// Only the finished VIP chapter is known here; the steps towards it count nothing.
double vip_progress() { return global.puzzle[264] != 0 ? 100 : 0; }

void xbox_send_stat(int kind, double section, double item, double amount, double total) {
    if (!on_console() || global.active_user == kNoUser) return;
    if (!console_services().signed_in(global.active_user)) return;
    // Defeats without a section are added up in the Resizer instead of being sent one by one; with
    // no Resizer present they are not counted.
    if (kind == 1 && section == 0) {
        if (Resizer* r = engine::rt().find<Resizer>()) r->monsters_defeat += 1;
        return;
    }
    fire(kind, section, item, amount, total);
}

void xbox_set_string(const std::string& id) {
    if (!on_console() || id == global.latest_rich || global.active_user == kNoUser) return;
    if (!id.empty()) console_services().set_presence(global.active_user, id);
    // Stored even when id is empty and nothing was sent, so the earlier presence counts as new
    // when it is asked for again.
    global.latest_rich = id;
}

std::string xbox_get_id() { return on_console() ? console_services().new_session_id() : ""; }

void normalize_freeze() {
    if (in_room({"RINIT", "RPelorix", "RLOAD"}) || global.frozenMode == 0) return;
    auto& rt = engine::rt();
    GamePadMaper* maper = rt.find<GamePadMaper>();
    if (!maper) return;
    maper->showing_account_picker = 0;
    const ConsoleServices& s = console_services();
    const auto& in = rt.input();
    const engine::KindId question = kind_named("Elegir");
    const bool asking = question != engine::kUnknownKind && rt.exists_kind(question);
    const int playing = int(global.playing_index);
    // The index is tested first so that a negative one never reaches the pad queries. The pad must
    // be connected and also still belong to the active user.
    const bool playing_pad_fits = playing >= 0 && in.gamepad_connected(playing) &&
                                  s.user_of_pad(playing) == global.active_user;
    const int proposed = int(maper->prp_playing_index);
    const bool change_fits = maper->mos_changing != 0 && proposed >= 0 &&
                             in.gamepad_connected(proposed) &&
                             s.user_of_pad(proposed) == maper->prp_active_user;
    // Nothing needs undoing in two cases: no question is open and the playing pad fits, or a
    // question is open and its proposed pad and user still match. If the proposed pad is unplugged
    // while the question shows, the change is dropped even though the playing pad fits.
    if ((!asking && playing_pad_fits) || (asking && change_fits)) return;
    // The flag, the answer alarm and the question are cleared together, so that no part of the
    // dropped change is left behind.
    maper->mos_changing = 0;
    maper->alarm[GamePadMaper::kQuestionAnswer] = -1;
    if (question != engine::kUnknownKind) rt.destroy_kind(question);
}

}  // namespace game
