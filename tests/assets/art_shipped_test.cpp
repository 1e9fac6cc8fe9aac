// The shipped art tables load whole: a record the loader skips (a number or a name used twice
// after two branches each added art, a field out of range) would leave its sprite undrawn with
// only a log line to show for it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "assets/art/catalogue.hpp"

namespace {

std::string shipped(const char* name) {
    std::ifstream in(std::filesystem::path(ORVANE_SOURCE_DIR) / "data/sprites" / name,
                     std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ArtShipped, EveryRecordOfBothTablesLoads) {
    struct Table {
        const char* file;
        bool (*parse)(std::string_view, art::Catalogue&, std::ostream&);
    };
    const Table tables[] = {{"catalogue.json", art::parse_sprite_table},
                            {"backgrounds.json", art::parse_background_table}};
    for (const Table& t : tables) {
        const std::string text = shipped(t.file);
        art::Catalogue c;
        std::ostringstream log;
        EXPECT_TRUE(t.parse(text, c, log)) << t.file;
        EXPECT_TRUE(log.str().empty()) << t.file << ":\n" << log.str();
    }
}

}  // namespace
