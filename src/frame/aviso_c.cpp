// The end-of-game notice AVisoC and the glory marker it leaves on the machine: shown once after
// the ending, it unlocks glory mode for every later start and then restarts the game.
#include <cstdio>
#include <string>

#include "engine/audio/audio.hpp"
#include "engine/core/runtime.hpp"
#include "engine/data/files.hpp"
#include "engine/data/random.hpp"
#include "engine/data/sha1.hpp"
#include "frame/aviso.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"
#include "state/texts.hpp"

namespace game {

ENGINE_REGISTER(AVisoC);

namespace {
constexpr int kEndingFile = 14, kEndingLine = 24;
constexpr int kShowDelay = 60, kRestartDelay = 60;
constexpr std::int64_t kMarkerSeedBound = 66282982;

void restart_game() {
    auto& rt = engine::rt();
    const int first = rt.room_number("RINIT");
    rt.goto_room(first >= 0 ? first : rt.room_first());
}
}  // namespace

// A path made of parts takes the system's own separator: a backslash on Windows.
std::filesystem::path glory_marker_path() { return std::filesystem::path("tarnosys") / "mpd"; }

std::string glory_marker_line() {
    const std::int64_t n = engine::rt().random().whole(kMarkerSeedBound - 1);
    return engine::sha1_hex(std::to_string(n));
}

bool write_glory_marker() {
    engine::SaveArea& files = engine::rt().files();
    if (files.write_file(glory_marker_path(), glory_marker_line() + "\n")) return true;
    std::fprintf(
        stderr, "AVisoC: could not write the glory marker %s; glory mode holds for this run only\n",
        files.resolve(glory_marker_path()).string().c_str());
    return false;
}

void AVisoC::on_create() {
    rt().audio().stop_all();
    Parent::on_create();
    DialogCursor cur;
    set_cartel(cur, str, kEndingFile, kEndingLine);
    yp = 200;
    if (global.enablepain == 1) {
        alarm[kRestart] = 1;
        return;
    }
    global.enablepain = 1;
    write_glory_marker();
    // (The phones' cloud copy of the marker needs the phone game service; this build has none.)
    alarm[kSound] = kShowDelay;
    alarm[kMeasure] = kShowDelay;
}

void AVisoC::on_alarm(int n) {
    switch (n) {
        case kSound:
            play_FX(S_Guardado);
            break;
        case kRestart:
            restart_game();
            break;
        default:
            Parent::on_alarm(n);
            break;
    }
}

void AVisoC::hidden() { alarm[kRestart] = kRestartDelay; }

}  // namespace game
