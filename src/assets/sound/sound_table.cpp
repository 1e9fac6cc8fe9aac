// Reading the sound table. Unknown keys are refused as well as bad values: a misspelt
// "relase" would otherwise pass silently and leave a sound subtly wrong.
#include "assets/sound/sound_table.hpp"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/data/json.hpp"

namespace sound {
namespace {

using nlohmann::json;

// Thrown by the readers below; read_table adds the sound's position and name to it, and
// parse_sound_table turns it into the returned error text.
struct TableError {
    std::string message;
};

// Being [[noreturn]] lets read_group end in a call to it without a return value.
[[noreturn]] void fail(const std::string& message) { throw TableError{message}; }

// Runs before an object's fields are read, because the helpers below look keys up on the
// assumption that they have an object.
void check_keys(const json& obj, const std::set<std::string>& allowed, const std::string& where) {
    if (!obj.is_object()) fail(where + ": not an object");
    for (const auto& [key, value] : obj.items())
        if (!allowed.count(key)) fail(where + ": unknown key \"" + key + "\"");
}

// The key is tested first because operator[] on a const json must not be given a missing key. The
// fallback is not held to the range, which lets read_sound use -1 for "missing".
double number(const json& obj, const char* key, double lo, double hi, double fallback) {
    if (!obj.contains(key)) return fallback;
    const json& v = obj[key];
    if (!v.is_number()) fail(std::string(key) + " is not a number");
    double d = v.get<double>();
    // Written as a negated "inside" test so that a NaN would fail it too.
    if (!(d >= lo && d <= hi)) {
        std::ostringstream m;
        m << key << " = " << d << " is outside " << lo << " .. " << hi;
        fail(m.str());
    }
    return d;
}

// The library stores 4.0 as a floating-point number, so it is refused even though its value is
// whole. The range is tested on the double, before the conversion to int.
int whole(const json& obj, const char* key, int lo, int hi, int fallback) {
    if (obj.contains(key) && !obj[key].is_number_integer())
        fail(std::string(key) + " is not a whole number");
    return int(number(obj, key, lo, hi, fallback));
}

std::string text(const json& obj, const char* key, const std::string& fallback) {
    if (!obj.contains(key)) return fallback;
    if (!obj[key].is_string()) fail(std::string(key) + " is not a string");
    return obj[key].get<std::string>();
}

// The keys that read_tone and read_pitch understand. A new tone field must be added here as well,
// or check_keys refuses it. Effects add "repeat" and "every" to a copy, instruments add "gate".
const std::set<std::string> kToneKeys = {
    "wave",  "start",     "length",      "freq",         "note",          "to",      "sweep",
    "steps", "step_time", "attack",      "decay",        "sustain",       "release", "volume",
    "duty",  "lowpass",   "lowpass_end", "vibrato_rate", "vibrato_depth", "pan"};

// The order matters: "note" overrides "freq", and "to" overrides "sweep" and is measured from the
// final frequency. Going from 440 to 880 gives 12 * log2(2) = 12 semitones.
void read_pitch(const json& obj, Tone& t) {
    t.freq = number(obj, "freq", 1, 20000, t.freq);
    if (obj.contains("note")) {
        int midi = 0;
        if (!parse_note(text(obj, "note", ""), midi)) fail("bad note name");
        t.freq = midi_to_hz(midi);
    }
    t.sweep = number(obj, "sweep", -96, 96, t.sweep);
    if (obj.contains("to")) t.sweep = 12 * std::log2(number(obj, "to", 1, 20000, 1) / t.freq);
    if (obj.contains("steps")) {
        if (!obj["steps"].is_array()) fail("steps is not a list");
        // A given list replaces the one in the base tone instead of extending it.
        t.steps.clear();
        for (const json& s : obj["steps"]) {
            if (!s.is_number()) fail("steps holds a non-number");
            if (!(std::abs(s.get<double>()) <= 96)) fail("steps holds a bend outside -96 .. 96");
            t.steps.push_back(s.get<double>());
        }
    }
    t.step_time = number(obj, "step_time", 0, 10, t.step_time);
}

// Reads the tone fields present in `obj` over `base`.
Tone read_tone(const json& obj, Tone base) {
    if (obj.contains("wave") && !parse_wave(text(obj, "wave", ""), base.wave)) fail("bad wave");
    base.start = number(obj, "start", 0, 60, base.start);
    base.length = number(obj, "length", 0.001, 60, base.length);
    read_pitch(obj, base);
    base.attack = number(obj, "attack", 0, 10, base.attack);
    base.decay = number(obj, "decay", 0, 10, base.decay);
    base.sustain = number(obj, "sustain", 0, 1, base.sustain);
    base.release = number(obj, "release", 0, 10, base.release);
    base.volume = number(obj, "volume", 0, 4, base.volume);
    base.duty = number(obj, "duty", 0.05, 0.95, base.duty);
    base.lowpass = number(obj, "lowpass", 0, 20000, base.lowpass);
    base.lowpass_end = number(obj, "lowpass_end", 0, 20000, base.lowpass_end);
    base.vibrato_rate = number(obj, "vibrato_rate", 0, 50, base.vibrato_rate);
    base.vibrato_depth = number(obj, "vibrato_depth", 0, 12, base.vibrato_depth);
    base.pan = number(obj, "pan", -1, 1, base.pan);
    return base;
}

struct Library {
    std::map<std::string, json> instruments;
    std::map<std::string, std::map<char, Tone>> kits;
};

// An effect's tones; "repeat" and "every" copy a tone at a regular spacing.
std::vector<Tone> read_tones(const json& list, std::uint32_t seed) {
    if (!list.is_array() || list.empty()) fail("tones is not a non-empty list");
    std::vector<Tone> tones;
    std::set<std::string> keys = kToneKeys;
    keys.insert({"repeat", "every"});
    for (const json& obj : list) {
        check_keys(obj, keys, "tone " + std::to_string(tones.size()));
        Tone t = read_tone(obj, Tone{});
        int repeat = whole(obj, "repeat", 1, 64, 1);
        double every = number(obj, "every", 0, 10, 0);
        for (int r = 0; r < repeat; ++r) {
            // The index counts every copy made so far, so repeats of a noise tone differ. In sound
            // 2 the third tone gets 2 * 977 + 2 + 1 = 1957.
            t.seed = seed * 977u + std::uint32_t(tones.size()) + 1;
            tones.push_back(t);
            // Moved on after the copy is stored, so the first copy keeps the written start: start
            // 0.1, every 0.2 and repeat 3 give 0.1, 0.3 and 0.5.
            t.start += every;
        }
    }
    return tones;
}

std::vector<Step> read_pattern(const json& obj) {
    std::vector<Step> steps;
    std::string error;
    if (!parse_pattern(text(obj, "pattern", ""), steps, error)) fail("pattern: " + error);
    return steps;
}

Line read_line(const json& obj, const Library& lib) {
    check_keys(obj, {"instrument", "octave", "chords", "pattern", "volume", "pan", "gate"}, "line");
    auto it = lib.instruments.find(text(obj, "instrument", ""));
    if (it == lib.instruments.end()) fail("unknown instrument");
    Line line;
    // The library keeps instruments as JSON because "gate" belongs to the line, not to Tone;
    // read_library has already checked these values.
    line.instrument = read_tone(it->second, Tone{});
    line.gate = number(it->second, "gate", 0.05, 4, line.gate);
    // The line's gate wins over the instrument's, which wins over the default of 0.85. Volume and
    // pan below also replace the instrument's value; they do not scale it.
    line.gate = number(obj, "gate", 0.05, 4, line.gate);
    line.instrument.volume = number(obj, "volume", 0, 4, line.instrument.volume);
    line.instrument.pan = number(obj, "pan", -1, 1, line.instrument.pan);
    line.octave = whole(obj, "octave", -4, 4, 0);
    // Tested by hand because value() would throw the library's own exception for a non-boolean,
    // and read_table's handler, which adds the sound's name, catches only TableError.
    if (obj.contains("chords") && !obj["chords"].is_boolean()) fail("chords is not true/false");
    line.follow_chords = obj.value("chords", false);
    line.steps = read_pattern(obj);
    return line;
}

// Splits the text as parse_pattern does, but here a token is a set of letters struck together, and
// "-" is a letter like the others instead of a hold.
DrumLine read_drums(const json& obj, const Library& lib) {
    check_keys(obj, {"kit", "pattern"}, "drums");
    auto it = lib.kits.find(text(obj, "kit", ""));
    if (it == lib.kits.end()) fail("unknown kit");
    DrumLine d{it->second, {}};
    std::stringstream in(text(obj, "pattern", ""));
    std::string token;
    while (in >> token) {
        if (token == "|") continue;
        // Emptied, not skipped: a rest must still take up a step, or every later hit would come
        // too early.
        if (token == ".") token.clear();
        for (char c : token)
            if (!d.kit.count(c)) fail(std::string("drum letter '") + c + "' is not in the kit");
        d.steps.push_back(token);
    }
    if (d.steps.empty()) fail("empty drum pattern");
    return d;
}

void read_track_timing(const json& e, Track& t) {
    t.tempo = number(e, "tempo", 20, 400, t.tempo);
    t.steps_per_beat = whole(e, "steps_per_beat", 1, 8, t.steps_per_beat);
    t.beats_per_bar = whole(e, "beats_per_bar", 1, 16, t.beats_per_bar);
    t.bars = whole(e, "bars", 1, 128, t.bars);
    // Needs the four values above, already within their ranges. 30 bars of 4 beats at tempo 120
    // are exactly 60 s and pass.
    if (t.seconds() > 60) fail("track longer than 60 s");
    if (e.contains("root") && !parse_note(text(e, "root", ""), t.root)) fail("bad root note");
    if (e.contains("scale") && !parse_scale(text(e, "scale", ""), t.scale)) fail("bad scale");
    // For a track "chords" is a list of degrees, one per bar; for a line it is a boolean that says
    // whether to follow them. The default single chord is dropped before the list is read.
    if (e.contains("chords")) {
        if (!e["chords"].is_array() || e["chords"].empty()) fail("chords is not a list");
        t.chords.clear();
        for (const json& c : e["chords"]) {
            if (!c.is_number_integer() || c.get<int>() < 1 || c.get<int>() > 14)
                fail("chords holds a bad degree");
            t.chords.push_back(c.get<int>());
        }
    }
}

Track read_track(const json& e, const Library& lib, int sound_number) {
    Track t;
    // Derived from the sound's number, so a sound's noise is the same on each rendering, and
    // number 0 still gives a seed other than 0.
    t.seed = std::uint32_t(sound_number) + 1;
    read_track_timing(e, t);
    if (e.contains("loop") && !e["loop"].is_boolean()) fail("loop is not true/false");
    t.loop = e.value("loop", true);
    t.peak = number(e, "peak", 0.05, 1, t.peak);
    if (e.contains("lines") && !e["lines"].is_array()) fail("lines is not a list");
    if (e.contains("drums") && !e["drums"].is_array()) fail("drums is not a list");
    // A missing list reads as an empty one, so the test below fails only when both are missing or
    // empty.
    for (const json& l : e.value("lines", json::array())) t.lines.push_back(read_line(l, lib));
    for (const json& d : e.value("drums", json::array())) t.drums.push_back(read_drums(d, lib));
    if (t.lines.empty() && t.drums.empty()) fail("a track needs lines or drums");
    return t;
}

engine::SoundGroup read_group(const json& e) {
    std::string g = text(e, "group", "");
    if (g == "music") return engine::SoundGroup::Music;
    if (g == "effect") return engine::SoundGroup::Effects;
    fail("group must be \"music\" or \"effect\"");
}

SoundSpec read_sound(const json& e, const Library& lib) {
    check_keys(e,
               {"number", "name", "group", "use", "peak", "tones", "tempo", "steps_per_beat",
                "beats_per_bar", "bars", "root", "scale", "chords", "lines", "drums", "loop"},
               "sound");
    SoundSpec s;
    // The fallback lies outside the accepted range, so -1 can only mean that the key is absent.
    s.number = whole(e, "number", 0, 999, -1);
    if (s.number < 0) fail("missing number");
    s.name = text(e, "name", "");
    if (s.name.empty()) fail("missing name");
    s.group = read_group(e);
    s.use = text(e, "use", "");
    // The presence of "tones" decides how a sound is made, not its group, so an effect can be a
    // sequenced track too.
    s.sequenced = !e.contains("tones");
    if (s.sequenced) {
        s.track = read_track(e, lib, s.number);
    } else {
        s.peak = number(e, "peak", 0.05, 1, s.peak);
        s.tones = read_tones(e["tones"], std::uint32_t(s.number));
    }
    return s;
}

// Must run before any sound is read, since read_line and read_drums look their instruments and
// kits up in the result.
Library read_library(const json& root) {
    Library lib;
    const json instruments = root.value("instruments", json::object());
    const json kits = root.value("kits", json::object());
    for (const auto& [name, obj] : instruments.items()) {
        std::set<std::string> keys = kToneKeys;
        keys.insert("gate");
        check_keys(obj, keys, "instrument " + name);
        read_tone(obj, Tone{});  // refuse bad values here rather than at first use
        lib.instruments[name] = obj;
    }
    for (const auto& [name, kit] : kits.items()) {
        if (!kit.is_object()) fail("kit " + name + " is not an object");
        for (const auto& [letter, tone] : kit.items()) {
            // Kits are keyed by a single char, so a letter that takes several bytes is refused.
            // "." is refused because read_drums takes it for a rest.
            if (letter.size() != 1 || letter == ".") fail("kit " + name + ": bad letter");
            check_keys(tone, kToneKeys, "kit " + name + " " + letter);
            // The first letter creates the kit's entry, so a kit without letters is never stored
            // and read_drums reports it as unknown.
            lib.kits[name][letter[0]] = read_tone(tone, Tone{});
        }
    }
    return lib;
}

std::vector<SoundSpec> read_table(const json& root) {
    check_keys(root, {"instruments", "kits", "sounds", "about"}, "table");
    Library lib = read_library(root);
    if (!root.contains("sounds") || !root["sounds"].is_array()) fail("no list of sounds");
    std::vector<SoundSpec> out;
    std::set<int> numbers;
    std::set<std::string> names;
    for (const json& e : root["sounds"]) {
        std::string where = "sound #" + std::to_string(out.size());
        try {
            out.push_back(read_sound(e, lib));
        } catch (const TableError& err) {
            // value() throws on anything but an object, hence the test before the name is looked
            // up.
            fail(where + " (" + (e.is_object() ? e.value("name", std::string("?")) : "?") +
                 "): " + err.message);
        }
        // Placed after the try block, so that the handler does not add the position to the message
        // a second time.
        if (!numbers.insert(out.back().number).second) fail(where + ": number used twice");
        if (!names.insert(out.back().name).second) fail(where + ": name used twice");
    }
    return out;
}

}  // namespace

bool parse_sound_table(const std::string& text, std::vector<SoundSpec>& out, std::string& error) {
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        error = "the sound table is empty";
        return false;
    }
    const auto root = engine::parse_json(text);
    if (!root) {
        error = "not valid JSON";
        return false;
    }
    try {
        // Assigned only once the whole table has been read, so a bad entry does not leave half a
        // list here.
        out = read_table(*root);
        return true;
    } catch (const TableError& e) {
        error = e.message;
    } catch (const json::exception& e) {
        error = e.what();
    }
    return false;
}

// A track carries its own peak; entry.peak counts only for sounds made of tones.
engine::SoundBuffer render(const SoundSpec& entry) {
    return entry.sequenced ? render_track(entry.track) : render_effect(entry.tones, entry.peak);
}

}  // namespace sound
