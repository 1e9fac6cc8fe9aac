// orvane-sound: writes the game's synthesised sounds as WAV files and lists the sound table,
// so that a person can listen to what the game plays without running it.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/sound/sound_list.hpp"
#include "engine/audio/wav.hpp"
#include "engine/data/paths.hpp"
#include "startup/boot.hpp"

namespace {

// Exit status for a faulty command line, an unknown sound number included; a table that cannot be
// read or a file that cannot be written gives 1.
constexpr int kBadArguments = 2;

int usage() {
    std::fprintf(stderr,
                 "usage: orvane-sound NUMBER OUT.wav\n"
                 "       orvane-sound --all DIR\n"
                 "       orvane-sound --list\n");
    return kBadArguments;
}

const char* group_name(engine::SoundGroup g) {
    return g == engine::SoundGroup::Music ? "music" : "effect";
}

int list(const std::vector<sound::SoundSpec>& table) {
    for (const auto& s : table) {
        // The length comes from rendering the whole sound, so listing synthesises every entry.
        double seconds = render(s).seconds();
        std::printf("%3d  %-18s %-6s %6.2f s  %s\n", s.number, s.name.c_str(), group_name(s.group),
                    seconds, s.use.c_str());
    }
    return 0;
}

bool write(const sound::SoundSpec& entry, const std::filesystem::path& out) {
    if (engine::write_wav(out, render(entry))) return true;
    std::fprintf(stderr, "orvane-sound: cannot write %s\n", out.string().c_str());
    return false;
}

int write_all(const std::vector<sound::SoundSpec>& table, const std::filesystem::path& dir) {
    std::error_code ec;
    // With the error code this overload reports failure without throwing; ec is not read, so a
    // directory that could not be made shows up as a failed write below.
    std::filesystem::create_directories(dir, ec);
    for (const auto& s : table) {
        char file[64];
        // Zero-padded so that names sort by number: sound 7 gives the prefix "007_".
        std::snprintf(file, sizeof file, "%03d_", s.number);
        if (!write(s, dir / (file + s.name + ".wav"))) return 1;
    }
    return 0;
}

int write_one(const std::vector<sound::SoundSpec>& table, const std::string& number,
              const std::filesystem::path& out) {
    int n = -1;
    try {
        std::size_t used = 0;
        n = std::stoi(number, &used);
        // stoi stops at the first character that is not a digit: "12abc" gives 12 with used = 2
        // against a size of 5, and is refused here.
        if (used != number.size()) return usage();
    } catch (const std::exception&) {
        // Reached when the text has no leading number or one too large for an int.
        return usage();
    }
    for (const auto& s : table)
        if (s.number == n) return write(s, out) ? 0 : 1;
    std::fprintf(stderr, "orvane-sound: no sound %d\n", n);
    return kBadArguments;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    bool listing = args.size() == 1 && args[0] == "--list";
    // "--list" with a second argument gets past this count check and is turned away by the prefix
    // test below.
    if (!listing && args.size() != 2) return usage();
    std::vector<sound::SoundSpec> table;
    std::string error;
    if (!sound::read_sound_table(engine::game_data_root(game::runtime_identity()), table, error)) {
        std::fprintf(stderr, "orvane-sound: %s\n", error.c_str());
        return 1;
    }
    if (listing) return list(table);
    if (args[0] == "--all") return write_all(table, args[1]);
    // Must follow the "--all" test, which shares the prefix. A single dash passes, so "-5" is
    // looked up as a number.
    if (args[0].rfind("--", 0) == 0) return usage();
    return write_one(table, args[0], args[1]);
}
