// orvane-lint: checks every room's level data and prints one line per problem, with its file,
// line and room, then the notes (ways with no way back, oddities kept on purpose) and the counts.
//
//   orvane-lint [--quiet] [--levels-only] [FOLDER]
//
// FOLDER defaults to the game's own data/levels; the room maps are read from the folder "rooms"
// beside it, unless --levels-only. --quiet leaves out the notes and the counts.
// Exit status: 0 when nothing fails, 1 when something does, 2 for bad arguments.
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "engine/data/paths.hpp"
#include "rooms/layout_lint.hpp"
#include "rooms/level_lint.hpp"
#include "startup/boot.hpp"

int main(int argc, char** argv) {
    bool quiet = false, levels_only = false;
    std::string folder;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::cout << "usage: orvane-lint [--quiet] [--levels-only] [FOLDER]\n";
            return 0;
        }
        if (a == "--quiet") {
            quiet = true;
        } else if (a == "--levels-only") {
            levels_only = true;
        } else if (!a.empty() && a[0] != '-' && folder.empty()) {
            folder = a;
        } else {
            std::cerr << "orvane-lint: unknown argument '" << a << "'\n"
                      << "usage: orvane-lint [--quiet] [--levels-only] [FOLDER]\n";
            return 2;
        }
    }
    if (folder.empty())
        folder = (engine::game_data_root(game::runtime_identity()) / "data" / "levels").string();
    const auto data = game::levels::load_folder(folder);
    auto report = game::levels::lint(data);
    if (!levels_only)
        game::levels::lint_layouts(data, std::filesystem::path(folder).parent_path() / "rooms",
                                   report);
    auto print = [](const char* what, const game::levels::Problem& p) {
        std::cout << what << ": " << (p.file.empty() ? "" : game::levels::describe(p))
                  << (p.file.empty() ? p.message : "") << "\n";
    };
    for (const auto& p : report.failures) print("error", p);
    if (!quiet) {
        for (const auto& p : report.notes) print("note", p);
        for (const auto& c : report.counts)
            std::cout << "count: " << c.what << " " << c.found << " (" << c.expected << ")\n";
    }
    std::cout << data.rooms.size() << " rooms, " << report.failures.size() << " failures, "
              << report.notes.size() << " notes\n";
    return report.clean() ? 0 : 1;
}
