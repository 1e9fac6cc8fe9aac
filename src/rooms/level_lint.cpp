/*
 * Checks level data that has already been parsed and sorts what it finds into failures, which
 * contradict the data's own rules or totals, and notes, which only point out oddities. lint()
 * starts from the parser's problems and runs the checks one after another, each reading the same
 * LevelData and adding to one LintReport, so the order of the calls is the order of the messages.
 * The list of links between rooms is built once and serves both the check of the ways between
 * regions and the notes on one-way passages. Totals and ways are looked at only for the whole
 * world.
 */
#include "rooms/level_lint.hpp"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "rooms/room_catalogue.hpp"

namespace game::levels {

namespace {

// Arrival points off the grid that the world keeps as they are.
struct OddArrival {
    // The room is the one the exit stands in, not the one it leads to, and both coordinates must
    // match exactly for the note to appear.
    std::string_view room;
    int x, y;
};
constexpr OddArrival kOddArrivals[] = {
    {"QuestA7", 480, 546}, {"PicoCeleste5", 1108, 576}, {"DunasBlancas14", 360, 246}};

// Rooms whose pads may name a pad the room does not have: the player stays on her own pad.
constexpr std::string_view kPadsWithoutPartner[] = {"CasaEncantada"};

bool is(const Entry& e, std::string_view word) { return e.word == word; }

// An entry counts when its word is one of `words` and `also` agrees; without a test given, `also`
// is an empty std::function, which reads as false, and the word alone decides.
int count_words(const LevelData& d, std::initializer_list<std::string_view> words,
                const std::function<bool(const Entry&)>& also = {}) {
    int n = 0;
    for (const auto& [number, room] : d.rooms)
        for (const Entry& e : room.entries)
            if (std::find(words.begin(), words.end(), e.word) != words.end() && (!also || also(e)))
                ++n;
    return n;
}

// A set, because one chest number may be placed more than once: the totals below expect 602
// placements but 600 numbers.
int distinct_chests(const LevelData& d) {
    std::set<int> chests;
    for (const auto& [number, room] : d.rooms)
        for (const Entry& e : room.entries)
            if (is(e, "chest")) chests.insert(e.numbers[0]);
    return int(chests.size());
}

// Each row is a label, the expected total and the number found. Some rows rest on the same words,
// so one new exit changes both "exits" and "exit zones" (1107 + 8 wing pads = 1115), and both
// figures must be updated.
std::vector<Count> counts(const LevelData& d) {
    auto words = [&](std::initializer_list<std::string_view> ws) { return count_words(d, ws); };
    return {
        {"exit zones (exits and hub wing pads)", 1115, words({"exit", "wing-pad"})},
        {"exits", 1107, words({"exit"})},
        {"hub wing pads", 8, words({"wing-pad"})},
        {"checkpoint exits", 156,
         count_words(d, {"exit"}, [](const Entry& e) { return e.checkpoint; })},
        {"chest placements", 602, words({"chest"})},
        {"distinct chests", 600, distinct_chests(d)},
        {"buried spots", 46, words({"buried"})},
        {"padlocks", 39, words({"lock"})},
        {"cracks", 13, words({"crack"})},
        {"blockers", 117, words({"blocker"})},
        {"fights", 73, words({"monsters"})},
        {"switches", 68, words({"switch"})},
        {"reveal controllers", 21, words({"reveal"})},
        {"remote-release controllers", 19, words({"remote-release"})},
        {"balloons", 18, words({"balloon"})},
        {"candles", 17, words({"candle"})},
        {"flames", 16, words({"flame"})},
        {"rock-hole puzzles", 11, words({"rock-hole"})},
        {"pads", 236, words({"pad"})},
        {"portals", 7, words({"portal"})},
        {"guardians", 7, words({"guardian"})},
        {"story gates", 9, words({"story-gate"})},
        {"countdowns", 9, words({"timer"})},
        {"map marks", 206, words({"map"})},
        {"treasure statues", 25, words({"treasure-stone"})},
        {"museum stands", 48, words({"museum-monster", "museum-race", "museum-boss"})},
        {"mannequins", 8, words({"mannequin"})},
        {"house doors", 25, words({"door"})},
        {"signs", 58, words({"sign", "sign-text"})},
    };
}

struct Link {
    int from, to;
};

// Every way out of a room that the level data gives: exits (both of a conditional exit's
// targets), cracks, doors and the hub pads' wing rooms.
std::vector<Link> links(const LevelData& d) {
    // Doubled links and links from a room to itself are kept; neither user of the list minds, as
    // one looks for any match and the other puts the pairs into a set.
    std::vector<Link> out;
    for (const auto& [number, room] : d.rooms)
        for (const Entry& e : room.entries) {
            if (is(e, "exit") || is(e, "crack") || is(e, "door") || is(e, "wing-pad"))
                out.push_back({number, e.rooms[0]});
            for (const Instead& alt : e.instead) out.push_back({number, alt.room});
        }
    return out;
}

std::string name_of(int room) { return std::string(room_name(room)); }

void check_pads(const LevelData& d, LintReport& r) {
    for (const auto& [number, room] : d.rooms) {
        // Gathered in full before any pad is checked, since a pad may name one that comes later in
        // the room. With pads 1 to 2, 2 to 1 and 3 to 9, only pad 3 is reported.
        std::set<int> pads;
        for (const Entry& e : room.entries)
            if (is(e, "pad") || is(e, "wing-pad")) pads.insert(e.numbers[0]);
        const bool known = std::find(std::begin(kPadsWithoutPartner), std::end(kPadsWithoutPartner),
                                     room.name) != std::end(kPadsWithoutPartner);
        for (const Entry& e : room.entries) {
            if (!(is(e, "pad") || is(e, "wing-pad")) || pads.count(e.numbers[1])) continue;
            const std::string what = room.name + ": pad " + std::to_string(e.numbers[0]) +
                                     " sends to pad " + std::to_string(e.numbers[1]) +
                                     ", which the room does not have";
            // The same finding is a note for a listed room and a failure elsewhere, so a new room
            // with such a pad fails until it is listed.
            if (known)
                r.notes.push_back({room.file, e.line, what + " (she stays on her own pad)"});
            else
                r.failures.push_back({room.file, e.line, what});
        }
    }
}

void check_ways(const LevelData& d, const std::vector<Link>& ls, LintReport& r) {
    // Looks for a direct link only; a route through a third room does not count.
    auto linked = [&](int from, int to) {
        return std::any_of(ls.begin(), ls.end(),
                           [&](const Link& l) { return l.from == from && l.to == to; });
    };
    for (const Way& w : d.ways) {
        const int a = catalogue_number(w.from), b = catalogue_number(w.to);
        if (!linked(a, b))
            r.failures.push_back({"ways.txt", w.line, "no way from " + w.from + " to " + w.to});
        // A way written "->" is not asked for its return, and one that exists all the same is not
        // reported.
        if (w.both && !linked(b, a))
            r.failures.push_back(
                {"ways.txt", w.line, "no way back from " + w.to + " to " + w.from});
    }
}

void one_way_notes(const LevelData& d, const std::vector<Link>& ls, LintReport& r) {
    std::set<std::pair<int, int>> all;
    // Doors, wing pads and conditional exits count as ways back too, although notes are made for
    // exits and cracks alone and for their main target.
    for (const Link& l : ls) all.insert({l.from, l.to});
    std::set<std::pair<int, int>> told;
    for (const auto& [number, room] : d.rooms)
        for (const Entry& e : room.entries) {
            if (!(is(e, "exit") || is(e, "crack"))) continue;
            const int to = e.rooms[0];
            // The insert stands last so that only pairs without a way back are remembered. Three
            // such exits from one room to the same other room give a single note, at the line of
            // the first.
            if (to == number || all.count({to, number}) || !told.insert({number, to}).second)
                continue;
            r.notes.push_back({room.file, e.line,
                               room.name + ": the way to " + name_of(to) + " has no way back"});
        }
}

void oddity_notes(const LevelData& d, LintReport& r) {
    std::map<std::pair<int, int>, std::vector<std::string>> signs;
    for (const auto& [number, room] : d.rooms)
        for (const Entry& e : room.entries) {
            if (is(e, "sign")) signs[{e.numbers[0], e.numbers[1]}].push_back(room.name);
            if (!is(e, "exit") || e.numbers.size() != 2) continue;
            const int x = e.numbers[0], y = e.numbers[1];
            // True when exactly one coordinate is -1: (-1, 96) is noted, (-1, -1) is not.
            if ((x == -1) != (y == -1))
                r.notes.push_back({room.file, e.line,
                                   room.name + ": the exit to " + e.room_names[0] +
                                       " arrives at (" + std::to_string(x) + ", " +
                                       std::to_string(y) + "), which keeps the placed position"});
            for (const OddArrival& o : kOddArrivals)
                if (room.name == o.room && x == o.x && y == o.y)
                    r.notes.push_back({room.file, e.line,
                                       room.name + ": the exit to " + e.room_names[0] +
                                           " arrives off the grid at (" + std::to_string(x) + ", " +
                                           std::to_string(y) + "), kept as it is"});
        }
    for (const auto& [text, rooms] : signs) {
        if (rooms.size() < 2) continue;
        std::string list;
        for (const std::string& n : rooms) list += (list.empty() ? "" : ", ") + n;
        // No file or line is given, since the sign belongs to several rooms at once.
        r.notes.push_back({"", 0,
                           "sign " + std::to_string(text.first) + "/" +
                               std::to_string(text.second) + " stands in " +
                               std::to_string(rooms.size()) + " rooms: " + list});
    }
}

// A death inside a timed area puts the countdown away, so a checkpoint that brings her back into
// a timed room gives her the area's whole time again; the lint tells where that can happen.
void timed_checkpoint_notes(const LevelData& d, LintReport& r) {
    // Filled in a pass of its own, because an exit may lead to a room that comes later in the map.
    std::map<int, int> timed;  // room -> its countdown's seconds
    for (const auto& [number, room] : d.rooms)
        for (const Entry& e : room.entries)
            if (is(e, "timer") && !e.numbers.empty()) timed[number] = e.numbers[0];
    for (const auto& [number, room] : d.rooms)
        for (const Entry& e : room.entries) {
            if (!is(e, "exit") || !e.checkpoint) continue;
            const auto it = timed.find(e.rooms[0]);
            if (it == timed.end()) continue;
            r.notes.push_back({room.file, e.line,
                               room.name + ": the checkpoint exit to " + e.room_names[0] +
                                   " leads into a timed room (" + std::to_string(it->second) +
                                   " s); after a death there the count starts afresh"});
        }
}

}  // namespace

LintReport lint(const LevelData& data, bool whole_world) {
    LintReport r;
    // Lines that could not be read count as failures, also when only part of the world is checked.
    r.failures = data.problems;
    check_pads(data, r);
    const std::vector<Link> ls = links(data);
    if (whole_world) {
        r.counts = counts(data);
        for (const Count& c : r.counts)
            if (c.found != c.expected)
                r.failures.push_back({"", 0,
                                      c.what + ": " + std::to_string(c.found) + ", not " +
                                          std::to_string(c.expected)});
        check_ways(data, ls, r);
    }
    // Runs for partial data too, where a way back that lies in a room not loaded shows up as a
    // one-way note.
    one_way_notes(data, ls, r);
    oddity_notes(data, r);
    timed_checkpoint_notes(data, r);
    return r;
}

}  // namespace game::levels
