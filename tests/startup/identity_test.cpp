// The game's names, given to the runtime in one place, keep the folders the README promises.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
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

TEST(GameIdentity, FindsInstalledDataUnderShareAndNeverTheSourceTree) {
    const auto id = game::runtime_identity();
    EXPECT_EQ(id.title, "Orvane Embers");
    EXPECT_TRUE(id.source_tree.empty()) << id.source_tree;
    const fs::path base =
        fs::temp_directory_path() / ("orvane-identity-" + std::to_string(::getpid()));
    fs::remove_all(base);
    const fs::path bin = base / "bin";
    fs::create_directories(bin);
    EXPECT_EQ(engine::find_data_root(bin, id), fs::path());
    fs::create_directories(base / "share" / "orvane-embers" / "data");
    EXPECT_EQ(engine::find_data_root(bin, id), base / "share" / "orvane-embers");
    fs::remove_all(base);
}

std::string file_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The desktop matches a window to its launcher and icon by the class SDL gives the window, so
// the desktop entry, the metainfo and the icon all carry the id the game gives SDL.
TEST(GameIdentity, DesktopFilesCarryTheIdTheWindowGets) {
    const std::string id = game::runtime_identity().app_id;
    const fs::path dist = fs::path(ORVANE_SOURCE_DIR) / "dist";
    const std::string desktop = file_text(dist / (id + ".desktop"));
    ASSERT_FALSE(desktop.empty()) << "no " << id << ".desktop in dist/";
    EXPECT_NE(desktop.find("\nIcon=" + id + "\n"), std::string::npos);
    EXPECT_NE(desktop.find("\nStartupWMClass=" + id + "\n"), std::string::npos);
    const std::string metainfo = file_text(dist / (id + ".metainfo.xml.in"));
    EXPECT_NE(metainfo.find("<id>" + id + "</id>"), std::string::npos);
    EXPECT_NE(metainfo.find(">" + id + ".desktop</launchable>"), std::string::npos);
}

}  // namespace
