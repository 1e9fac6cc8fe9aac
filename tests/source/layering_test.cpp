// The folders of src/ form layers that point down: the engine knows no game folder, the game
// state knows only the engine and the assets, and each subsystem sees only the layers below
// it. Every #include of the sources is read and checked against the one table below, so a
// folder cycle cannot come back unnoticed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Lowest first. A folder may include its own files and those of any folder above it in this
// list, never one below it. Shared services that a lower folder must call on a higher one go
// through a family base (src/families/) or a kind looked up by name.
//   engine     the runtime; no game knowledge
//   assets     the generated art and sound
//   state      the game state and its files, texts, the sound routines, data tables
//   platform   input translation, folders, slot headers, migration, achievements
//   families   the base kinds the other subsystems derive from, with their hooks
//   frame      room controller, freezes, camera, message widgets, effects
//   player … rooms   the game's subsystems, each on those before it
//   startup    the start-up chain and the boot that wires every room in
//   replay     the replay script reader (engine only)
const std::vector<std::string> kLayers = {
    "engine", "assets", "state",    "platform", "families", "frame",
    "player", "world",  "monsters", "puzzles",  "items",    "characters",
    "bosses", "menus",  "story",    "rooms",    "startup",
};
// Folders outside the chain, with what each may include.
const std::map<std::string, std::vector<std::string>> kApart = {
    {"replay", {"engine", "replay"}},
};

int rank_of(const std::string& folder) {
    for (std::size_t i = 0; i < kLayers.size(); ++i)
        if (kLayers[i] == folder) return int(i);
    return -1;
}

// Why `from` may not include a file of `to`; empty when it may.
std::string forbidden(const std::string& from, const std::string& to) {
    if (from == to) return {};
    if (auto it = kApart.find(from); it != kApart.end()) {
        for (const auto& ok : it->second)
            if (ok == to) return {};
        return from + " may include only its own list";
    }
    const int rf = rank_of(from), rt = rank_of(to);
    if (rf < 0) return "folder " + from + " is not in the layer table";
    if (rt < 0) return "folder " + to + " is not below " + from;
    if (rt > rf) return to + " is a higher layer than " + from;
    return {};
}

struct Include {
    std::string file, target;
};

// The first folder of every quoted include in `text`.
std::vector<std::string> included_folders(const std::string& text) {
    static const std::regex include(R"re(#\s*include\s*"([A-Za-z0-9_]+)/)re");
    std::vector<std::string> out;
    for (std::sregex_iterator it(text.begin(), text.end(), include), end; it != end; ++it)
        out.push_back((*it)[1]);
    return out;
}

std::vector<std::string> violations(const std::string& from, const std::string& text) {
    std::vector<std::string> out;
    for (const auto& to : included_folders(text))
        if (auto why = forbidden(from, to); !why.empty()) out.push_back(why);
    return out;
}

TEST(Layering, AnIncludeThatGoesUpALayerIsCaught) {
    const std::string fixture =
        "#include \"engine/core/runtime.hpp\"\n#include \"frame/ctrl.hpp\"\n"
        "#include <vector>\n#  include \"state/global.hpp\"\n";
    EXPECT_EQ(included_folders(fixture), (std::vector<std::string>{"engine", "frame", "state"}));
    EXPECT_EQ(violations("state", fixture).size(), 1u);  // state -> frame
    EXPECT_TRUE(violations("player", fixture).empty());
    EXPECT_EQ(violations("engine", fixture).size(), 2u);
    EXPECT_FALSE(forbidden("replay", "state").empty());
    EXPECT_FALSE(forbidden("nowhere", "engine").empty());
}

TEST(Layering, EveryIncludeOfTheSourcesPointsDown) {
    const std::filesystem::path src = std::filesystem::path(ORVANE_SOURCE_DIR) / "src";
    int files = 0;
    std::vector<std::string> faults;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".hpp")) continue;
        const auto rel = std::filesystem::relative(entry.path(), src);
        if (rel.begin() == rel.end() || std::next(rel.begin()) == rel.end()) continue;  // main.cpp
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        ++files;
        for (const auto& why : violations(rel.begin()->string(), text.str()))
            faults.push_back(rel.string() + ": " + why);
    }
    EXPECT_GT(files, 100);
    for (const auto& f : faults) ADD_FAILURE() << f;
}

}  // namespace
