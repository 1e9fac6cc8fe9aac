// The game's music rendered ahead: the tracks a new game meets first are real music tracks, and
// one rendered on a background thread is sample for sample the one rendered on first play, so a
// run sounds the same whichever thread got there first.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "assets/sound/sound_list.hpp"

namespace {

const std::filesystem::path kRoot = ORVANE_SOURCE_DIR;

TEST(SoundAhead, FirstTracksAreMusicOfTheTable) {
    std::vector<sound::SoundSpec> table;
    std::string error;
    ASSERT_TRUE(sound::read_sound_table(kRoot, table, error)) << error;
    auto audio = engine::Audio::make_headless();
    sound::register_sounds(*audio, table);
    ASSERT_FALSE(sound::first_tracks().empty());
    for (const std::string& name : sound::first_tracks()) {
        const int n = audio->number_of(name);
        ASSERT_GE(n, 0) << name;
        EXPECT_EQ(audio->group_of(n), engine::SoundGroup::Music) << name;
    }
}

TEST(SoundAhead, ATrackRenderedAheadIsTheOneRenderedOnPlay) {
    std::vector<sound::SoundSpec> table;
    std::string error;
    ASSERT_TRUE(sound::read_sound_table(kRoot, table, error)) << error;
    auto audio = engine::Audio::make_headless();
    audio->set_render_threads(1);
    sound::register_sounds(*audio, table);
    const int first = audio->number_of(sound::first_tracks().front());
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!audio->rendered(first) && std::chrono::steady_clock::now() < give_up)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(audio->rendered(first)) << "the first track was not rendered ahead";
    for (const auto& entry : table) {
        if (entry.number == first) {
            EXPECT_EQ(audio->buffer(first)->samples, sound::render(entry).samples);
        }
    }
}

}  // namespace
