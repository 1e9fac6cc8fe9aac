// The program's identity as the engine uses it: the save area and the installed data are found
// only under plain folder names, and SDL is told the program's names.
#include <SDL_hints.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/runtime.hpp"
#include "engine/data/files.hpp"
#include "engine/data/paths.hpp"
#include "engine/env_guard.hpp"
#include "engine/platform/sdl_platform.hpp"

namespace {

namespace fs = std::filesystem;
using engine::SaveArea;
using testing_support::EnvGuard;

// Names that would put the save area or the data beside the folder meant, or in its parent.
const std::string kNotPlainNames[] = {"",     ".",     "..",    "a/b",
                                      "/abs", "../up", "up/..", std::string("a\0b", 3)};

// The root is built from XDG_DATA_HOME, so with it set to /xdg/data the name "game" must give
// /xdg/data/game/. A refused name gives an empty path, which callers can tell from any real root.
TEST(AppIdentity, DefaultRootRefusesAnythingButOnePlainFolderName) {
    EnvGuard xdg("XDG_DATA_HOME");
    ::setenv("XDG_DATA_HOME", "/xdg/data", 1);
    // The last name in the list is built with an explicit length of 3 so that its embedded null
    // survives; as a C string it would stop at "a" and pass as plain.
    for (const auto& name : kNotPlainNames)
        EXPECT_EQ(SaveArea::default_root(name), fs::path()) << '"' << name << '"';
    // Dots are refused only when they make up the whole name "." or "..", so "..game" and "game.."
    // are ordinary folders. The empty last part gives the expected path its trailing separator,
    // and path equality counts that: /xdg/data/game would not match.
    for (const char* name : {"game", ".game", "..game", "game..", "a b"})
        EXPECT_EQ(SaveArea::default_root(name), fs::path("/xdg/data") / name / "") << name;
}

class IdentityFolders : public ::testing::Test {
  protected:
    // The process id keeps test programs running side by side out of each other's folders. Ids are
    // reused, though, so whatever an earlier process left under the same name is removed first.
    IdentityFolders()
        : base_(fs::temp_directory_path() / ("engine-identity-" + std::to_string(::getpid()))) {
        fs::remove_all(base_);
        fs::create_directories(base_ / "xdg");
        fs::create_directories(base_ / "home");
    }
    // By now the test body has returned and its local runtimes are gone, so none of them still
    // works in the tree being removed.
    ~IdentityFolders() override { fs::remove_all(base_); }

    // Sets no save_dir, so the save root has to come from the identity's folder name and the
    // environment.
    static engine::RuntimeConfig config_saving_under(const std::string& save_folder) {
        engine::RuntimeConfig cfg;
        cfg.identity.save_folder = save_folder;
        cfg.bitmap_fonts_only = true;
        return cfg;
    }
    // Lists folders as well as files, so even an empty folder made by mistake is seen. The names
    // are relative to dir, such as "xdg/game/f", and sorted because directory iteration has no
    // fixed order.
    static std::vector<std::string> names_in(const fs::path& dir) {
        std::vector<std::string> names;
        for (const auto& e : fs::recursive_directory_iterator(dir))
            names.push_back(fs::relative(e.path(), dir).string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path base_;
};

// Tries to write and to make a folder rather than only asking usable(), so that a caller can check
// the disk afterwards for anything these calls left behind.
void expect_refused(SaveArea& files) {
    EXPECT_FALSE(files.usable());
    EXPECT_FALSE(files.write_file("f", "x"));
    EXPECT_FALSE(files.make_dir("d"));
    EXPECT_FALSE(files.read_file("f").has_value());
    EXPECT_TRUE(files.list().empty());
}

// HOME points into the tree too, so a root taken from it instead of XDG_DATA_HOME would appear in
// the listing.
TEST_F(IdentityFolders, RuntimeSavesOnlyUnderAPlainSaveFolderName) {
    EnvGuard xdg("XDG_DATA_HOME"), home("HOME");
    ::setenv("XDG_DATA_HOME", (base_ / "xdg").c_str(), 1);
    ::setenv("HOME", (base_ / "home").c_str(), 1);
    {
        // The runtime lives in its own block so that it is destroyed before the listing below is
        // taken; that listing then includes anything its shutdown writes.
        engine::Runtime rt(config_saving_under("game"));
        EXPECT_EQ(rt.files().root(), base_ / "xdg" / "game");
        EXPECT_TRUE(rt.files().write_file("f", "x"));
    }
    const std::vector<std::string> after_game = {"home", "xdg", "xdg/game", "xdg/game/f"};
    // Fatal on a mismatch, because the loop below compares every refused name against this same
    // listing.
    ASSERT_EQ(names_in(base_), after_game);

    for (const auto& name : kNotPlainNames) {
        SCOPED_TRACE('"' + name + '"');
        ::testing::internal::CaptureStderr();
        // Built while stderr is captured, so the count below covers what construction prints and
        // nothing from the later file calls.
        engine::Runtime rt(config_saving_under(name));
        const std::string err = ::testing::internal::GetCapturedStderr();
        // One newline means one complete line of complaint: a bad name is neither passed over
        // silently nor reported twice.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        expect_refused(rt.files());
        // The write and the folder attempts of expect_refused have already run, so an unchanged
        // listing shows that they made nothing in the tree.
        EXPECT_EQ(names_in(base_), after_game);
    }
}

// From prefix/bin the installed data is looked for in prefix/share under the data folder's name,
// and the source tree is the fallback. The result is the folder that contains data/, not data/
// itself.
TEST_F(IdentityFolders, DataRootSkipsTheInstalledFolderWithoutAPlainName) {
    const fs::path bin = base_ / "prefix" / "bin";
    engine::AppIdentity id;
    id.source_tree = base_ / "source";
    fs::create_directories(bin);
    // Both candidates get a data/ folder before the first lookup, so the result there shows the
    // installed one coming ahead of the source tree.
    fs::create_directories(id.source_tree / "data");
    fs::create_directories(base_ / "prefix" / "share" / "game" / "data");
    id.data_folder = "game";
    EXPECT_EQ(engine::find_data_root(bin, id), base_ / "prefix" / "share" / "game");
    // "" would take share/ itself and ".." the prefix.
    for (const auto& name : kNotPlainNames) {
        id.data_folder = name;
        EXPECT_EQ(engine::find_data_root(bin, id), id.source_tree) << '"' << name << '"';
    }
}

TEST_F(IdentityFolders, GameDataRootWithoutArgumentsFollowsTheRunningRuntime) {
    engine::AppIdentity none;
    // Taken before any runtime exists: without one, the call with no argument must behave as if
    // given an empty identity.
    const fs::path without_runtime = engine::game_data_root(none);
    EXPECT_EQ(engine::game_data_root(), without_runtime);
    engine::RuntimeConfig cfg;
    // An explicit save folder keeps this runtime's saves inside the fixture's tree.
    cfg.save_dir = base_ / "save";
    cfg.bitmap_fonts_only = true;
    cfg.identity.data_folder = "engine-identity-not-installed";
    cfg.identity.source_tree = base_ / "source";
    // Makes the source tree a usable candidate, so the last check really compares two places
    // instead of finding the only one.
    fs::create_directories(cfg.identity.source_tree / "data");
    engine::Runtime rt(cfg);
    EXPECT_EQ(engine::game_data_root(), engine::game_data_root(cfg.identity));
    // The build puts data/ beside the test binary, and that place comes before the source tree.
    EXPECT_EQ(engine::game_data_root(), fs::read_symlink("/proc/self/exe").parent_path());
}

// SDL hints and environment variables belong to the whole process, so each test starts with these
// names cleared and must not leave its own behind.
class SdlNaming : public ::testing::Test {
  protected:
    // A destructor's body runs before the members are destroyed, so the hint is reset first and
    // the guards go afterwards.
    ~SdlNaming() override { SDL_ResetHint(SDL_HINT_APP_NAME); }
    EnvGuard x11_{"SDL_VIDEO_X11_WMCLASS"}, wayland_{"SDL_VIDEO_WAYLAND_WMCLASS"},
        app_name_{"SDL_APP_NAME"};
    // Reads "(unset)" for a missing variable, so that a variable set to an empty string can be
    // told from one that was never set.
    static std::string env(const char* name) {
        const char* v = std::getenv(name);
        return v ? v : "(unset)";
    }
    // Asks SDL rather than the environment. SDL_GetHint also looks at the variable of the same
    // name, so the result is the name SDL would really use.
    static std::string app_name() {
        const char* v = SDL_GetHint(SDL_HINT_APP_NAME);
        return v ? v : "(unset)";
    }
    // Runs after the guards were constructed as members, so clearing the variables here cannot
    // hide the original values from them.
    void SetUp() override {
        for (const char* v : {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS", "SDL_APP_NAME"})
            ::unsetenv(v);
        SDL_ResetHint(SDL_HINT_APP_NAME);
    }
};

// The title and the app id go separate ways: the title becomes SDL's app name, while the app id
// becomes the window class for both X11 and Wayland.
TEST_F(SdlNaming, TitleNamesTheProgramAndAppIdClassesItsWindow) {
    engine::AppIdentity id;
    id.title = "Some Game";
    id.app_id = "some-game";
    engine::name_program_for_sdl(id);
    EXPECT_EQ(app_name(), "Some Game");
    EXPECT_EQ(env("SDL_VIDEO_X11_WMCLASS"), "some-game");
    EXPECT_EQ(env("SDL_VIDEO_WAYLAND_WMCLASS"), "some-game");
}

TEST_F(SdlNaming, NamesTheUserGaveSdlWin) {
    ::setenv("SDL_VIDEO_X11_WMCLASS", "users-class", 1);
    ::setenv("SDL_APP_NAME", "User's Name", 1);
    engine::AppIdentity id;
    id.title = "Some Game";
    id.app_id = "some-game";
    engine::name_program_for_sdl(id);
    // SDL prefers the environment variable to a hint of normal priority, so the user's name is the
    // one read back.
    EXPECT_EQ(app_name(), "User's Name");
    EXPECT_EQ(env("SDL_VIDEO_X11_WMCLASS"), "users-class");
    // Wayland falls back to the X11 variable, so the user's class holds there too.
    EXPECT_EQ(env("SDL_VIDEO_WAYLAND_WMCLASS"), "(unset)");
}

// Setting the names to empty strings would not do: they would read back as "" instead of "(unset)"
// and replace SDL's own defaults.
TEST_F(SdlNaming, AnEmptyIdentityLeavesSdlItsOwnNames) {
    engine::name_program_for_sdl({});
    EXPECT_EQ(app_name(), "(unset)");
    EXPECT_EQ(env("SDL_VIDEO_X11_WMCLASS"), "(unset)");
    EXPECT_EQ(env("SDL_VIDEO_WAYLAND_WMCLASS"), "(unset)");
}

}  // namespace
