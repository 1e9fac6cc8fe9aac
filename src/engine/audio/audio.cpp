// The bookkeeping shared by every audio backend: the sound list, voice allocation by priority,
// frame-counted lengths and fades, and the command log. Backends only mirror the decisions.
#include "engine/audio/audio.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {

// Audio's constructor is protected, so the kind without a device needs a type of its own; the
// empty hooks it inherits are enough, since Audio itself does the counting.
class HeadlessAudio final : public Audio {};

const char* group_name(SoundGroup g) { return g == SoundGroup::Music ? "music" : "effects"; }

// NaN is caught first because std::clamp would let it through, and it would then reach the fades
// and the backend's volume.
double clamp_gain(double gain) { return std::isnan(gain) ? 0.0 : std::clamp(gain, 0.0, 1.0); }

std::string format_gain(double gain) {
    char text[32];
    // %g drops trailing zeros, so a gain of 1.0 is logged as "1" and a half as "0.5".
    std::snprintf(text, sizeof text, "%g", gain);
    return text;
}

// Rounds up so that a sound is not cut short: 1000 sample frames at 44100 Hz last 1.36 game frames
// and count as 2. A buffer without a usable rate counts as 0 frames, which also avoids dividing by
// zero.
int frames_for(const SoundBuffer& b) {
    if (b.sample_rate <= 0) return 0;
    return int(std::ceil(double(b.frames()) * Audio::kFramesPerSecond / b.sample_rate));
}

}  // namespace

std::unique_ptr<Audio> Audio::make_headless() { return std::make_unique<HeadlessAudio>(); }

Audio::~Audio() = default;

void Audio::record(std::string line) {
    // Dropping the older half at once keeps the erase rare: a full log goes from 4096 lines to
    // 2048 before the new one is added.
    if (log_.size() >= kLogLimit) log_.erase(log_.begin(), log_.begin() + kLogLimit / 2);
    log_.push_back(std::move(line));
}

void Audio::add_entry(int number, Sound sound) {
    record("add " + std::to_string(number) + " " + sound.name + " " + group_name(sound.group));
    if (auto old = sounds_.find(number); old != sounds_.end()) {
        // The order matters: the voices stop while the old entry still exists, and only then does
        // the backend drop its copy, which a playing channel may still be reading. The old name
        // goes before the new one is entered, or adding a number again under the same name would
        // lose the lookup.
        for_voices_of(number, [&](int v) { free_voice(v); });
        by_name_.erase(old->second.name);
        on_sound_replaced(number);
    }
    by_name_[sound.name] = number;
    sounds_[number] = std::move(sound);
}

void Audio::add_sound(int number, std::string name, SoundGroup group, SoundBuffer buffer) {
    Sound s{std::move(name), group, std::nullopt, {}, frames_for(buffer)};
    s.rendered = std::move(buffer);
    add_entry(number, std::move(s));
}

void Audio::add_sound(int number, std::string name, SoundGroup group,
                      std::function<SoundBuffer()> render) {
    // The length stays 0 until ensure_rendered() has the samples to work it out from.
    add_entry(number, Sound{std::move(name), group, std::nullopt,
                            std::make_shared<RenderJob>(std::move(render)), 0});
}

void Audio::render_ahead(const std::vector<int>& first) {
    if (render_threads_ <= 0) return;
    std::vector<std::shared_ptr<RenderJob>> jobs;
    auto queue = [&](const Sound& s) {
        // Skips sounds that have no job left, and those already queued through `first`.
        if (s.job && std::find(jobs.begin(), jobs.end(), s.job) == jobs.end())
            jobs.push_back(s.job);
    };
    for (int number : first)
        if (const auto it = sounds_.find(number); it != sounds_.end()) queue(it->second);
    for (const auto& [number, sound] : sounds_) queue(sound);
    // Destroying the old queue joins its threads, so the two sets of workers never run together.
    // Jobs it had not begun are still Waiting and get picked up by the new queue.
    ahead_.reset();
    ahead_ = std::make_unique<RenderQueue>(std::move(jobs), render_threads_);
}

bool Audio::rendered(int number) const {
    const auto it = sounds_.find(number);
    if (it == sounds_.end()) return false;
    return it->second.rendered.has_value() || (it->second.job && it->second.job->done());
}

bool Audio::has_sound(int number) const { return sounds_.count(number) != 0; }

int Audio::number_of(const std::string& name) const {
    auto it = by_name_.find(name);
    return it == by_name_.end() ? -1 : it->second;
}

std::optional<SoundGroup> Audio::group_of(int number) const {
    auto it = sounds_.find(number);
    if (it == sounds_.end()) return std::nullopt;
    return it->second.group;
}

std::vector<int> Audio::numbers() const {
    std::vector<int> out;
    for (const auto& [number, sound] : sounds_) out.push_back(number);
    return out;
}

Audio::Sound* Audio::find(int number) {
    auto it = sounds_.find(number);
    return it == sounds_.end() ? nullptr : &it->second;
}

const SoundBuffer& Audio::ensure_rendered(Sound& sound) {
    if (!sound.rendered) {
        // take() may render here, wait for a worker or rethrow a failed render. If it throws,
        // nothing in the entry has changed and the job is kept, so the next call throws again.
        sound.rendered = sound.job ? sound.job->take() : SoundBuffer{};
        sound.job = nullptr;
        sound.length_frames = frames_for(*sound.rendered);
    }
    return *sound.rendered;
}

const SoundBuffer* Audio::buffer(int number) {
    Sound* s = find(number);
    return s ? &ensure_rendered(*s) : nullptr;
}

template <typename F>
void Audio::for_voices_of(int number, F&& f) {
    for (int v = 0; v < kVoiceCount; ++v)
        if (voices_[v].number == number) f(v);
}

// A free voice wins at once. Otherwise the victim has the lowest priority and, on a tie, the
// lowest handle, which is the oldest since handles only rise. With all voices busy and 3 the
// lowest priority among them, a request at 3 takes the oldest of those, while one at 2 gets -1.
int Audio::pick_voice(int priority) const {
    int victim = -1;
    for (int v = 0; v < kVoiceCount; ++v) {
        const Voice& c = voices_[v];
        if (c.number < 0) return v;
        if (victim < 0 || c.priority < voices_[victim].priority ||
            (c.priority == voices_[victim].priority && c.handle < voices_[victim].handle))
            victim = v;
    }
    return priority >= voices_[victim].priority ? victim : -1;
}

void Audio::free_voice(int voice) {
    on_stop(voice);
    voices_[voice] = Voice{};
}

double Audio::voice_gain(const Voice& v) const {
    // Needs a voice in use: at() would throw for the -1 of a free one.
    auto group = sounds_.at(v.number).group;
    return master_ * groups_[int(group)].gain;
}

int Audio::play(int number, int priority, bool loop) {
    std::string line = "play " + std::to_string(number) + " prio " + std::to_string(priority) +
                       " loop " + (loop ? "1" : "0");
    Sound* sound = find(number);
    int voice = sound ? pick_voice(priority) : -1;
    if (voice < 0) {
        record(line + (sound ? " (no free voice)" : " (unknown sound)"));
        return -1;
    }
    record(std::move(line));
    // Rendering comes before the chosen voice is freed, so if it throws, the sound playing there
    // carries on. It also sets the length that advance_frame() counts against.
    const SoundBuffer& buffer = ensure_rendered(*sound);
    if (voices_[voice].number >= 0) free_voice(voice);
    // Filled in before on_play because voice_gain() looks up the group through the voice's number.
    voices_[voice] = Voice{number, priority, loop, false, 0, next_handle_++};
    on_play(voice, number, buffer, loop, voice_gain(voices_[voice]));
    return voices_[voice].handle;
}

bool Audio::is_playing(int number) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.number == number; });
}

int Audio::voices_in_use() const {
    return int(std::count_if(voices_.begin(), voices_.end(),
                             [](const Voice& v) { return v.number >= 0; }));
}

void Audio::stop(int number) {
    record("stop " + std::to_string(number));
    for_voices_of(number, [&](int v) { free_voice(v); });
}

void Audio::stop_all() {
    record("stop_all");
    for (int v = 0; v < kVoiceCount; ++v)
        if (voices_[v].number >= 0) free_voice(v);
}

// The backend hears only real changes: pausing a paused voice is no command to it.
void Audio::set_paused(int voice, bool paused) {
    if (voices_[voice].paused == paused) return;
    if (paused)
        on_pause(voice);
    else
        on_resume(voice);
    voices_[voice].paused = paused;
}

void Audio::pause(int number) {
    record("pause " + std::to_string(number));
    for_voices_of(number, [&](int v) { set_paused(v, true); });
}

void Audio::resume(int number) {
    record("resume " + std::to_string(number));
    for_voices_of(number, [&](int v) { set_paused(v, false); });
}

void Audio::pause_all() {
    record("pause_all");
    for (int v = 0; v < kVoiceCount; ++v)
        if (voices_[v].number >= 0) set_paused(v, true);
}

void Audio::resume_all() {
    record("resume_all");
    for (int v = 0; v < kVoiceCount; ++v)
        if (voices_[v].number >= 0) set_paused(v, false);
}

void Audio::set_group_gain(SoundGroup g, double gain, int milliseconds) {
    gain = clamp_gain(gain);
    record(std::string("group_gain ") + group_name(g) + " " + format_gain(gain) + " " +
           std::to_string(milliseconds) + "ms");
    Fade& f = groups_[int(g)];
    int frames = int(std::lround(std::max(0, milliseconds) * kFramesPerSecond / 1000.0));
    // The fade starts from the gain reached so far, so replacing one midway makes no jump. 500 ms
    // gives 30 frames; 8 ms rounds to 0, and the new gain then applies at once.
    f = Fade{frames > 0 ? f.gain : gain, f.gain, gain, frames, 0};
    push_gains();
}

double Audio::group_gain(SoundGroup g) const { return groups_[int(g)].gain; }

void Audio::set_master_gain(double gain) {
    master_ = clamp_gain(gain);
    record("master_gain " + format_gain(master_));
    push_gains();
}

double Audio::master_gain() const { return master_; }

void Audio::push_gains() {
    for (int v = 0; v < kVoiceCount; ++v)
        if (voices_[v].number >= 0) on_gain(v, voice_gain(voices_[v]));
}

void Audio::advance_frame() {
    bool fading = false;
    for (Fade& f : groups_) {
        if (f.done >= f.frames) continue;
        ++f.done;
        // The last step takes the target itself, free of rounding error. Fading from 1 to 0 over
        // 30 frames, step 15 gives 0.5.
        f.gain = f.done >= f.frames ? f.to : f.from + (f.to - f.from) * f.done / f.frames;
        fading = true;
    }
    // One push after both groups have moved, so each voice in use gets at most one gain update per
    // frame.
    if (fading) push_gains();
    for (int v = 0; v < kVoiceCount; ++v) {
        Voice& voice = voices_[v];
        if (voice.number < 0 || voice.paused || voice.loop) continue;
        // Counts before comparing, so a sound of 2 frames ends on the second call, and an empty
        // one on the first.
        if (++voice.frames_played >= sounds_.at(voice.number).length_frames) free_voice(v);
    }
}

}  // namespace engine
