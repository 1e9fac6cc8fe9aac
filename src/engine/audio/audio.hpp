// The sound layer: one numbered list of sounds (music and effects alike) played on a fixed set of
// voices, with two gain groups that fade and a master gain. The headless kind only keeps the
// books; the SDL kind also drives SDL2_mixer. Both keep a log of every command for tests.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/render_queue.hpp"
#include "engine/audio/sound_buffer.hpp"

namespace engine {

enum class SoundGroup { Music = 0, Effects = 1 };

// Decisions that callers may rely on:
// - There are kVoiceCount voices (SDL2_mixer channels). When every voice is busy, a new sound
//   takes the voice of the lowest-priority sound that holds one (the oldest of those on a tie),
//   provided its own priority is at least that; otherwise it is not played. Paused voices are
//   busy.
// - Time is counted in game frames (advance_frame), never on the wall clock, so that the headless
//   kind is deterministic: a non-looping sound stops being "playing" once its length has passed
//   in unpaused frames (rounded up to whole frames); a looping one plays until stopped. Fades
//   move one step per frame.
// - Gains are clamped to [0, 1]: the mixer cannot amplify past full scale without clipping.
// - The log records commands (add, play, stop, pause, resume, gains), not queries and not
//   advance_frame. It keeps the latest kLogLimit lines at most.
class Audio {
  public:
    static constexpr int kVoiceCount = 32;
    static constexpr double kFramesPerSecond = 60.0;
    static constexpr std::size_t kLogLimit = 4096;

    // SDL2_mixer at 44100 Hz, signed 16-bit, stereo; if the device cannot open, logs one line to
    // stderr and returns a headless one.
    static std::unique_ptr<Audio> make_sdl();
    // No device; every call is recorded.
    static std::unique_ptr<Audio> make_headless();

    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    virtual ~Audio();

    // A sound is given as a buffer, or as a renderer (music is long to render): called ahead on
    // a background thread after render_ahead, else the first time the sound is played or its
    // buffer asked for. Adding a number again replaces that sound and stops its voices.
    void add_sound(int number, std::string name, SoundGroup group, SoundBuffer buffer);
    void add_sound(int number, std::string name, SoundGroup group,
                   std::function<SoundBuffer()> render);
    bool has_sound(int number) const;
    int number_of(const std::string& name) const;  // -1 if none
    std::optional<SoundGroup> group_of(int number) const;
    std::vector<int> numbers() const;  // ascending

    // Starts rendering every lazy sound not rendered yet on render_threads() background
    // threads: the numbers in `first` in that order, then the rest by number. play() or buffer()
    // of a sound still being rendered waits for that sound only, and one not yet begun is
    // rendered at once by the caller, so the log and what plays in which frame are the same
    // whether or not the threads got there first. With no threads it does nothing.
    void render_ahead(const std::vector<int>& first);
    // The SDL kind uses 2, the headless kind 0 (tests and replays render on first use).
    void set_render_threads(int n) { render_threads_ = n < 0 ? 0 : n; }
    int render_threads() const { return render_threads_; }
    // The sound's buffer is there without waiting (rendered, or given as a buffer).
    bool rendered(int number) const;

    // A handle (>= 0, never reused) or -1 (unknown sound / no free voice).
    int play(int number, int priority, bool loop);
    bool is_playing(int number) const;  // any voice of that sound, paused ones included
    int voices_in_use() const;
    void stop(int number);
    void stop_all();
    void pause(int number);
    void resume(int number);
    void pause_all();
    void resume_all();

    // Fades linearly over that time, counted in frames of 1000/60 ms; 0 ms = at once.
    void set_group_gain(SoundGroup g, double gain, int milliseconds);
    double group_gain(SoundGroup g) const;
    void set_master_gain(double gain);
    double master_gain() const;

    // The frame loop calls this once per game frame: fades move, finished voices end.
    void advance_frame();

    const std::vector<std::string>& log() const { return log_; }
    void clear_log() { log_.clear(); }
    // Renders a lazy sound if needed (for the WAV tool and tests); null for an unknown number.
    const SoundBuffer* buffer(int number);

  protected:
    Audio() = default;

    // Backend hooks; the headless kind leaves them empty. `voice` is 0 .. kVoiceCount - 1.
    virtual void on_play(int /*voice*/, int /*number*/, const SoundBuffer& /*buffer*/,
                         bool /*loop*/, double /*gain*/) {}
    virtual void on_stop(int /*voice*/) {}
    virtual void on_pause(int /*voice*/) {}
    virtual void on_resume(int /*voice*/) {}
    virtual void on_gain(int /*voice*/, double /*gain*/) {}
    virtual void on_sound_replaced(int /*number*/) {}

    void record(std::string line);

  private:
    struct Sound {
        std::string name;
        SoundGroup group = SoundGroup::Effects;
        std::optional<SoundBuffer> rendered;
        std::shared_ptr<RenderJob> job;  // while not rendered
        int length_frames = 0;
    };
    struct Voice {
        int number = -1;  // -1: free
        int priority = 0;
        bool loop = false;
        bool paused = false;
        int frames_played = 0;
        int handle = -1;
    };
    struct Fade {
        double gain = 1.0, from = 1.0, to = 1.0;
        int frames = 0, done = 0;
    };

    void add_entry(int number, Sound sound);
    Sound* find(int number);
    const SoundBuffer& ensure_rendered(Sound& sound);
    int pick_voice(int priority) const;
    void free_voice(int voice);
    void set_paused(int voice, bool paused);
    double voice_gain(const Voice& v) const;
    void push_gains();
    template <typename F>
    void for_voices_of(int number, F&& f);

    std::map<int, Sound> sounds_;
    std::unordered_map<std::string, int> by_name_;
    std::array<Voice, kVoiceCount> voices_{};
    std::array<Fade, 2> groups_{};
    double master_ = 1.0;
    int next_handle_ = 0;
    std::vector<std::string> log_;
    int render_threads_ = 0;
    std::unique_ptr<RenderQueue> ahead_;  // last: its threads stop before the sounds go
};

}  // namespace engine
