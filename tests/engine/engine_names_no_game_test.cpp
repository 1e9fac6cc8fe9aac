// The engine knows nothing of the game: the game's name appears nowhere under src/engine/, in no
// file's text and in no file's name. A small tree of its own shows the scan finds what it must.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Every place under `root` that says `word` in any case: "path:line" for a line of a file,
// "path" for a file or folder name, paths relative to `root`, sorted.
std::vector<std::string> mentions(const fs::path& root, std::string_view word) {
    const std::string needle = lower(word);
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string rel = fs::relative(entry.path(), root).generic_string();
        if (lower(entry.path().filename().string()).find(needle) != std::string::npos)
            found.push_back(rel);
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string line;
        for (int n = 1; std::getline(in, line); ++n)
            if (lower(line).find(needle) != std::string::npos)
                found.push_back(rel + ":" + std::to_string(n));
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += "  " + l + "\n";
    return out;
}

TEST(EngineNamesNoGame, NoFileUnderSrcEngineNamesTheGame) {
    const fs::path engine = fs::path(ORVANE_SOURCE_DIR) / "src" / "engine";
    // The scan reads the real tree: the engine's own namespace is found there.
    ASSERT_FALSE(mentions(engine, "namespace engine").empty()) << engine;
    const auto hits = mentions(engine, "orvane");
    EXPECT_TRUE(hits.empty()) << "the game's name in the engine:\n" << joined(hits);
}

TEST(EngineNamesNoGame, ScanFindsTheNameInAnyCaseInTextAndInNames) {
    const fs::path tree =
        fs::temp_directory_path() / ("engine-name-scan-" + std::to_string(::getpid()));
    fs::remove_all(tree);
    fs::create_directories(tree / "core" / "deep");
    fs::create_directories(tree / "Orvane_bits");
    std::ofstream(tree / "clean.cpp") << "namespace engine {}\n// or vane, o-r-v-a-n-e\n";
    std::ofstream(tree / "core" / "deep" / "title.hpp")
        << "#pragma once\n\nconst char* title = \"ORVANE Embers\";\n// oRvAnE again\n";
    std::ofstream(tree / "core" / "orvane_paths.cpp") << "int x;\n";
    std::ofstream(tree / "Orvane_bits" / "a.cpp") << "\n";

    const std::vector<std::string> expected = {"Orvane_bits", "core/deep/title.hpp:3",
                                               "core/deep/title.hpp:4", "core/orvane_paths.cpp"};
    EXPECT_EQ(mentions(tree, "orvane"), expected) << joined(mentions(tree, "orvane"));
    EXPECT_TRUE(mentions(tree, "embers-of-nothing").empty());
    fs::remove_all(tree);
}

}  // namespace
