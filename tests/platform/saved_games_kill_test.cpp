// A save killed at any moment: a child process saves distinct states into one slot in a loop
// and is killed at each file step of a save (from the write hook) and at seeded random moments.
// Afterwards the slot loads as the last save that finished or the one under way, never older,
// and every file there is whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/core/runtime.hpp"
#include "engine/data/base64.hpp"
#include "engine/data/files.hpp"
#include "engine/data/json.hpp"
#include "platform/saved_games.hpp"
#include "startup/boot.hpp"
#include "state/game_state.hpp"
#include "state/global.hpp"

namespace {

using game::global;

constexpr double kFirstGems = 10000;

std::unique_ptr<engine::Runtime> open_runtime(const std::filesystem::path& dir) {
    engine::RuntimeConfig cfg;
    cfg.identity = game::runtime_identity();
    cfg.headless = true;
    cfg.audio = false;
    cfg.save_dir = dir;
    cfg.bitmap_fonts_only = true;
    auto rt = std::make_unique<engine::Runtime>(cfg);
    engine::RoomDef r;
    r.number = 5;
    r.name = "CasaDadad";
    r.width = 960;
    r.height = 480;
    rt->add_room(std::move(r));
    rt->start(5);
    game::carga();
    return rt;
}

// Saves gems kFirstGems + i for i = first, first + 1, ...; says "S i" before and "D i" after
// each save. With `kill_at` >= 0 it kills itself just before that rename, counted from its
// first save.
[[noreturn]] void child(const std::filesystem::path& dir, int out, int kill_at, int first) {
    auto rt = open_runtime(dir);
    int renames = 0;
    rt->files().set_before_rename([&] {
        if (renames++ == kill_at) ::raise(SIGKILL);
        return true;
    });
    for (int i = first;; ++i) {
        global.memoria = 0;
        global.monedas = kFirstGems + i;
        const std::string start = "S" + std::to_string(i) + "\n";
        (void)!::write(out, start.data(), start.size());
        rt->create<game::GameSaver>(0, 0);
        while (rt->exists_kind(game::GameSaver::static_kind())) rt->frame();
        const std::string done = "D" + std::to_string(i) + "\n";
        (void)!::write(out, done.data(), done.size());
    }
}

struct Outcome {
    int done = -1, started = -1;
};

Outcome run_child(const std::filesystem::path& dir, int kill_at, int sleep_us, int first) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        child(dir, fds[1], kill_at, first);
    }
    ::close(fds[1]);
    if (kill_at < 0) {
        std::this_thread::sleep_for(std::chrono::microseconds(sleep_us));
        ::kill(pid, SIGKILL);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    Outcome o;
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) text.append(buf, std::size_t(n));
    ::close(fds[0]);
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        if (end == std::string::npos) break;
        const int n = std::stoi(text.substr(at + 1, end - at - 1));
        (text[at] == 'S' ? o.started : o.done) = n;
        at = end + 1;
    }
    return o;
}

void check_slot(const std::filesystem::path& dir, const Outcome& o, const std::string& what) {
    auto rt = open_runtime(dir);
    for (const char* name : {"data", "dm", "header", "data_backup", "dm_backup", "header_backup"}) {
        auto bytes = rt->files().read_file(std::string("saved/slot1/") + name);
        if (!bytes) continue;
        ASSERT_FALSE(bytes->empty()) << what << name;
        EXPECT_EQ(bytes->back(), '\0') << what << name;
        auto text = engine::base64_decode(bytes->substr(0, bytes->size() - 1));
        ASSERT_TRUE(text) << what << name;
        auto json = engine::parse_json(*text);
        EXPECT_TRUE(json && json->is_object()) << what << name;
    }
    global.memoria = 0;
    global.monedas = -1;
    rt->create<game::GameLoader>(0, 0);
    while (rt->exists_kind(game::GameLoader::static_kind())) rt->frame();
    if (o.done < 0 && global.monedas == -1) return;  // nothing saved yet
    const int loaded = int(global.monedas - kFirstGems);
    // A save cut short after its record reached disk may load: newer, never older.
    EXPECT_TRUE(loaded >= o.done && loaded <= o.started)
        << what << "loaded " << loaded << ", done " << o.done << ", started " << o.started;
}

TEST(SavedGamesKill, AKilledSaveLeavesTheLastOrTheCurrentSaveWhole) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("orvane-kill-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    int next = 0, last_done = -1;
    auto round = [&](int kill_at, int sleep_us, const std::string& what) {
        Outcome o = run_child(dir, kill_at, sleep_us, next);
        if (o.done >= 0) last_done = o.done;
        o.done = last_done;
        if (o.started < 0) o.started = next - 1;  // killed before its first save began
        check_slot(dir, o, what);
        next = std::max(next, o.started + 1);
        return o;
    };
    // Six renames a save: killing at 12..17 stops the third save at each of its files.
    for (int k = 12; k < 18; ++k) {
        const Outcome o = round(k, 0, "hook " + std::to_string(k) + ": ");
        EXPECT_EQ(o.started, o.done + 1) << k;
    }
    std::mt19937 random(20240601);
    for (int i = 0; i < 6; ++i) {
        const int us = std::uniform_int_distribution<int>(2000, 60000)(random);
        round(-1, us, "random " + std::to_string(us) + ": ");
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
