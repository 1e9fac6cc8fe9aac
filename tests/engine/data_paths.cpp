// Finding the shipped data folder and the system language.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/paths.hpp"
#include "engine/env_guard.hpp"

namespace {

namespace fs = std::filesystem;
using engine::find_data_root;
using engine::language_of_locale;

// Covers how a locale name is cut down to a language, which environment variable decides it, and
// in which order folders are tried for the shipped data. The folder tests describe an installation
// through installed_as, then either build a temporary tree and watch find_data_root change its
// answer, or compare the plain list from data_places. The environment and the temporary tree
// outlive a single check, so they are guarded or removed.
TEST(DataPaths, LanguageIsTheLocalesFirstPart) {
    struct Case {
        const char* locale;
        const char* language;
    };
    // The language is lowered, so "ES_es" gives "es"; an empty language part, as in ".UTF-8",
    // gives "en" just as "C" and "POSIX" do.
    const Case cases[] = {
        {"es_ES.UTF-8", "es"}, {"en_GB.utf8", "en"}, {"ja_JP.UTF-8", "ja"},
        {"fr", "fr"},          {"de_DE@euro", "de"}, {"C", "en"},
        {"POSIX", "en"},       {"C.UTF-8", "en"},    {"", "en"},
        {"ES_es", "es"},       {".UTF-8", "en"},
    };
    for (const auto& c : cases) EXPECT_EQ(language_of_locale(c.locale), c.language) << c.locale;
}

using testing_support::EnvGuard;

TEST(DataPaths, SystemLanguageTakesTheFirstSetVariable) {
    // The guards must exist before the first setenv, since they record the values to restore when
    // the test leaves scope.
    EnvGuard all("LC_ALL"), messages("LC_MESSAGES"), lang("LANG");
    ::setenv("LC_ALL", "", 1);
    ::setenv("LC_MESSAGES", "es_ES.UTF-8", 1);
    ::setenv("LANG", "fr_FR.UTF-8", 1);
    // LC_ALL is set but empty, so it counts as unset and LC_MESSAGES decides.
    EXPECT_EQ(engine::system_language(), "es");
    ::setenv("LC_ALL", "de_DE.UTF-8", 1);
    EXPECT_EQ(engine::system_language(), "de");
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    EXPECT_EQ(engine::system_language(), "fr");
    ::setenv("LANG", "C", 1);
    EXPECT_EQ(engine::system_language(), "en");
    ::unsetenv("LANG");
    EXPECT_EQ(engine::system_language(), "en");
}

// An empty source_tree, the default, stands for a build without a source folder to fall back on.
engine::AppIdentity installed_as(std::string data_folder, fs::path source_tree = {}) {
    engine::AppIdentity id;
    id.data_folder = std::move(data_folder);
    id.source_tree = std::move(source_tree);
    return id;
}

TEST(DataPaths, DataRootPrefersExeFolderThenShareThenSource) {
    // The process id keeps test processes running at the same time out of each other's tree.
    const fs::path base =
        fs::temp_directory_path() / ("orvane-data-paths-" + std::to_string(::getpid()));
    fs::remove_all(base);
    const fs::path bin = base / "prefix" / "bin";
    const fs::path share = base / "prefix" / "share" / "orvane-embers";
    const fs::path source = base / "source";
    const auto id = installed_as("orvane-embers", source);
    fs::create_directories(bin);
    // From here the data folders appear in reverse order of preference, so each new one has to
    // take over from the last; with none present the result is an empty path.
    EXPECT_EQ(find_data_root(bin, id), fs::path());
    fs::create_directories(source / "data");
    EXPECT_EQ(find_data_root(bin, id), source);
    // A share folder without data/ in it is passed over.
    fs::create_directories(share);
    EXPECT_EQ(find_data_root(bin, id), source);
    fs::create_directories(share / "data");
    EXPECT_EQ(find_data_root(bin, id), share);
    fs::create_directories(bin / "data");
    EXPECT_EQ(find_data_root(bin, id), bin);
    // Without an executable folder neither bin nor share can be worked out, so source wins
    // although both now hold data.
    EXPECT_EQ(find_data_root(fs::path(), id), source);
    fs::remove_all(base);
}

TEST(DataPaths, WithoutASourceTreeOnlyTheExeFolderAndShareAreTried) {
    const fs::path bin = "/opt/game/bin";
    // The share folder is found from the parent of bin: /opt/game/bin leads to
    // /opt/game/share/orvane-embers.
    const std::vector<fs::path> installed = {bin, "/opt/game/share/orvane-embers"};
    EXPECT_EQ(engine::data_places(bin, installed_as("orvane-embers")), installed);
    const std::vector<fs::path> with_source = {bin, "/opt/game/share/orvane-embers", "/src"};
    EXPECT_EQ(engine::data_places(bin, installed_as("orvane-embers", "/src")), with_source);
    EXPECT_EQ(engine::data_places(fs::path(), installed_as("orvane-embers")),
              std::vector<fs::path>());
}

TEST(DataPaths, GameDataRootIsAFolder) {
    // Passing the source directory makes the repository's own data a candidate when none lies
    // beside the test program.
    const auto id = installed_as("orvane-embers", ORVANE_SOURCE_DIR);
    EXPECT_TRUE(fs::is_directory(engine::game_data_root(id) / "data"))
        << engine::game_data_root(id);
}

}  // namespace
