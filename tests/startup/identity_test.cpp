// The game's names, given to the runtime in one place, keep the folders the README promises.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/data/files.hpp"
#include "engine/data/paths.hpp"
#include "engine/env_guard.hpp"
#include "startup/boot.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::EnvGuard;

TEST(GameIdentity, SavesUnderXdgDataHomeElseLocalShare) {
    EnvGuard xdg("XDG_DATA_HOME"), home("HOME");
    const std::string folder = game::runtime_identity().save_folder;
    ::setenv("HOME", "/home/someone", 1);
    ::setenv("XDG_DATA_HOME", "/xdg/data", 1);
    EXPECT_EQ(engine::SaveArea::default_root(folder), fs::path("/xdg/data/orvane-embers/"));
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(engine::SaveArea::default_root(folder),
              fs::path("/home/someone/.local/share/orvane-embers/"));
}

TEST(GameIdentity, FindsInstalledDataUnderShareThenTheSourceTree) {
    const auto id = game::runtime_identity();
    EXPECT_EQ(id.title, "Orvane Embers");
    EXPECT_EQ(id.source_tree, fs::path(ORVANE_SOURCE_DIR));
    const fs::path base =
        fs::temp_directory_path() / ("orvane-identity-" + std::to_string(::getpid()));
    fs::remove_all(base);
    const fs::path bin = base / "bin";
    fs::create_directories(bin);
    EXPECT_EQ(engine::find_data_root(bin, id.source_tree, id.data_folder), id.source_tree);
    fs::create_directories(base / "share" / "orvane-embers");
    EXPECT_EQ(engine::find_data_root(bin, id.source_tree, id.data_folder),
              base / "share" / "orvane-embers");
    fs::remove_all(base);
}

}  // namespace
