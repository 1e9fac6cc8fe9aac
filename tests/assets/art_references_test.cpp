// Every sprite the game code names as spr("NAME") must be in the catalogue: the code is
// scanned, so a typo in a name fails here rather than drawing nothing in some room.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "assets/art_fixture.hpp"

namespace {

bool ident_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The string literals passed straight to spr(...), in order. Calls with anything but one plain
// literal (a variable, a concatenation) are not names and are left alone.
std::vector<std::string> spr_names(std::string_view src) {
    std::vector<std::string> out;
    for (std::size_t at = src.find("spr("); at != std::string_view::npos; at = src.find("spr(", at + 1)) {
        if (at > 0 && (ident_char(src[at - 1]) || src[at - 1] == '.' || src[at - 1] == '>')) continue;
        std::size_t i = at + 4;
        while (i < src.size() && src[i] == ' ') ++i;
        if (i >= src.size() || src[i] != '"') continue;
        const std::size_t end = src.find('"', i + 1);
        if (end == std::string_view::npos) break;
        std::size_t j = end + 1;
        while (j < src.size() && src[j] == ' ') ++j;
        if (j < src.size() && src[j] == ')') out.emplace_back(src.substr(i + 1, end - i - 1));
    }
    return out;
}

TEST(ArtReferences, ScannerFindsOnlyPlainSprLiterals) {
    const std::string fixture = R"(
        draw(spr("sp_roca"), 0);  x = spr( "sp_cofre" );
        y = myspr("not_me"); z = obj.spr("nor_me"); w = p->spr("nor_this");
        v = spr(name); u = spr("sp_a" + suffix); t = spr("sp_last"))";
    EXPECT_EQ(spr_names(fixture), (std::vector<std::string>{"sp_roca", "sp_cofre", "sp_last"}));
    EXPECT_TRUE(spr_names("spr(\"unterminated").empty());
}

TEST(ArtReferences, ScannerCatchesANameMissingFromTheCatalogue) {
    ASSERT_TRUE(art_test::game_art().ok);
    const auto names = spr_names(R"(a = spr("sp_roca"); b = spr("sp_no_such_sprite");)");
    std::vector<std::string> missing;
    for (const auto& n : names)
        if (art_test::game_art().sprites.number_of(n) < 0) missing.push_back(n);
    EXPECT_EQ(missing, std::vector<std::string>{"sp_no_such_sprite"});
}

TEST(ArtReferences, EverySprNameInTheCodeIsInTheCatalogue) {
    ASSERT_TRUE(art_test::game_art().ok);
    const std::filesystem::path root = std::filesystem::path(ORVANE_SOURCE_DIR) / "src";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".hpp")) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        for (const auto& name : spr_names(text.str()))
            EXPECT_GE(art_test::game_art().sprites.number_of(name), 0)
                << entry.path().string() << " names sprite \"" << name << "\"";
    }
}

}  // namespace
