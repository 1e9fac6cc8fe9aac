// orvane-layout: lays out every room of the level data as a Tiled map (data/rooms/NNN_Name.tmj),
// leaving alone the maps a person marked edited, and can draw the region tile sets as PNGs for
// Tiled to show.
//
//   orvane-layout [--levels DIR] [--out DIR] [--room NUMBER|NAME]... [--tilesets DIR] [--check]
//
// DIR defaults to the game's data/levels and data/rooms; the looks, the population table and the
// place markers come from the out folder's looks.txt, population.txt and places.txt, or the
// game's data/rooms ones when it has none. --check writes nothing and
// fails when a map that is not edited differs from what would be written.
// Exit status: 0 done (or up to date), 1 a map differs (--check) or could not be written, 2 bad
// arguments.
#include <chrono>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "assets/art/art.hpp"
#include "engine/data/paths.hpp"
#include "engine/gfx/png.hpp"
#include "rooms/layout_gen.hpp"
#include "rooms/level_data.hpp"
#include "rooms/level_rooms.hpp"
#include "startup/boot.hpp"

namespace {

namespace fs = std::filesystem;
using game::maps::WriteOutcome;

constexpr const char* kUsage =
    "usage: orvane-layout [--levels DIR] [--out DIR] [--room NUMBER|NAME]... [--tilesets DIR] "
    "[--check]\n";
// A region looks.txt does not know still gets a map; the look can be set afterwards.
constexpr const char* kFallbackLook = "cave";

struct Options {
    fs::path levels, out, tilesets;
    std::vector<std::string> rooms;
    bool check = false;
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](auto& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        bool ok = true;
        if (a == "--levels")
            ok = value(o.levels);
        else if (a == "--out")
            ok = value(o.out);
        else if (a == "--tilesets")
            ok = value(o.tilesets);
        else if (a == "--room")
            ok = value(o.rooms.emplace_back());
        else if (a == "--check")
            o.check = true;
        else
            ok = false;
        if (!ok) {
            std::cerr << "orvane-layout: bad argument '" << a << "'\n" << kUsage;
            return false;
        }
    }
    return true;
}

// The rooms named on the command line (by number or name), or all of them.
bool choose_rooms(const game::levels::LevelData& data, const std::vector<std::string>& asked,
                  std::vector<int>& out) {
    const std::vector<int> all = game::level_room_numbers(data);
    if (asked.empty()) {
        out = all;
        return true;
    }
    std::set<int> chosen;
    for (const std::string& a : asked) {
        bool found = false;
        for (int r : all)
            if (std::to_string(r) == a || game::maps::room_name_of(data, r) == a) {
                chosen.insert(r);
                found = true;
            }
        if (!found) {
            std::cerr << "orvane-layout: no room '" << a << "' in the level data\n";
            return false;
        }
    }
    out.assign(chosen.begin(), chosen.end());
    return true;
}

// Every ts_zona_* background as a PNG, where the maps' tile set entries point; a look whose tile
// set is not drawn yet is named and skipped.
void draw_tilesets(const fs::path& root, const fs::path& folder,
                   const std::set<std::string>& looks) {
    engine::SpriteBank sprites;
    engine::BackgroundBank backgrounds;
    if (!art::load_art(sprites, backgrounds, root)) {
        std::cerr << "orvane-layout: no art to draw the tile sets from\n";
        return;
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    int drawn = 0;
    for (const auto& [number, named] : backgrounds.all()) {
        const auto& [name, image] = named;
        if (!name.starts_with("ts_zona_")) continue;
        const fs::path file = folder / (name + ".png");
        if (engine::save_png(image, file.string()))
            ++drawn;
        else
            std::cerr << "orvane-layout: cannot write " << file.string() << '\n';
    }
    for (const std::string& look : looks)
        if (backgrounds.number_of("ts_zona_" + look) < 0)
            std::cout << "tile set ts_zona_" << look << ": not drawn yet, skipped\n";
    std::cout << drawn << " tile sets drawn into " << folder.string() << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h") {
            std::cout << kUsage;
            return 0;
        }
    Options o;
    if (!parse(argc, argv, o)) return 2;
    const fs::path root = engine::game_data_root(game::runtime_identity());
    if (o.levels.empty()) o.levels = root / "data" / "levels";
    if (o.out.empty()) o.out = root / "data" / "rooms";
    const fs::path looks_file = fs::exists(o.out / "looks.txt")
                                    ? o.out / "looks.txt"
                                    : root / "data" / "rooms" / "looks.txt";
    const game::maps::Looks looks = game::maps::read_looks(looks_file);
    const fs::path tables = fs::exists(o.out / "population.txt") ? o.out : root / "data" / "rooms";
    std::vector<std::string> table_problems;
    auto furnishings = game::maps::read_furnishings(tables, table_problems);
    for (const std::string& p : table_problems) std::cerr << "orvane-layout: " << p << '\n';

    const auto started = std::chrono::steady_clock::now();
    const auto data = game::levels::load_folder(o.levels);
    for (const auto& p : data.problems)
        std::cerr << "level data: " << game::levels::describe(p) << '\n';
    std::vector<int> rooms;
    if (!choose_rooms(data, o.rooms, rooms)) return 2;

    const game::maps::LayoutGenerator generator(data, std::move(furnishings));
    int written = 0, unchanged = 0, kept = 0, differing = 0, failed = 0;
    std::set<std::string> used_looks;
    for (int room : rooms) {
        const std::string name = game::maps::room_name_of(data, room);
        const std::string region = game::maps::region_of(data, room);
        std::string look = game::maps::look_of(looks, region, name);
        if (look.empty()) {
            std::cerr << "orvane-layout: " << name << ": region '" << region << "' has no look in "
                      << looks_file.string() << ", using " << kFallbackLook << '\n';
            look = kFallbackLook;
        }
        used_looks.insert(look);
        const auto map = generator.generate(room, look);
        const std::string file = game::maps::map_file_name(room, name);
        std::string error;
        switch (game::maps::write_or_keep(map, o.out, o.check, &error)) {
            case WriteOutcome::Written:
                ++written;
                break;
            case WriteOutcome::Unchanged:
                ++unchanged;
                break;
            case WriteOutcome::KeptEdited:
                std::cout << file << ": kept, edited\n";
                ++kept;
                break;
            case WriteOutcome::ReplacedUnreadable:
                std::cout << file << ": was no map (" << error << "), written over\n";
                ++written;
                break;
            case WriteOutcome::WouldWrite:
                std::cout << file << ": differs from the generator's\n";
                ++differing;
                break;
            case WriteOutcome::Failed:
                std::cerr << "orvane-layout: " << error << '\n';
                ++failed;
                break;
        }
    }
    if (!o.tilesets.empty() && !o.check) draw_tilesets(root, o.tilesets, used_looks);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
            .count();
    std::cout << rooms.size() << " rooms: " << written << " written, " << unchanged
              << " unchanged, " << kept << " kept (edited)";
    if (o.check) std::cout << ", " << differing << " differ";
    if (failed) std::cout << ", " << failed << " failed";
    std::cout << ", in " << int(ms) << " ms\n";
    return differing > 0 || failed > 0 ? 1 : 0;
}
