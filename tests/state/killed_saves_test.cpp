// Saves killed part-way: a child process writes the settings and the gamepad pair over and over
// and is killed at seeded random moments; after each kill the files hold the old or the new
// version whole, the pair matches, and the next start reads them.
//
// The test run keeps it short. To run it long, with another seed:
//     ORVANE_KILL_ROUNDS=5000 ORVANE_KILL_SEED=7 build/dev/orvane_tests --gtest_filter='Kill*'
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <string>

#include "state/game_state.hpp"
#include "state/gamepad_maps.hpp"
#include "state/global.hpp"
#include "state/number_files.hpp"
#include "state/settings.hpp"
#include "state/state_fixture.hpp"

namespace {

using game::global;

struct Version {
    double musica, bgvolume;
    double pausa_button;
};
constexpr Version kVersions[2] = {{0, 0.25, 11}, {1, 0.75, 20}};

unsigned from_env(const char* name, unsigned fallback) {
    const char* value = std::getenv(name);
    return value && *value ? unsigned(std::strtoul(value, nullptr, 10)) : fallback;
}

class KilledSaves : public testing_support::StateTest {
  protected:
    KilledSaves() { game::inic_globals(); }

    static void put_in_globals(const Version& v) {
        global.musica = v.musica;
        global.bgvolume = v.bgvolume;
        const auto maps = game::mapas_gamepad_por_defecto();
        global.keyjoy = maps.keyjoy;
        global.keyjoyR = maps.keyjoyR;
        const double old = global.keyjoy.at("jk_pausa");
        global.keyjoy["jk_pausa"] = v.pausa_button;
        global.keyjoyR.erase(game::number_text(old));
        global.keyjoyR[game::number_text(v.pausa_button)] = "jk_pausa";
    }
    // The settings file's bytes for each version, as a whole save writes them.
    void learn_settings_bytes() {
        for (int i = 0; i < 2; ++i) {
            put_in_globals(kVersions[i]);
            ASSERT_TRUE(game::guardar_ajustes());
            settings_bytes_[i] = *files().read_file(game::kSettingsFile);
        }
        ASSERT_NE(settings_bytes_[0], settings_bytes_[1]);
    }
    // Each rename of a save is one step; `kill_at_step` > 0 dies just before that one, the
    // moments a random delay seldom hits (such as between the two renames of the pair).
    [[noreturn]] void save_for_ever(int kill_at_step) {
        int step = 0;
        if (kill_at_step > 0) {
            files().set_before_rename([&] {
                if (++step == kill_at_step) ::raise(SIGKILL);
                return true;
            });
        }
        for (unsigned i = 0;; ++i) {
            put_in_globals(kVersions[i % 2]);
            game::guardar_ajustes();
            game::guardar_mapas_gamepad();
        }
    }
    // What a fresh start reads: the version the settings hold and the one the maps hold.
    void start_and_check() {
        files().remove_stale_temporaries();
        const auto bytes = files().read_file(game::kSettingsFile);
        ASSERT_TRUE(bytes == settings_bytes_[0] || bytes == settings_bytes_[1])
            << "a settings file neither old nor new: " << bytes.value_or("(none)");
        const int version = bytes == settings_bytes_[0] ? 0 : 1;
        game::inic_globals();
        game::cargar_ajustes();
        EXPECT_EQ(global.musica, kVersions[version].musica);
        EXPECT_EQ(global.bgvolume, kVersions[version].bgvolume);

        game::inic_globals();
        game::cargar_mapas_gamepad();
        const double pausa = global.keyjoy.at("jk_pausa");
        EXPECT_TRUE(pausa == kVersions[0].pausa_button || pausa == kVersions[1].pausa_button)
            << "the maps fell back to the defaults: " << pausa;
        // The pair on disk matches again: a second start reads it without a word.
        testing::internal::CaptureStderr();
        game::cargar_mapas_gamepad();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(global.keyjoy.at("jk_pausa"), pausa);
    }

    std::string settings_bytes_[2];
};

TEST_F(KilledSaves, EveryKillLeavesTheOldOrTheNewFilesAndTheNextStartReadsThem) {
    const unsigned rounds = from_env("ORVANE_KILL_ROUNDS", 30);
    std::mt19937 random(from_env("ORVANE_KILL_SEED", 20261231));
    learn_settings_bytes();
    put_in_globals(kVersions[0]);
    ASSERT_TRUE(game::guardar_ajustes());
    ASSERT_TRUE(game::guardar_mapas_gamepad());
    // Half the rounds kill after a random delay (one round of saves takes a few milliseconds),
    // half just before a random one of the first two rounds' fourteen renames.
    std::uniform_int_distribution<int> delay_us(0, 8000), step(1, 14);
    for (unsigned round = 0; round < rounds; ++round) {
        const int kill_at_step = round % 2 ? step(random) : 0;
        SCOPED_TRACE("round " + std::to_string(round) + ", step " + std::to_string(kill_at_step));
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) save_for_ever(kill_at_step);
        if (kill_at_step == 0) {
            ::usleep(useconds_t(delay_us(random)));
            ::kill(child, SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        start_and_check();
        if (HasFatalFailure() || HasNonfatalFailure()) return;
    }
}

}  // namespace
