// Reading the level files. A line is split into words; the options (`+cp`, `sprite=`, `frame=`,
// `invisible`, `keep-if ...`, `quiet`, `instead ... if ...`) come off first, and what is left
// must match the word's pattern in the word table. Whatever goes wrong is one problem on that
// line, and the line places nothing.
#include "rooms/level_data.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>

#include "engine/data/files.hpp"
#include "engine/data/paths.hpp"
#include "rooms/level_words.hpp"
#include "rooms/room_catalogue.hpp"
#include "state/global.hpp"

namespace game::levels {

namespace {

// The size limit, 4 MiB, that load_folder() hands to engine::read_data_file for the region files,
// warps.txt and ways.txt alike.
constexpr std::size_t kLevelFileCap = 4 * 1024 * 1024;

// A run of spaces and tabs counts as one gap, so no empty word comes out, and a blank line gives
// an empty vector. The parsers take ws.front() unasked, which is why they call skip() first.
// match() splits its patterns with this too.
std::vector<std::string> words_of(std::string_view line) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
        if (j > i) out.emplace_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

// The result is a view into the same characters, so it must not outlive the string it was cut
// from.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// The whole text must be one number: "12" gives 12 and "-1" gives -1, while "", "12a", "+4" and a
// number too big for an int all give nullopt.
std::optional<int> integer(std::string_view s) {
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// "flag:12", "!chest:618", "story>41", "trades>=4", "cat1" ...
std::optional<Condition> condition(std::string_view s) {
    Condition c;
    // The mark comes off before the test is named, so it works with each kind: "!chest:618"
    // becomes Chest, 618, negated.
    if (!s.empty() && s.front() == '!') {
        c.negated = true;
        s.remove_prefix(1);
    }
    if (s == "cat1" || s == "cat2") {
        c.what = s == "cat1" ? Condition::What::Cat1 : Condition::What::Cat2;
        return c;
    }
    struct Named {
        std::string_view name;
        Condition::What what;
    };
    // These tests leave op at Set. holds() uses the number as an index for a flag or a chest and
    // compares it with the worn suit for a suit.
    constexpr Named kSetTests[] = {{"flag:", Condition::What::Flag},
                                   {"chest:", Condition::What::Chest},
                                   {"suit:", Condition::What::Suit}};
    for (const Named& n : kSetTests)
        if (s.starts_with(n.name)) {
            const auto v = integer(s.substr(n.name.size()));
            if (!v) return std::nullopt;
            c.what = n.what;
            c.value = *v;
            return c;
        }
    constexpr Named kCounts[] = {{"story", Condition::What::Story},
                                 {"trades", Condition::What::Trades},
                                 {"oneiric", Condition::What::Oneiric}};
    struct OpText {
        std::string_view text;
        Condition::Op op;
    };
    // Two-character operators first, so ">=" is not read as ">" and "=4".
    constexpr OpText kOps[] = {{">=", Condition::Op::GreaterEqual},
                               {"<=", Condition::Op::LessEqual},
                               {">", Condition::Op::Greater},
                               {"<", Condition::Op::Less}};
    // "story>41" leaves ">41" after the name; ">=" and "<=" do not fit, ">" does, and 41 becomes
    // the value. A name without one of the four operators, such as "story=4", falls through to
    // nullopt and so is no condition.
    for (const Named& n : kCounts) {
        if (!s.starts_with(n.name)) continue;
        const std::string_view rest = s.substr(n.name.size());
        for (const OpText& o : kOps)
            if (rest.starts_with(o.text)) {
                const auto v = integer(rest.substr(o.text.size()));
                if (!v) return std::nullopt;
                c.what = n.what;
                c.op = o.op;
                c.value = *v;
                return c;
            }
    }
    return std::nullopt;
}

// Made afresh for each line, holding references to the file name and the data being filled. Once
// `failed` is set it stays set, and the callers test it to decide whether the line places
// anything.
struct LineReader {
    const std::string& file;
    int line;
    LevelData& into;
    std::string room_name = {};  // the room the line belongs to, named in its problems
    bool failed = false;

    // The first problem wins and later ones are dropped, so code that runs on for a few steps
    // after an error can report again without giving the line a second message.
    void problem(std::string message) {
        if (failed) return;
        failed = true;
        if (!room_name.empty()) message = room_name + ": " + message;
        into.problems.push_back({file, line, std::move(message)});
    }

    // An unknown name is reported but its negative number is still returned, so `failed` must be
    // tested before the number is used.
    int room(const std::string& name) {
        const int n = catalogue_number(name);
        if (n < 0) problem("'" + name + "' is not a room of the catalogue");
        return n;
    }
};

// Takes `keep-if` conditions off the front of `ws` from index i; stops at the first word that
// is not a condition.
std::vector<Condition> conditions(const std::vector<std::string>& ws, std::size_t& i, LineReader& r,
                                  std::string_view after) {
    std::vector<Condition> out;
    // In "keep-if flag:12 !chest:618 quiet" two conditions are taken and i is left on "quiet",
    // which entry() then reads as an option. A misspelt condition after a good one ends the list
    // the same way and is then read as a positional argument.
    while (i < ws.size()) {
        const auto c = condition(ws[i]);
        if (!c) break;
        out.push_back(*c);
        ++i;
    }
    if (out.empty()) r.problem(std::string(after) + " wants at least one condition");
    return out;
}

// Matches the positional words against a pattern: N a number, R a room, F a number or "wing",
// a lower-case word itself, [ ... ] an optional group taken whole or not at all.
bool match(std::string_view pattern, const std::vector<std::string>& args, std::size_t& at,
           Entry& e, LineReader& r) {
    // `at` is shared with the calls made for optional groups and ends on the first word not used;
    // the caller compares it with the number of words to find surplus ones. The entry is filled
    // along the way, so after a false it holds only part of the line and must be thrown away.
    const std::vector<std::string> ps = words_of(pattern);
    for (std::size_t k = 0; k < ps.size(); ++k) {
        const std::string& p = ps[k];
        if (p == "[") {
            // Finds the bracket that closes this group, counting nested ones, and leaves `end` one
            // past it. For "R [ N N ]" the "[" is at k = 1 and `end` stops at 5, so `inner`
            // becomes "N N " and k is set to 4, the "]", for the loop to step over.
            std::size_t depth = 1, end = k + 1;
            for (; end < ps.size() && depth > 0; ++end) {
                if (ps[end] == "[") ++depth;
                if (ps[end] == "]") --depth;
            }
            std::string inner;
            for (std::size_t q = k + 1; q + 1 < end; ++q) inner += ps[q] + " ";
            // With no words left the group counts as not given, and that is no problem.
            if (at < args.size()) {
                // An optional group is there when its first word fits.
                const std::string first = words_of(inner).front();
                // Once its first word fits, the group must match to its end: "R [ N N ]" given a
                // room and a single number fails with too few arguments. A first word that does
                // not fit leaves `at` alone, so the word goes to the next part of the pattern or
                // is reported as surplus.
                const bool fits = (first == "N" || first == "F") ? integer(args[at]).has_value()
                                  : first == "R"                 ? true
                                                                 : args[at] == first;
                if (fits && !match(inner, args, at, e, r)) return false;
            }
            k = end - 1;
            continue;
        }
        if (at >= args.size()) {
            r.problem("too few arguments for '" + e.word + "' (" + std::string(pattern) + ")");
            return false;
        }
        const std::string& a = args[at++];
        if (p == "N") {
            const auto v = integer(a);
            if (!v) {
                r.problem("'" + a + "' is not a whole number");
                return false;
            }
            e.numbers.push_back(*v);
        } else if (p == "F") {
            // The -1 holds the floor's place in `numbers`, so later numbers keep their index;
            // wing_floor tells it from a -1 that was typed.
            if (a == "wing") {
                e.wing_floor = true;
                e.numbers.push_back(-1);
            } else if (const auto v = integer(a)) {
                e.numbers.push_back(*v);
            } else {
                r.problem("'" + a + "' is neither a floor number nor 'wing'");
                return false;
            }
        } else if (p == "R") {
            // The name is kept beside the number because messages, such as the lint's notes, print
            // it.
            e.room_names.push_back(a);
            e.rooms.push_back(r.room(a));
            if (r.failed) return false;
        } else if (a != p) {
            r.problem("expected '" + p + "', found '" + a + "'");
            return false;
        } else {
            e.labels.push_back(a);
        }
    }
    return true;
}

// The rest of the line after the word: one text for both languages, or "Spanish | English".
void own_text(std::string_view line, Entry& e) {
    // Cut from the raw line and not from its words, so spacing inside the text survives. The
    // search stops at the word itself, since nothing but blanks stands before it. "sign-text Hola
    // | Hello" gives "Hola" and "Hello"; without a bar both languages get the same text.
    const std::string_view rest = line.substr(line.find(e.word) + e.word.size());
    const std::size_t bar = rest.find('|');
    e.text = std::string(trim(rest.substr(0, bar)));
    e.text_en = bar == std::string_view::npos ? e.text : std::string(trim(rest.substr(bar + 1)));
}

// Needs a line that skip() lets through, because it takes the first word unasked. On nullopt the
// reason is already among the problems.
std::optional<Entry> entry(std::string_view text, LineReader& r) {
    const std::vector<std::string> ws = words_of(text);
    Entry e;
    e.word = ws.front();
    e.line = r.line;
    const WordRule* rule = word_rule(e.word);
    if (!rule) {
        r.problem("'" + e.word + "' is no word of the level data");
        return std::nullopt;
    }
    // Handled before the options are looked for, so a "quiet" or "+cp" inside a sign's text stays
    // text.
    if (e.word == "sign-text" || e.word == "text") {
        own_text(text, e);
        if (e.text.empty()) r.problem(e.word + " wants a text");
        if (r.failed) return std::nullopt;
        return e;
    }
    std::vector<std::string> args;
    // Options may stand anywhere after the word, between arguments too. The loop header does not
    // advance i: each branch must move it past what it used, or the loop would not end.
    for (std::size_t i = 1; i < ws.size();) {
        const std::string& w = ws[i];
        if (w == "+cp") {
            e.checkpoint = true;
            ++i;
        } else if (w == "invisible") {
            e.invisible = true;
            ++i;
        } else if (w == "quiet") {
            e.quiet = true;
            ++i;
        } else if (w.starts_with("sprite=")) {
            e.sprite = w.substr(7);
            if (e.sprite.empty()) r.problem("sprite= wants a sprite name");
            ++i;
        } else if (w.starts_with("frame=")) {
            // Frames count from 0, which leaves -1 free to mean that none was given.
            const auto v = integer(std::string_view(w).substr(6));
            if (!v || *v < 0) r.problem("frame= wants a frame number, not '" + w + "'");
            e.frame = v.value_or(-1);
            ++i;
        } else if (w == "keep-if") {
            ++i;
            e.keep_if = conditions(ws, i, r, "keep-if");
        } else if (w == "instead") {
            if (e.word != "exit") r.problem("only an exit can lead another way");
            std::vector<std::string> way;
            // In "exit A 48 96 instead B 16 32 if flag:12 story>41" this gathers B, 16 and 32 and
            // stops on "if"; the step after it puts i on the first condition.
            for (++i; i < ws.size() && ws[i] != "if"; ++i) way.push_back(ws[i]);
            if (i >= ws.size()) r.problem("'instead' wants its 'if' and the conditions");
            ++i;
            Instead alt;
            alt.when = conditions(ws, i, r, "instead ... if");
            // match() writes into an Entry, so the other way is read into a spare one; otherwise
            // its room and numbers would be added to those of the exit itself.
            Entry scratch;
            scratch.word = e.word;
            std::size_t at = 0;
            // "B" alone is enough and leaves x and y at -1, her placed position there. "B 16"
            // fails inside match(), and "B 16 32 5" matches but leaves a word over.
            if (!r.failed && match("R [ N N ]", way, at, scratch, r) && at != way.size())
                r.problem("too many words after 'instead'");
            if (!r.failed) {
                alt.room = scratch.rooms.front();
                alt.room_name = scratch.room_names.front();
                if (scratch.numbers.size() == 2) {
                    alt.x = scratch.numbers[0];
                    alt.y = scratch.numbers[1];
                }
            }
            // Added even when the way was bad; the test of `failed` at the end of this pass then
            // drops the whole entry.
            e.instead.push_back(std::move(alt));
        } else {
            args.push_back(w);
            ++i;
        }
        if (r.failed) return std::nullopt;
    }
    if (e.checkpoint && !rule->checkpoint_allowed)
        r.problem("+cp belongs to exits and cracks, not to '" + e.word + "'");
    std::size_t at = 0;
    if (!r.failed && match(rule->pattern, args, at, e, r) && at != args.size())
        r.problem("too many arguments for '" + e.word + "' (" + std::string(rule->pattern) + ")");
    // Left to the end because only now are the numbers and rooms known to follow the word's
    // pattern. An empty answer means that nothing was found wrong.
    if (!r.failed) {
        std::string why = check_indices(e);
        if (!why.empty()) r.problem(std::move(why));
    }
    if (r.failed) return std::nullopt;
    return e;
}

// A '#' makes a comment only as the first character after the blanks; further on it is part of the
// line.
bool skip(std::string_view line) {
    line = trim(line);
    return line.empty() || line.front() == '#';
}

}  // namespace

std::string describe(const Problem& p) {
    const std::string line = p.line > 0 ? ":" + std::to_string(p.line) : "";
    return p.file + line + ": " + p.message;
}

// Reads the game state at the moment of the call and keeps nothing, so the answer can change as
// the game goes on.
bool holds(const Condition& c) {
    // Compares a counter with the condition's value. condition() gives story, trades and oneiric
    // tests one of the four comparisons, so the Set case serves Conditions built in some other way
    // and asks for a counter that is not zero.
    auto count = [&](double v) {
        switch (c.op) {
            case Condition::Op::Less:
                return v < c.value;
            case Condition::Op::LessEqual:
                return v <= c.value;
            case Condition::Op::Greater:
                return v > c.value;
            case Condition::Op::GreaterEqual:
                return v >= c.value;
            case Condition::Op::Set:
                return v != 0;
        }
        return false;
    };
    bool yes = false;
    switch (c.what) {
        case Condition::What::Flag:
            yes = global.puzzle[c.value] != 0;
            break;
        case Condition::What::Chest:
            yes = global.cofre[c.value] != 0;
            break;
        case Condition::What::Suit:
            yes = global.currentSuit == c.value;
            break;
        case Condition::What::Cat1:
            yes = global.gatover1 != 0;
            break;
        case Condition::What::Cat2:
            yes = global.gatover2 != 0;
            break;
        case Condition::What::Story:
            yes = count(global.hacer);
            break;
        case Condition::What::Trades:
            yes = count(global.cambios);
            break;
        case Condition::What::Oneiric:
            yes = count(global.oniricos);
            break;
    }
    // Turns the answer round when negated: for "!chest:618" with an unopened entry of 0, false !=
    // true holds.
    return yes != c.negated;
}

// True for an empty list, so an entry without keep-if conditions passes.
bool all_hold(const std::vector<Condition>& cs) {
    return std::all_of(cs.begin(), cs.end(), [](const Condition& c) { return holds(c); });
}

std::vector<WayIn> ways_in(const LevelData& data) {
    std::vector<WayIn> out;
    // Rooms come in number order, as the map keeps them, and the warps after all rooms. The row in
    // `from` counts the room's entries from 0; it is not the file's line, and a line that failed
    // to parse has no row.
    for (const auto& [number, room] : data.rooms)
        for (std::size_t k = 0; k < room.entries.size(); ++k) {
            const Entry& e = room.entries[k];
            const std::string from = room.name + " row " + std::to_string(k);
            const std::vector<int>& n = e.numbers;
            // An exit's numbers are x and y or nothing. A crack has one number before them, so {5,
            // 48, 96} arrives at (48, 96). Doors and wing pads carry no point and give -1 for
            // both.
            if (e.word == "exit")
                out.push_back(
                    {e.rooms[0], n.size() == 2 ? n[0] : -1.0, n.size() == 2 ? n[1] : -1.0, from});
            else if (e.word == "crack")
                out.push_back(
                    {e.rooms[0], n.size() == 3 ? n[1] : -1.0, n.size() == 3 ? n[2] : -1.0, from});
            else if (e.word == "door" || e.word == "wing-pad")
                out.push_back({e.rooms[0], -1, -1, from});
            // The conditions are not tested here: an exit's other rooms are listed whatever the
            // state of the game.
            for (const Instead& alt : e.instead) out.push_back({alt.room, alt.x, alt.y, from});
        }
    for (const Warp& w : data.warps) out.push_back({w.room, w.x, w.y, "warp " + w.name});
    return out;
}

void parse_region(std::string_view text, const std::string& file, LevelData& into) {
    const std::vector<std::string> lines = engine::split_lines(text);
    // The room that instance lines go to, or null while there is none. It points into into.rooms;
    // a std::map does not move its elements when others are added, so the pointer stays good.
    Room* current = nullptr;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        if (skip(line)) continue;
        LineReader r{file, int(i + 1), into};
        const std::vector<std::string> ws = words_of(line);
        if (ws.front() == "room") {
            // Cleared before the checks, so that the instances under a bad room line are reported
            // one by one and not added to the room above it.
            current = nullptr;
            const auto number = ws.size() == 3 ? integer(ws[1]) : std::nullopt;
            if (!number) {
                r.problem("a room line is 'room NUMBER NAME'");
                continue;
            }
            // Number and name are both written in the file and must agree with the catalogue, so a
            // slip in either one is caught.
            if (room_name(*number) != ws[2]) {
                r.problem("room " + ws[1] + " is '" + std::string(room_name(*number)) +
                          "' in the catalogue, not '" + ws[2] + "'");
                continue;
            }
            // Asked before the [] below, which would create the room. `into` is shared by the
            // region files, so a room given in two files is caught too; the first one keeps its
            // rows.
            if (into.rooms.count(*number)) {
                r.problem("room " + ws[2] + " is given twice");
                continue;
            }
            Room& room = into.rooms[*number];
            room.number = *number;
            room.name = ws[2];
            room.file = file;
            room.line = r.line;
            current = &room;
            continue;
        }
        if (!current) {
            r.problem("an instance before the first room line");
            continue;
        }
        // Set for instance lines only, so their messages begin with the room's name; messages
        // about room lines name the room themselves.
        r.room_name = current->name;
        if (auto e = entry(line, r)) current->entries.push_back(std::move(*e));
    }
}

void parse_warps(std::string_view text, const std::string& file, LevelData& into) {
    const std::vector<std::string> lines = engine::split_lines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (skip(lines[i])) continue;
        LineReader r{file, int(i + 1), into};
        const std::vector<std::string> ws = words_of(lines[i]);
        const auto x = ws.size() == 4 ? integer(ws[2]) : std::nullopt;
        const auto y = ws.size() == 4 ? integer(ws[3]) : std::nullopt;
        if (!x || !y) {
            r.problem("a warp line is 'NAME ROOM X Y'");
            continue;
        }
        // r.room() may report a problem while the warp is being built, so `failed` is tested
        // afterwards and a warp to an unknown room is dropped.
        Warp w{ws[0], r.room(ws[1]), ws[1], double(*x), double(*y), r.line};
        if (!r.failed) into.warps.push_back(std::move(w));
    }
}

void parse_ways(std::string_view text, const std::string& file, LevelData& into) {
    const std::vector<std::string> lines = engine::split_lines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (skip(lines[i])) continue;
        LineReader r{file, int(i + 1), into};
        const std::vector<std::string> ws = words_of(lines[i]);
        if (ws.size() != 3 || (ws[1] != "<->" && ws[1] != "->")) {
            r.problem("a way line is 'FROM <-> TO' or 'FROM -> TO'");
            continue;
        }
        // Called only for the check. The way keeps the names, and the lint looks their numbers up
        // again.
        r.room(ws[0]);
        r.room(ws[2]);
        if (!r.failed) into.ways.push_back({ws[0], ws[2], ws[1] == "<->", r.line});
    }
}

LevelData load_folder(const std::filesystem::path& folder) {
    LevelData data;
    std::error_code ec;
    std::vector<std::filesystem::path> regions;
    // With `ec` given, a folder that cannot be opened yields an empty range instead of an
    // exception, and the error is reported after the loop.
    for (const auto& f : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = f.path().filename().string();
        // The leading digit marks a region file; warps.txt and ways.txt lack it and go to parsers
        // of their own.
        if (f.path().extension() == ".txt" && name.size() > 4 && std::isdigit(name[0]))
            regions.push_back(f.path());
    }
    if (ec) data.problems.push_back({folder.string(), 0, "the level folder cannot be read"});
    // A directory is listed in no set order. Sorting makes the problems come out the same on each
    // run, and settles which copy of a doubled room is the first.
    std::sort(regions.begin(), regions.end());
    // Takes any of the three parse functions, as they share one signature. A file that cannot be
    // read adds a problem without a line number, and the others are still read.
    auto read = [&](const std::filesystem::path& p, auto parse) {
        const engine::ReadResult got = engine::read_data_file(p, kLevelFileCap);
        if (!got.bytes) {
            data.problems.push_back({p.filename().string(), 0, engine::describe(got.error)});
            return;
        }
        parse(*got.bytes, p.filename().string(), data);
    };
    for (const auto& p : regions) read(p, parse_region);
    read(folder / "warps.txt", parse_warps);
    read(folder / "ways.txt", parse_ways);
    return data;
}

namespace {
// The one copy that level_data() and reload_level_data() share. An empty optional means not read
// yet, which differs from data read and found to hold no rooms.
std::optional<LevelData>& store() {
    static std::optional<LevelData> data;
    return data;
}
}  // namespace

const LevelData& level_data() {
    // Problems are printed at this first load only. If reload_level_data() has filled the store
    // before, nothing is read or printed here.
    if (!store()) {
        store() = load_folder(engine::game_data_root() / "data" / "levels");
        for (const Problem& p : store()->problems)
            std::fprintf(stderr, "level data: %s\n", describe(p).c_str());
    }
    return *store();
}

// Replaces the stored data, so pointers and references to its rooms, entries or warps taken
// earlier must not be used afterwards. It prints nothing; the problems are in the data for the
// caller to look at.
void reload_level_data(const std::filesystem::path& folder) { store() = load_folder(folder); }

}  // namespace game::levels
