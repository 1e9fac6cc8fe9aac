// The two tables read plainly, a word at a time; a bad line is named and left out, the rest of
// the table stands.
#include "rooms/population.hpp"

#include <charconv>
#include <cstdint>
#include <fstream>
#include <sstream>

#include "engine/core/kinds.hpp"
#include "rooms/layout_lint.hpp"

namespace game::maps {

namespace {

// Cuts the line at its first '#'; with none, find gives npos and substr keeps the whole line.
// Extraction by >> also skips a '\r', so files with CRLF endings give the same words although they
// are read in binary.
std::vector<std::string> words_of(const std::string& line) {
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// True only when the entire word is one number: "", "3x" and "+3" all fail, as does a value too
// big for int. "3x" still writes 3 to `out`, so callers must not use it after a failure.
bool to_int(std::string_view s, int& out) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// `N` or `A-B`.
bool parse_count(std::string_view s, int& least, int& most) {
    // "2-5" gives 2 and 5, and "4" gives 4 and 4. "-3" splits at its sign, leaves an empty left
    // half and is refused.
    const auto dash = s.find('-');
    if (dash == std::string_view::npos) {
        if (!to_int(s, least)) return false;
        most = least;
    } else if (!to_int(s.substr(0, dash), least) || !to_int(s.substr(dash + 1), most)) {
        return false;
    }
    // `most >= least` keeps the span in furnishings_of at 1 or more, so its modulo never divides
    // by zero. "0-2" is valid and may place nothing.
    return least >= 0 && most >= least && most <= 20;
}

// Blank and comment lines are counted but not passed on, so `number` matches the line an editor
// shows.
template <typename Each>
void each_line(std::string_view text, Each each) {
    std::istringstream in{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        const auto words = words_of(line);
        if (!words.empty()) each(number, words);
    }
}

// A fixed hash instead of a random generator: the same room, kind and line give the same value on
// every run. Unsigned arithmetic makes overflow wrap, and the cast to uint8_t keeps the result the
// same whether char is signed or not.
std::uint32_t draw(int room, std::string_view kind, int line) {
    std::uint64_t v = std::uint64_t(room) * 0x9E3779B97F4A7C15ull ^ std::uint64_t(line) << 40;
    for (char c : kind) v = (v ^ std::uint8_t(c)) * 0x100000001B3ull;
    v ^= v >> 31;
    v *= 0xBF58476D1CE4E5B9ull;
    return std::uint32_t(v >> 29);
}

// `ok` tells a file that cannot be opened from an empty one, since both return "".
std::string read_text(const std::filesystem::path& file, bool& ok) {
    std::ifstream in(file, std::ios::binary);
    ok = bool(in);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

std::vector<PopulationLine> parse_population(std::string_view text,
                                             std::vector<std::string>& problems) {
    std::vector<PopulationLine> out;
    each_line(text, [&](int number, const std::vector<std::string>& w) {
        auto bad = [&](const std::string& why) {
            problems.push_back("population.txt:" + std::to_string(number) + ": " + why);
        };
        if (w.size() < 3 || w.size() > 4) return bad("WHERE KIND COUNT [STAND] expected");
        PopulationLine p;
        p.where = w[0];
        p.kind = w[1];
        // Besides naming the line in messages, this number feeds draw(), so inserting a line
        // higher up can change the counts of the lines below it.
        p.line = number;
        if (w[2] == "rows") {
            if (w.size() == 4) return bad("a rows line takes no STAND");
            // row_monster_of looks only under the room name, the region and "*", so such a line
            // could never be picked.
            if (p.where == "start-zones") return bad("rows in the start zones name no region");
            p.rows = true;
            p.stand = Stand::Monster;
            out.push_back(std::move(p));
            return;
        }
        if (!parse_count(w[2], p.least, p.most)) return bad("a count of '" + w[2] + "'");
        if (w.size() == 4) {
            if (w[3] == "wall")
                p.stand = Stand::Wall;
            else if (w[3] == "open")
                p.stand = Stand::Open;
            else if (w[3] == "solid")
                p.stand = Stand::Solid;
            else if (w[3] == "monster")
                p.stand = Stand::Monster;
            else
                return bad("no way to stand called '" + w[3] + "'");
        }
        out.push_back(std::move(p));
    });
    return out;
}

std::map<int, std::string> parse_places(std::string_view text, std::vector<std::string>& problems) {
    std::map<int, std::string> out;
    each_line(text, [&](int number, const std::vector<std::string>& w) {
        int room = -1;
        if (w.size() != 3 || !to_int(w[0], room) || room < 0) {
            problems.push_back("places.txt:" + std::to_string(number) +
                               ": NUMBER NAME KIND expected");
            return;
        }
        // emplace leaves an existing entry alone: the first line for a room wins and the later one
        // is only reported.
        if (!out.emplace(room, w[2]).second)
            problems.push_back("places.txt:" + std::to_string(number) + ": room " + w[0] +
                               " has a marker already");
    });
    return out;
}

Furnishings read_furnishings(const std::filesystem::path& folder,
                             std::vector<std::string>& problems) {
    Furnishings f;
    bool ok = false;
    const std::string population = read_text(folder / "population.txt", ok);
    if (!ok) problems.push_back((folder / "population.txt").string() + ": cannot be read");
    f.population = parse_population(population, problems);
    const std::string places = read_text(folder / "places.txt", ok);
    if (!ok) problems.push_back((folder / "places.txt").string() + ": cannot be read");
    f.markers = parse_places(places, problems);
    // The registry is asked at each call, not copied here, so kinds registered after the tables
    // are read count too.
    f.exists = [](std::string_view kind) { return engine::kinds().find_if_any(kind) >= 0; };
    return f;
}

bool keeps_out_monsters(std::string_view look) { return look == "interior" || look == "city"; }

std::vector<Furnishing> furnishings_of(const Furnishings& f, int room, std::string_view name,
                                       std::string_view region, std::string_view look,
                                       bool start_zone) {
    std::vector<Furnishing> out;
    for (const PopulationLine& p : f.population) {
        const bool here = p.where == "*" || p.where == region || p.where == name ||
                          (p.where == "start-zones" && start_zone);
        // An empty std::function throws when called, hence the test before it. Skipping a line
        // does not shift the others' counts, as each draw depends on its own line alone.
        if (p.rows || !here || (f.exists && !f.exists(p.kind))) continue;
        if (p.stand == Stand::Monster && keeps_out_monsters(look)) continue;
        const int span = p.most - p.least + 1;
        // For "1-3" the span is 3, and a draw of 7 gives 1 + 7 % 3 = 2 pieces.
        const int count = p.least + int(draw(room, p.kind, p.line) % std::uint32_t(span));
        for (int k = 0; k < count; ++k) out.push_back({p.kind, p.stand});
    }
    return out;
}

std::string row_monster_of(const Furnishings& f, int room, std::string_view name,
                           std::string_view region, std::string_view look, int row) {
    if (keeps_out_monsters(look)) return {};
    std::vector<const PopulationLine*> choice;
    // Goes from the narrowest place to the widest and stops at the first with any line, so a
    // room's own lines replace its region's instead of joining them.
    for (std::string_view where : {name, region, std::string_view("*")}) {
        for (const PopulationLine& p : f.population)
            if (p.rows && p.where == where) choice.push_back(&p);
        if (!choice.empty()) break;
    }
    if (choice.empty()) return {};
    // The row number stands where furnishings_of passes the table line, so moving the whole group
    // in the table changes no pick; adding, removing or reordering its lines can. With three
    // choices, a draw of 10 takes index 1.
    const std::string& kind =
        choice[draw(room, "monster row", row) % std::uint32_t(choice.size())]->kind;
    if ((f.exists && !f.exists(kind)) || !levels::is_monster_kind(kind)) return {};
    return kind;
}

}  // namespace game::maps
