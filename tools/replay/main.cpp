// orvane-replay: runs the game headless from its first room, exactly as the executable does,
// feeding a script of timed key events and writing screenshots and state dumps on the way.
//
//   orvane-replay [--save-dir DIR] [--seed N] [--lang CODE] [--frames N] [--script FILE]
//                 [--shot FRAME:FILE.png]... [--dump FRAME:FILE.json]...
//
// Frames are counted from 1: event "5 down z" is seen by the fifth frame the game runs, and
// "--shot 5:a.png" saves the picture that frame drew.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/runtime.hpp"
#include "engine/gfx/png.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/platform.hpp"
#include "startup/boot.hpp"
#include "state/globals_json.hpp"
#include "replay/script.hpp"
#include <cerrno>
#include <nlohmann/json.hpp>

namespace {

constexpr long kHourOfFrames = 60L * 60 * 60;

struct Options {
    std::filesystem::path save_dir;
    std::uint64_t seed = 1;
    std::string lang;
    long frames = -1;
    std::vector<replay::ScriptEvent> script;
    std::multimap<long, std::string> shots, dumps;
};

[[noreturn]] void usage(const std::string& problem) {
    std::cerr << "orvane-replay: " << problem << "\n"
              << "usage: orvane-replay [--save-dir DIR] [--seed N] [--lang CODE] [--frames N]\n"
                 "                     [--script FILE] [--shot FRAME:FILE.png]... "
                 "[--dump FRAME:FILE.json]...\n";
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
    const auto frame = colon == std::string::npos ? std::nullopt : whole_number(arg.substr(0, colon));
    if (!frame || *frame < 1 || colon + 1 >= arg.size())
        usage(flag + " wants FRAME:FILE with FRAME 1 or more, not '" + arg + "'");
    return {*frame, arg.substr(colon + 1)};
}

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) usage(flag + " needs a value");
            return argv[++i];
        };
        if (flag == "--save-dir") {
            o.save_dir = value();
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
            const std::string path = value();
            std::ifstream in(path);
            if (!in) usage("cannot read the script " + path);
            std::stringstream text;
            text << in.rdbuf();
            std::string error;
            auto events = replay::parse_script(text.str(), error);
            if (!events) usage(path + ": " + error);
            o.script = std::move(*events);
        } else if (flag == "--shot") {
            o.shots.insert(frame_and_file(flag, value()));
        } else if (flag == "--dump") {
            o.dumps.insert(frame_and_file(flag, value()));
        } else {
            usage("unknown argument '" + flag + "'");
        }
    }
    return o;
}

std::filesystem::path fresh_save_dir() {
    std::string templ = (std::filesystem::temp_directory_path() / "orvane-replay-XXXXXX").string();
    if (!mkdtemp(templ.data())) {
        std::cerr << "orvane-replay: cannot make a temporary save folder\n";
        std::exit(2);
    }
    return templ;
}

bool write_dump(engine::Runtime& rt, long frame, const std::string& path) {
    nlohmann::json d;
    d["frame"] = frame;
    d["room"] = {{"number", rt.room()}, {"name", rt.room_info().name}};
    d["globals"] = game::globals_json();
    auto& list = d["instances"] = nlohmann::json::array();
    for (engine::Instance* i : rt.all_of(engine::kNoKind, true)) {
        list.push_back({{"id", i->id()},
                        {"kind", i->kind_name()},
                        {"x", i->x.get()},
                        {"y", i->y.get()},
                        {"depth", i->depth},
                        {"sprite", i->sprite_index.get()},
                        {"image_index", i->image_index},
                        {"visible", i->visible},
                        {"active", i->active()}});
    }
    std::ofstream out(path, std::ios::binary);
    out << d.dump(1) << "\n";
    return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
    Options o = parse(argc, argv);
    if (o.save_dir.empty()) {
        o.save_dir = fresh_save_dir();
        std::cerr << "orvane-replay: save area " << o.save_dir.string() << "\n";
    }
    if (!o.lang.empty()) {
        // The game reads the system language from the environment, as it does on a desktop.
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        setenv("LANG", o.lang.c_str(), 1);
    }
    engine::RuntimeConfig config;
    config.identity = game::runtime_identity();
    config.headless = true;
    config.save_dir = o.save_dir;
    config.seed = o.seed;
    engine::Runtime rt(config);
    rt.platform().open({});
    const int first = game::boot(rt);
    if (first < 0) {
        std::cerr << "orvane-replay: the game has no first room\n";
        return 1;
    }
    rt.start(first);

    const long last = o.frames >= 0 ? o.frames : kHourOfFrames;
    std::size_t next_event = 0;
    int status = 0;
    for (long f = 1; f <= last && !rt.ended(); ++f) {
        for (; next_event < o.script.size() && o.script[next_event].frame <= f; ++next_event) {
            const auto& e = o.script[next_event];
            if (e.down)
                rt.input().key_down(e.key);
            else
                rt.input().key_up(e.key);
        }
        rt.frame();
        for (auto [it, end] = o.shots.equal_range(f); it != end; ++it)
            if (!engine::save_png(rt.screen(), it->second)) {
                std::cerr << "orvane-replay: cannot write " << it->second << "\n";
                status = 1;
            }
        for (auto [it, end] = o.dumps.equal_range(f); it != end; ++it)
            if (!write_dump(rt, f, it->second)) {
                std::cerr << "orvane-replay: cannot write " << it->second << "\n";
                status = 1;
            }
    }
    return status;
}
