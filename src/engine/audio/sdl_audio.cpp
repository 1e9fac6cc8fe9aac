// The SDL2_mixer backend: one mixer channel per voice, each sound converted once to the device
// format and handed to the mixer as a chunk that borrows our samples. The bookkeeping (who plays,
// for how long) stays in Audio; this only mirrors it onto the device.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <unordered_map>

#include "engine/audio/audio.hpp"

namespace engine {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kChunkFrames = 1024;

struct ChunkDeleter {
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
};

// The chunk points into `data`, so both live and die together.
struct DeviceSound {
    SoundBuffer data;
    std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
};

class SdlAudio final : public Audio {
  public:
    SdlAudio(int rate, int channels) : rate_(rate), channels_(channels) {
        set_render_threads(2);
        Mix_AllocateChannels(kVoiceCount);
        Mix_Volume(-1, MIX_MAX_VOLUME);
    }
    ~SdlAudio() override {
        Mix_HaltChannel(-1);
        cache_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

  protected:
    void on_play(int voice, int number, const SoundBuffer& buffer, bool loop,
                 double gain) override {
        Mix_Chunk* chunk = chunk_for(number, buffer);
        if (!chunk) return;
        Mix_Volume(voice, volume(gain));
        Mix_PlayChannel(voice, chunk, loop ? -1 : 0);
    }
    void on_stop(int voice) override { Mix_HaltChannel(voice); }
    void on_pause(int voice) override { Mix_Pause(voice); }
    void on_resume(int voice) override { Mix_Resume(voice); }
    void on_gain(int voice, double gain) override { Mix_Volume(voice, volume(gain)); }
    void on_sound_replaced(int number) override { cache_.erase(number); }

  private:
    static int volume(double gain) { return int(std::lround(gain * MIX_MAX_VOLUME)); }

    Mix_Chunk* chunk_for(int number, const SoundBuffer& buffer) {
        if (auto it = cache_.find(number); it != cache_.end()) return it->second.chunk.get();
        DeviceSound sound{convert(buffer, rate_, channels_), nullptr};
        if (sound.data.samples.empty()) return nullptr;
        auto* bytes = reinterpret_cast<Uint8*>(sound.data.samples.data());
        auto length = Uint32(sound.data.samples.size() * sizeof(std::int16_t));
        sound.chunk.reset(Mix_QuickLoad_RAW(bytes, length));
        if (!sound.chunk) return nullptr;
        // Moving the buffer keeps its heap block, so the chunk's pointer stays valid.
        return cache_.emplace(number, std::move(sound)).first->second.chunk.get();
    }

    int rate_, channels_;
    std::unordered_map<int, DeviceSound> cache_;
};

}  // namespace

std::unique_ptr<Audio> Audio::make_sdl() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "audio: no sound (%s)\n", SDL_GetError());
        return make_headless();
    }
    // No format changes allowed: SDL converts to whatever the hardware wants behind our back.
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kChannels, kChunkFrames, nullptr, 0) != 0) {
        std::fprintf(stderr, "audio: no sound (%s)\n", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return make_headless();
    }
    int rate = kRate, channels = kChannels;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    return std::make_unique<SdlAudio>(rate, channels);
}

}  // namespace engine
