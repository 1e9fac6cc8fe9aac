// orvane-replay: runs the game headless from its first room, exactly as the executable does,
// feeding a script of timed events and writing screenshots and state dumps on the way; it can
// also hold the dumps against expected ones, which makes a recorded replay a regression test.
//
//   orvane-replay [--save-dir DIR | --keep-save] [--save-from DIR] [--seed N] [--lang CODE]
//                 [--frames N] [--script FILE] [--expect FILE] [--check DIR]
//                 [--room ROOM[:X,Y]] [--set NAME=VALUE]... [--shot FRAME:FILE.png]...
//                 [--dump FRAME:FILE.json]... [--draw-every-frame] [--walk ROOM|all [--ways-in N]]
//                 [--help]
//
// Frames are counted from 1: event "5 down z" is seen by the fifth frame the game runs, and
// "--shot 5:a.png" saves the picture that frame drew. Without --save-dir the run uses a fresh
// temporary save area and removes it at exit, unless --keep-save keeps it for a look. Only the
// frames of screenshots are rasterised (every draw handler runs in every frame all the same);
// --draw-every-frame rasterises them all, as the window does, to compare.
// --room starts a new game in any room (by number or name), arriving at X,Y when given, as an
// exit into it would: the start-up chain's first room runs its first frame, then the room comes.
// It also takes the tool's own rooms, named "test:..." (test_rooms.hpp).
// --set gives a number global, or one cell of a table of numbers, by its dump name ("MP=20",
// "ataque_s[0]=4") after the new-game values: the ones --room starts with, those of the script's
// "room" events, or, without either, the values the start-up gives.
// --walk runs the walker instead of a script: through every way in of the room (or of every
// room) to every way out, with every puzzle solved; it prints each problem and exits 1 on any.
// Exit status: 0, 1 when an expected dump differs or a file cannot be written, 2 for bad
// arguments.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "dump.hpp"
#include "engine/core/runtime.hpp"
#include "engine/data/json.hpp"
#include "engine/gfx/png.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/headless_platform.hpp"
#include "engine/platform/platform.hpp"
#include "player/chara0.hpp"
#include "player/damage.hpp"
#include "replay/expect.hpp"
#include "replay/script.hpp"
#include "rooms/level_data.hpp"
#include "rooms/level_rooms.hpp"
#include "rooms/room_catalogue.hpp"
#include "rooms/walker.hpp"
#include "startup/boot.hpp"
#include "state/game_state.hpp"
#include "state/global.hpp"
#include "state/globals_json.hpp"
#include "test_rooms.hpp"

namespace {

namespace fs = std::filesystem;

constexpr long kHourOfFrames = 60L * 60 * 60;
constexpr std::size_t kDifferencesShown = 10;

// "NAME=VALUE" or "NAME[INDEX]=VALUE", as --set and a replay folder's `set` file give it.
struct Setting {
    std::string text;  // as given, for the messages
    std::string name;
    std::optional<double> index;
    double value = 0;
};

struct Options {
    fs::path save_dir;
    std::string save_from;
    bool keep_save = false;
    bool draw_every_frame = false;
    std::uint64_t seed = 1;
    std::string lang;
    long frames = -1;
    std::string script_path, expect_path;
    int room = -1;
    std::string test_room;  // one of the tool's own rooms, instead of `room`
    double arrive_x = -1, arrive_y = -1;
    std::vector<int> walk;  // rooms to walk
    int ways_in = -1;
    std::vector<Setting> settings;
    std::vector<replay::ScriptEvent> script;
    std::map<long, nlohmann::json> expected;
    std::multimap<long, std::string> shots, dumps;
};

constexpr const char* kUsage =
    "usage: orvane-replay [--save-dir DIR | --keep-save] [--save-from DIR] [--seed N]\n"
    "                     [--lang CODE] [--frames N] [--script FILE] [--expect FILE]\n"
    "                     [--check DIR] [--room ROOM[:X,Y]] [--set NAME=VALUE]...\n"
    "                     [--shot FRAME:FILE.png]... [--dump FRAME:FILE.json]...\n"
    "                     [--draw-every-frame]\n"
    "                     [--walk ROOM|all [--ways-in N]] [--help]\n";

[[noreturn]] void usage(const std::string& problem) {
    std::cerr << "orvane-replay: " << problem << "\n" << kUsage;
    std::exit(2);
}

std::optional<long> whole_number(const std::string& s) {
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(s.c_str(), &end, 10);
    if (errno || *end || v < 0) return std::nullopt;
    return v;
}

std::pair<long, std::string> frame_and_file(const std::string& flag, const std::string& arg) {
    const auto colon = arg.find(':');
    const auto frame =
        colon == std::string::npos ? std::nullopt : whole_number(arg.substr(0, colon));
    if (!frame || *frame < 1 || colon + 1 >= arg.size())
        usage(flag + " wants FRAME:FILE with FRAME 1 or more, not '" + arg + "'");
    return {*frame, arg.substr(colon + 1)};
}

// The names of the tool's own rooms, for the messages.
std::string test_rooms_list() {
    std::string out;
    for (const std::string& name : replay::test_room_names())
        out += (out.empty() ? "" : ", ") + name;
    return out;
}

// "CuevaPrado1", "5", "CuevaPrado1:456,216" or one of the tool's rooms, "test:spells".
void room_and_arrival(const std::string& arg, Options& o) {
    // The tool's rooms carry a colon of their own.
    const std::size_t skip = replay::is_test_room_name(arg) ? replay::kTestRoomPrefix.size() : 0;
    const auto colon = arg.find(':', skip);
    const std::string room = arg.substr(0, colon);
    if (skip) {
        const auto names = replay::test_room_names();
        if (std::find(names.begin(), names.end(), room) == names.end())
            usage("--room: the tool has no room '" + room + "' (it has " + test_rooms_list() + ")");
        o.room = -1;
        o.test_room = room;
    } else {
        o.room = game::catalogue_number(room);
        if (const auto n = whole_number(room))
            o.room = game::room_name(int(*n)).empty() ? -1 : int(*n);
        if (o.room < 0)
            usage(
                "--room wants a room of the catalogue, by number or name, or one of the tool's (" +
                test_rooms_list() + "), not '" + room + "'");
        o.test_room.clear();
    }
    if (colon == std::string::npos) return;
    const std::string at = arg.substr(colon + 1);
    const auto comma = at.find(',');
    const auto x = comma == std::string::npos ? std::nullopt : whole_number(at.substr(0, comma));
    const auto y = comma == std::string::npos ? std::nullopt : whole_number(at.substr(comma + 1));
    if (!x || !y) usage("--room wants its arrival point as ROOM:X,Y, not '" + arg + "'");
    o.arrive_x = double(*x);
    o.arrive_y = double(*y);
}

std::string read_text(const std::string& what, const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) usage("cannot read the " + what + " " + path.string());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// "MP=20" or "ataque_s[0]=4": the name as the dump's globals section spells it, a cell number
// in brackets for a table, and a number.
Setting setting(const std::string& text, const std::string& where) {
    auto bad = [&](const std::string& why) -> Setting {
        usage(where + " wants NAME=VALUE or NAME[INDEX]=VALUE, not '" + text + "': " + why);
    };
    Setting s;
    s.text = text;
    const auto eq = text.find('=');
    if (eq == std::string::npos) return bad("no '='");
    s.name = text.substr(0, eq);
    if (const auto open = s.name.find('['); open != std::string::npos) {
        if (s.name.back() != ']') return bad("the cell number wants a closing ']'");
        const auto cell = whole_number(s.name.substr(open + 1, s.name.size() - open - 2));
        if (!cell) return bad("the cell number is no whole number");
        s.index = double(*cell);
        s.name.resize(open);
    }
    if (s.name.empty()) return bad("no name");
    const std::string value = text.substr(eq + 1);
    char* end = nullptr;
    errno = 0;
    s.value = value.empty() ? 0 : std::strtod(value.c_str(), &end);
    if (value.empty() || errno || *end || !std::isfinite(s.value))
        return bad("the value '" + value + "' is no number");
    return s;
}

// A folder's `set` file: one setting a line; blank lines and lines from "#" are left out.
void settings_file(const fs::path& path, Options& o) {
    std::istringstream in(read_text("set file", path));
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        if (const auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        std::string word, extra;
        if (!(words >> word)) continue;
        const std::string where = path.string() + ":" + std::to_string(n);
        if (words >> extra) usage(where + " holds more than one setting");
        o.settings.push_back(setting(word, where));
    }
}

// A path given twice, by its own flag and by --check, is a mistake rather than a choice.
void set_once(std::string& field, const std::string& flag, const std::string& path) {
    if (!field.empty())
        usage(flag +
              " is given twice (--check DIR gives a script, an expect file and its save files)");
    field = path;
}

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) usage(flag + " needs a value");
            return argv[++i];
        };
        if (flag == "--help" || flag == "-h") {
            std::cout << kUsage;
            std::exit(0);
        } else if (flag == "--save-dir") {
            o.save_dir = value();
        } else if (flag == "--keep-save") {
            o.keep_save = true;
        } else if (flag == "--draw-every-frame") {
            o.draw_every_frame = true;
        } else if (flag == "--save-from") {
            set_once(o.save_from, "--save-from", value());
        } else if (flag == "--seed") {
            const auto v = whole_number(value());
            if (!v) usage("--seed wants a whole number");
            o.seed = std::uint64_t(*v);
        } else if (flag == "--lang") {
            o.lang = value();
        } else if (flag == "--frames") {
            const auto v = whole_number(value());
            if (!v) usage("--frames wants a whole number");
            o.frames = *v;
        } else if (flag == "--script") {
            set_once(o.script_path, "--script", value());
        } else if (flag == "--expect") {
            set_once(o.expect_path, "--expect", value());
        } else if (flag == "--check") {
            const fs::path dir = value();
            if (!fs::is_directory(dir)) usage("--check wants a replay folder, not " + dir.string());
            set_once(o.script_path, "--script", (dir / "script").string());
            set_once(o.expect_path, "--expect", (dir / "expected.json").string());
            if (fs::is_directory(dir / "save"))
                set_once(o.save_from, "--save-from", (dir / "save").string());
            if (fs::exists(dir / "set")) settings_file(dir / "set", o);
            if (fs::exists(dir / "room")) {
                std::istringstream in(read_text("room file", dir / "room"));
                std::string room;
                in >> room;
                room_and_arrival(room, o);
            }
        } else if (flag == "--walk") {
            const std::string what = value();
            if (what == "all") {
                for (int n : game::level_room_numbers(game::levels::level_data()))
                    o.walk.push_back(n);
            } else {
                Options one;
                room_and_arrival(what, one);
                if (one.room < 0) usage("--walk takes the game's rooms, not the tool's");
                o.walk.push_back(one.room);
            }
        } else if (flag == "--ways-in") {
            const auto v = whole_number(value());
            if (!v) usage("--ways-in wants a whole number");
            o.ways_in = int(*v);
        } else if (flag == "--room") {
            room_and_arrival(value(), o);
        } else if (flag == "--set") {
            o.settings.push_back(setting(value(), "--set"));
        } else if (flag == "--shot") {
            o.shots.insert(frame_and_file(flag, value()));
        } else if (flag == "--dump") {
            o.dumps.insert(frame_and_file(flag, value()));
        } else {
            usage("unknown argument '" + flag + "'");
        }
    }
    std::string error;
    if (!o.script_path.empty()) {
        auto events = replay::parse_script(read_text("script", o.script_path), error);
        if (!events) usage(o.script_path + ": " + error);
        o.script = std::move(*events);
    }
    if (!o.expect_path.empty()) {
        auto expected = replay::parse_expectations(read_text("expect file", o.expect_path), error);
        if (!expected) usage(o.expect_path + ": " + error);
        o.expected = std::move(*expected);
    }
    if (!o.save_from.empty() && !fs::is_directory(o.save_from))
        usage("--save-from wants a folder, not " + o.save_from);
    if (o.keep_save && !o.save_dir.empty())
        usage("--keep-save is for the temporary save area; --save-dir's folder is always kept");
    // An output the run never reaches would be silently missing.
    for (const auto* outputs : {&o.shots, &o.dumps})
        if (o.frames >= 0 && !outputs->empty() && outputs->rbegin()->first > o.frames)
            usage((outputs == &o.shots ? "--shot" : "--dump") + std::string(" at frame ") +
                  std::to_string(outputs->rbegin()->first) + " is after the last frame (--frames " +
                  std::to_string(o.frames) + ")");
    return o;
}

// A run that checks expectations stops after its last output; any other runs until the game
// ends, an hour at most.
long last_frame(const Options& o) {
    if (o.frames >= 0) return o.frames;
    if (o.expected.empty()) return kHourOfFrames;
    long last = o.expected.rbegin()->first;
    for (const auto* outputs : {&o.shots, &o.dumps})
        if (!outputs->empty()) last = std::max(last, outputs->rbegin()->first);
    return last;
}

fs::path fresh_save_dir() {
    std::string templ = (fs::temp_directory_path() / "orvane-replay-XXXXXX").string();
    if (!mkdtemp(templ.data())) {
        std::cerr << "orvane-replay: cannot make a temporary save folder\n";
        std::exit(2);
    }
    return templ;
}

bool copy_save_area(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::create_directories(to, ec);
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (ec)
        std::cerr << "orvane-replay: cannot copy " << from.string() << ": " << ec.message() << "\n";
    return !ec;
}

bool write_dump(const nlohmann::json& dump, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    out << engine::dump_json(dump, 1) << "\n";
    return bool(out);
}

bool holds(const nlohmann::json& expected, const nlohmann::json& dump, const Options& o) {
    const auto lines = replay::differences(expected, dump);
    if (lines.empty()) return true;
    std::cerr << "orvane-replay: frame " << dump["frame"] << " differs from " << o.expect_path
              << ":\n";
    for (std::size_t i = 0; i < lines.size() && i < kDifferencesShown; ++i)
        std::cerr << "  " << lines[i] << "\n";
    if (lines.size() > kDifferencesShown)
        std::cerr << "  ... and " << lines.size() - kDifferencesShown << " more\n";
    return false;
}

// Why a setting the state took no value from failed: the global's name as the dump has it.
std::string why_not_set(const Setting& s) {
    const nlohmann::json globals = game::globals_json();
    const auto it = globals.find(s.name);
    if (it == globals.end()) return "the game has no global '" + s.name + "'";
    if (it->is_array()) {
        if (!s.index) return s.name + " is a table: give a cell, " + s.name + "[0]=...";
        if (*s.index >= double(it->size()))
            return s.name + " has " + std::to_string(it->size()) + " cells";
        return s.name + " holds no numbers";
    }
    if (!it->is_number()) return s.name + " is no number";
    if (s.index) return s.name + " is no table";
    return s.name + " is no plain number";
}

// The settings, after the new-game values; one the state cannot take ends the run.
void apply_settings(const Options& o) {
    for (const Setting& s : o.settings)
        if (!game::set_global_number(s.name, s.index, s.value)) {
            std::cerr << "orvane-replay: cannot set '" << s.text << "': " << why_not_set(s) << "\n";
            std::exit(2);
        }
}

// A new game's state in `room`, arriving at (x, y) (-1, -1: its placed position).
void new_game_in(engine::Runtime& rt, const Options& o, int room, double x, double y) {
    game::carga();
    apply_settings(o);
    game::global.X = x;
    game::global.Y = y;
    rt.goto_room(room);
}

// "FRAME room NAME": a new game's state in that room at its placed position, as --room starts.
void go_to_room(engine::Runtime& rt, const Options& o, const replay::ScriptEvent& e) {
    int room = game::catalogue_number(e.name);
    if (const auto n = whole_number(e.name)) room = game::room_name(int(*n)).empty() ? -1 : int(*n);
    if (replay::is_test_room_name(e.name)) room = replay::install_test_room(rt, e.name);
    if (room < 0) {
        std::cerr << "orvane-replay: frame " << e.frame << ": no room '" << e.name << "'\n";
        return;
    }
    new_game_in(rt, o, room, -1, -1);
}

// "FRAME save": the save point's part before its screen, wherever she stands.
void open_save_screen(engine::Runtime& rt) {
    if (const game::Chara0* p = rt.find<game::Chara0>()) {
        game::global.X = p->x;
        game::global.Y = p->y;
        const bool side = p->sprite_index == p->spdo_lado;
        game::global.chara_dir = p->sprite_index == p->spdo_arriba  ? 90
                                 : p->sprite_index == p->spdo_abajo ? 270
                                 : side && p->xs == 1               ? 0
                                                                    : 180;
    }
    game::global.ok = 0;
    rt.create_kind(engine::kinds().find("MenuGuardado"), 0, 0);
}

// "FRAME pad ...": what a backend reports of a pad, into the input.
void apply_pad(engine::Runtime& rt, const replay::ScriptEvent& e) {
    using Action = replay::ScriptEvent::PadAction;
    auto& in = rt.input();
    switch (e.pad_action) {
        case Action::Connect:
            in.gamepad_connect(e.pad, e.name);
            break;
        case Action::Lose:
            in.gamepad_disconnect(e.pad);
            break;
        case Action::Down:
        case Action::Up:
            in.gamepad_button(e.pad, e.control, e.pad_action == Action::Down);
            break;
        case Action::Axis:
            in.gamepad_axis(e.pad, e.control, e.value);
            break;
    }
}

// "FRAME focus lost|gained": the window losing or regaining the keyboard.
void apply_focus(engine::Runtime& rt, const replay::ScriptEvent& e) {
    if (auto* headless = dynamic_cast<engine::HeadlessPlatform*>(&rt.platform()))
        headless->pretend_focus(e.focused);
}

// A touch point lifts where it last was: a script names only where it goes down or moves.
void apply_touch(engine::Input& in, const replay::ScriptEvent& e) {
    const bool down = e.type == replay::ScriptEvent::Type::TouchDown;
    in.touch(e.point, down, down ? e.x : in.touch_x(e.point), down ? e.y : in.touch_y(e.point));
}

void apply(engine::Runtime& rt, const Options& o, const replay::ScriptEvent& e,
           std::optional<game::walk::Steer>& steer) {
    using Type = replay::ScriptEvent::Type;
    switch (e.type) {
        case Type::KeyDown:
            rt.input().key_down(e.key);
            break;
        case Type::KeyUp:
            rt.input().key_up(e.key);
            break;
        case Type::Hurt:
            game::quitar_vida(e.amount);
            break;
        case Type::Set:
            if (!game::set_global_number(
                    e.name, e.index < 0 ? std::nullopt : std::optional(e.index), e.amount))
                std::cerr << "orvane-replay: frame " << e.frame << ": no number global '" << e.name
                          << "'" << (e.index < 0 ? "" : " with that cell") << "\n";
            break;
        case Type::Room:
            go_to_room(rt, o, e);
            break;
        case Type::Save:
            open_save_screen(rt);
            break;
        case Type::Pad:
            apply_pad(rt, e);
            break;
        case Type::Focus:
            apply_focus(rt, e);
            break;
        case Type::TouchDown:
        case Type::TouchUp:
            apply_touch(rt.input(), e);
            break;
        case Type::Walk:
            steer.emplace();
            if (!steer->plan(rt, e.x, e.y)) {
                std::cerr << "orvane-replay: frame " << e.frame << ": no way to (" << e.x << ", "
                          << e.y << ")\n";
                steer.reset();
            }
            break;
    }
}

int walk(engine::Runtime& rt, const Options& o) {
    game::carga();
    game::walk::Report report;
    for (int room : o.walk) {
        const std::size_t before = report.problems.size();
        game::walk::walk_room(rt, game::levels::level_data(), room, report, o.ways_in);
        for (std::size_t k = before; k < report.problems.size(); ++k)
            std::cout << report.problems[k] << "\n";
    }
    std::cout << o.walk.size() << " rooms, " << report.walks << " walks, " << report.frames
              << " frames, " << report.problems.size() << " problems\n";
    return report.problems.empty() ? 0 : 1;
}

int run(engine::Runtime& rt, const Options& o) {
    const int first = game::boot(rt);
    if (first < 0) {
        std::cerr << "orvane-replay: the game has no first room\n";
        return 1;
    }
    rt.start(first);
    if (!o.walk.empty()) return walk(rt, o);
    // A new game's state, arriving as through an exit: the room comes after the first frame.
    if (!o.test_room.empty())
        new_game_in(rt, o, replay::install_test_room(rt, o.test_room), o.arrive_x, o.arrive_y);
    else if (o.room >= 0)
        new_game_in(rt, o, o.room, o.arrive_x, o.arrive_y);
    else
        apply_settings(o);

    const long last = last_frame(o);
    std::size_t next_event = 0;
    int status = 0;
    long f = 1;
    std::optional<game::walk::Steer> steer;
    for (; f <= last && !rt.ended(); ++f) {
        for (; next_event < o.script.size() && o.script[next_event].frame <= f; ++next_event)
            apply(rt, o, o.script[next_event], steer);
        if (steer && !steer->step(rt)) steer.reset();
        if (o.shots.count(f)) rt.want_picture();
        rt.frame();
        for (auto [it, end] = o.shots.equal_range(f); it != end; ++it)
            if (!engine::save_png(rt.screen(), it->second)) {
                std::cerr << "orvane-replay: cannot write " << it->second << "\n";
                status = 1;
            }
        const auto expected = o.expected.find(f);
        if (o.dumps.count(f) == 0 && expected == o.expected.end()) continue;
        const nlohmann::json dump = replay::state_dump(rt, f);
        for (auto [it, end] = o.dumps.equal_range(f); it != end; ++it)
            if (!write_dump(dump, it->second)) {
                std::cerr << "orvane-replay: cannot write " << it->second << "\n";
                status = 1;
            }
        if (expected != o.expected.end() && !holds(expected->second, dump, o)) status = 1;
    }
    if (const auto missed = o.expected.lower_bound(f); missed != o.expected.end()) {
        std::cerr << "orvane-replay: the run stopped after frame " << f - 1
                  << ", before the expected frame " << missed->first << "\n";
        status = 1;
    }
    // The game ended before an output's frame.
    for (const auto* outputs : {&o.shots, &o.dumps})
        for (auto it = outputs->lower_bound(f); it != outputs->end(); ++it) {
            std::cerr << "orvane-replay: the run stopped after frame " << f - 1 << ", before "
                      << it->second << " (frame " << it->first << ")\n";
            status = 1;
        }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    Options o = parse(argc, argv);
    const bool temporary = o.save_dir.empty();
    if (temporary) {
        o.save_dir = fresh_save_dir();
        std::cerr << "orvane-replay: temporary save area " << o.save_dir.string()
                  << (o.keep_save ? " (kept)\n" : " (removed at exit; --keep-save keeps it)\n");
    }
    if (!o.lang.empty()) {
        // The game reads the system language from the environment, as it does on a desktop.
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        setenv("LANG", o.lang.c_str(), 1);
    }
    int status = 2;
    if (o.save_from.empty() || copy_save_area(o.save_from, o.save_dir)) {
        engine::RuntimeConfig config;
        config.identity = game::runtime_identity();
        config.headless = true;
        config.draw_on_request = !o.draw_every_frame;
        config.save_dir = o.save_dir;
        config.seed = o.seed;
        engine::Runtime rt(config);
        rt.platform().open({});
        status = run(rt, o);
    }
    if (temporary && !o.keep_save) {
        std::error_code ec;
        fs::remove_all(o.save_dir, ec);
    }
    return status;
}
