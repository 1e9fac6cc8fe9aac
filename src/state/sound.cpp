// Music and effect requests of the whole game go through here, so the player's switches and
// the rate gates are honoured in one place.
#include "state/sound.hpp"

#include <array>

#include "engine/audio/audio.hpp"
#include "engine/core/runtime.hpp"
#include "state/global.hpp"
#include "state/resizer.hpp"

namespace game {

namespace {

struct RateGate {
    int effect;
    double Resizer::*gate;
    int window;  // frames of silence after each request
    int alarm;   // the Resizer alarm that reopens the gate
};

constexpr std::array<RateGate, 4> kGates{{
    {S_Boom, &Resizer::boom, 5, Resizer::kReopenBoom},
    {S_Arbusto, &Resizer::bushes_fx, 5, Resizer::kReopenArbusto},
    {S_Golpe, &Resizer::atks, 2, Resizer::kReopenGolpe},
    {S_Dano, &Resizer::dano_fx, 3, Resizer::kReopenDano},
}};

const RateGate* gate_of(int n) {
    for (const auto& g : kGates)
        if (g.effect == n) return &g;
    return nullptr;
}

engine::Audio& audio() { return engine::rt().audio(); }
bool music_on() { return global.musica != 0; }
bool has_track() { return global._music != -1; }
int track() { return int(global._music); }

void start_track(int n, bool loop, bool stop_remembered_always) {
    if (!music_on() || audio().is_playing(n)) return;
    if (has_track() && (stop_remembered_always || audio().is_playing(track())))
        audio().stop(track());
    audio().play(n, kMusicPriority, loop);
    global._music = n;
}

}  // namespace

void play_music(int n) { start_track(n, true, false); }
void play_music_once(int n) { start_track(n, false, true); }

void stop_music(int n) {
    if (audio().is_playing(n)) audio().stop(n);
}

void stop_music_all() {
    if (has_track()) stop_music(track());
}

void pause_music() {
    if (music_on() && has_track()) audio().pause(track());
}

void resume_music() {
    if (music_on() && has_track()) audio().resume(track());
}

void play_FX(int n) {
    if (global.FX == 0) return;
    Resizer* resizer = engine::rt().find<Resizer>();
    const RateGate* gate = gate_of(n);
    if (!gate || !resizer || resizer->*(gate->gate) != 0) {
        // The two effects that restart instead of overlapping.
        if ((n == S_Click || n == S_Cura) && audio().is_playing(n)) audio().stop(n);
        audio().play(n, kEffectPriority, false);
    }
    // Every request restarts the window, so a stream of requests stays silent after the first.
    if (gate && resizer) {
        resizer->*(gate->gate) = 0;
        resizer->alarm[std::size_t(gate->alarm)] = gate->window;
    }
}

void apply_volumes() {
    audio().set_group_gain(engine::SoundGroup::Music, global.bgvolume, 0);
    audio().set_group_gain(engine::SoundGroup::Effects, global.fxvolume, 0);
}

}  // namespace game
