// The game itself, headless, as the replay tool runs it. MusicFirstPlay plays the start-up in
// real time (a frame every 1/60 s), the first music track starting in frame 30, and reports the
// longest frame against the 16.7 ms budget. ReplayGameRoom then walks Dadad to and fro in the
// opening room as fast as the CPU allows, every frame rasterised (0) or only the frames asked
// for (1), and reports frames a second and times real time. Both share one start of the game:
// the game state is one per process.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "assets/sound/sound_list.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/runtime.hpp"
#include "engine/data/paths.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/platform.hpp"
#include "replay/script.hpp"
#include "startup/boot.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr long kMusicFrame = 30;
constexpr long kPacedFrames = 90;
constexpr long kTitleFrame = 460;  // Z at the title: the load screen
constexpr long kLoadFrame = 530;   // Z on the empty first slot starts a new game
constexpr long kRoomFrame = 1030;  // by then Dadad stands in R_Intro1 with control
constexpr long kWalkFrames = 60;   // each way

double ms_since(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// Starts a music track from inside a frame's step, where the game starts its music.
class BenchMusicCue : public engine::Instance {
    ENGINE_KIND(BenchMusicCue, engine::Instance)
  public:
    static inline int track = -1;
    static inline bool play_now = false;
    static inline bool started = false;
    BenchMusicCue() { persistent = true; }
    void on_step() override {
        if (!play_now) return;
        play_now = false;
        started = rt().audio().play(track, 0, true) >= 0;
    }
};
ENGINE_REGISTER(BenchMusicCue);

struct Game {
    fs::path save;
    std::unique_ptr<engine::Runtime> rt;
    long frame = 0;
    bool walking_right = false;

    Game() {
        std::string templ = (fs::temp_directory_path() / "orvane-bench-XXXXXX").string();
        if (!mkdtemp(templ.data())) std::abort();
        save = templ;
        engine::RuntimeConfig config;
        config.identity = game::runtime_identity();
        config.headless = true;
        config.save_dir = save;
        config.seed = 1;
        rt = std::make_unique<engine::Runtime>(config);
        // As the windowed game does: its music is rendered ahead on background threads.
        rt->audio().set_render_threads(2);
        rt->platform().open({});
        rt->start(game::boot(*rt));
        rt->create<BenchMusicCue>(0, 0);
    }
    ~Game() {
        rt.reset();
        std::error_code ec;
        fs::remove_all(save, ec);
    }

    void key(const char* name, bool down) {
        const int k = replay::script_key(name);
        if (down)
            rt->input().key_down(k);
        else
            rt->input().key_up(k);
    }
    void step() {
        ++frame;
        if (frame == kTitleFrame || frame == kLoadFrame) key("z", true);
        if (frame == kTitleFrame + 1 || frame == kLoadFrame + 1) key("z", false);
        rt->frame();
    }
    void reach_room() {
        while (frame < kRoomFrame && !rt->ended()) step();
        // The music threads are done before anything is timed against them.
        for (int n : rt->audio().numbers())
            while (!rt->audio().rendered(n))
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    void walk() {
        if ((frame - kRoomFrame) % kWalkFrames == 0) {
            key(walking_right ? "right" : "left", false);
            walking_right = !walking_right;
            key(walking_right ? "right" : "left", true);
        }
        step();
    }
};

Game& the_game() {
    static Game game;
    return game;
}

void MusicFirstPlay(benchmark::State& state) {
    for (auto _ : state) {
        Game& g = the_game();
        if (g.frame != 0) {
            state.SkipWithError("the start-up has run already in this process");
            return;
        }
        engine::Audio& audio = g.rt->audio();
        BenchMusicCue::track = audio.number_of(sound::first_tracks().front());
        double longest = 0, music_frame = 0;
        bool ready = false;
        int tracks_ready = 0;  // of all sounds, effects included
        auto due = Clock::now();
        for (long f = 1; f <= kPacedFrames; ++f) {
            std::this_thread::sleep_until(due);
            due += std::chrono::microseconds(16'667);
            if (f == kMusicFrame) {
                ready = audio.rendered(BenchMusicCue::track);
                for (int n : audio.numbers()) tracks_ready += audio.rendered(n) ? 1 : 0;
                BenchMusicCue::play_now = true;
            }
            const auto t0 = Clock::now();
            g.step();
            const double ms = ms_since(t0);
            longest = std::max(longest, ms);
            if (f == kMusicFrame) music_frame = ms;
        }
        if (!BenchMusicCue::started) state.SkipWithError("the music did not start");
        state.counters["longest_frame_ms"] = longest;
        state.counters["music_frame_ms"] = music_frame;
        state.counters["rendered_ahead"] = ready;
        state.counters["sounds_ready"] = tracks_ready;
        state.counters["sounds"] = double(audio.numbers().size());
    }
    // What that first play cost when music was rendered on first play.
    std::vector<sound::SoundSpec> table;
    std::string error;
    if (sound::read_sound_table(engine::game_data_root(game::runtime_identity()), table, error))
        for (const auto& entry : table)
            if (entry.name == sound::first_tracks().front()) {
                const auto t0 = Clock::now();
                benchmark::DoNotOptimize(sound::render(entry));
                state.counters["render_on_play_ms"] = ms_since(t0);
            }
}
BENCHMARK(MusicFirstPlay)->Iterations(1)->Unit(benchmark::kMillisecond);

void ReplayGameRoom(benchmark::State& state) {
    Game& g = the_game();
    g.reach_room();
    if (g.rt->room_info().name != "R_Intro1") {
        state.SkipWithError(
            ("the start-up did not reach R_Intro1 but " + g.rt->room_info().name).c_str());
        return;
    }
    g.rt->set_draw_on_request(state.range(0) != 0);
    for (auto _ : state) g.walk();
    g.rt->set_draw_on_request(false);
    const double frames = double(state.iterations());
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["x_real_time"] = benchmark::Counter(frames / 60.0, benchmark::Counter::kIsRate);
    state.SetLabel(g.rt->room_info().name);
}
BENCHMARK(ReplayGameRoom)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
