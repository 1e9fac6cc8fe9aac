// Reading the catalogue tables. Every field is checked before a record is kept, so that a typo
// in the data costs one sprite and a message, never the game.
#include "assets/art/catalogue.hpp"

#include <algorithm>
#include <set>

#include "assets/art/routines.hpp"
#include "engine/data/json.hpp"

namespace art {

using nlohmann::json;

// Turns the JSON tables into records, with read_table as the path both share: it parses the text,
// gathers the palettes, then runs a reader on each list entry and keeps the record if the reader
// reports no error and its number and name are new. The readers are chains of small field checks
// that stop at the first error text, which ends up in the log beside the record's label. Only a
// fault in the table's overall shape makes the parse fail. Look's getters serve the drawing
// routines later and give the caller's fallback for an option the record left out.
double Look::num(const std::string& key, double fallback) const {
    auto it = nums.find(key);
    return it == nums.end() ? fallback : it->second;
}

std::string Look::str(const std::string& key, const std::string& fallback) const {
    auto it = strs.find(key);
    return it == strs.end() ? fallback : it->second;
}

std::optional<engine::Pixel> parse_color(std::string_view text) {
    // The length is tested first, so an empty text never reaches text[0].
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    // Alpha starts opaque and is overwritten only by the nine-character form.
    unsigned v[4] = {0, 0, 0, 255};
    // i steps over digit pairs, which sit at i + 1 and i + 2 because of the '#'. For "#ff8000", i
    // = 0 gives 255, i = 2 gives 128 and i = 4 gives 0; i = 6 fails the test, so alpha stays 255.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        unsigned byte = 0;
        for (int k = 1; k <= 2; ++k) {
            const char c = text[i + k];
            const int d = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
            if (d < 0) return std::nullopt;
            byte = byte * 16 + unsigned(d);
        }
        v[i / 2] = byte;
    }
    return engine::rgba(int(v[0]), int(v[1]), int(v[2]), int(v[3]));
}

namespace {

using Palettes = std::map<std::string, std::vector<engine::Pixel>>;

// Throws nothing: each reader returns an error text, empty on success.
std::string read_colors(const json& list, std::vector<engine::Pixel>& out) {
    // On an error, out may already hold the colours before the bad one, so callers pass a local
    // list and drop it.
    if (!list.is_array()) return "colours are not a list";
    for (const auto& c : list) {
        auto p = c.is_string() ? parse_color(c.get<std::string>()) : std::nullopt;
        if (!p) return "bad colour " + c.dump();
        out.push_back(*p);
    }
    return {};
}

// A bad palette is only logged and left out; a look that names it is then refused as using an
// unknown palette. An error text comes back only when "palettes" itself has the wrong shape, and
// that fails the whole table.
std::string read_palettes(const json& root, Palettes& out, std::ostream& log) {
    if (!root.contains("palettes")) return {};
    const json& pals = root["palettes"];
    if (!pals.is_object()) return "\"palettes\" is not an object";
    for (const auto& [name, list] : pals.items()) {
        std::vector<engine::Pixel> colors;
        if (auto err = read_colors(list, colors); !err.empty())
            log << "art: palette " << name << " skipped: " << err << '\n';
        else
            out[name] = std::move(colors);
    }
    return {};
}

std::string read_look(const json& j, const Palettes& pals, Look& look) {
    if (!j.is_object()) return "look is not an object";
    if (!j.contains("kind") || !j["kind"].is_string()) return "look has no kind";
    look.kind = j["kind"].get<std::string>();
    if (!find_routine(look.kind)) return "unknown look kind \"" + look.kind + "\"";
    if (j.contains("palette")) {
        if (!j["palette"].is_string()) return "palette is not a name";
        auto it = pals.find(j["palette"].get<std::string>());
        if (it == pals.end()) return "unknown palette " + j["palette"].dump();
        look.colors = it->second;
    }
    if (j.contains("colors")) {
        std::vector<engine::Pixel> own;
        if (auto err = read_colors(j["colors"], own); !err.empty()) return err;
        // Own colours are laid over the palette slot by slot: with a palette of three and one own
        // colour, slot 0 changes and slots 1 and 2 stay. A longer own list extends the palette.
        for (std::size_t i = 0; i < own.size(); ++i) {
            if (i < look.colors.size())
                look.colors[i] = own[i];
            else
                look.colors.push_back(own[i]);
        }
    }
    for (const auto& [key, v] : j.items()) {
        if (key == "kind" || key == "palette" || key == "colors") continue;
        if (v.is_number())
            look.nums[key] = std::clamp(v.get<double>(), -1e6, 1e6);
        else if (v.is_boolean())
            look.nums[key] = v.get<bool>() ? 1 : 0;
        else if (v.is_string())
            look.strs[key] = v.get<std::string>();
        else
            return "option " + key + " is neither a number nor a text";
    }
    return {};
}

// False means either missing or bad, so a caller with an optional field must test contains first.
// out is written only on success.
bool read_int(const json& j, const char* key, int lo, int hi, int& out) {
    if (!j.contains(key) || !j[key].is_number_integer()) return false;
    // Read wide, so that the range is tested before the value is narrowed to int.
    const auto v = j[key].get<long long>();
    if (v < lo || v > hi) return false;
    out = int(v);
    return true;
}

std::string read_pair(const json& j, const char* key, int& a, int& b) {
    // A missing pair is no error: a and b keep the defaults they came with.
    if (!j.contains(key)) return {};
    const json& p = j[key];
    if (!p.is_array() || p.size() != 2 || !p[0].is_number_integer() || !p[1].is_number_integer())
        return std::string(key) + " is not two whole numbers";
    a = p[0].get<int>();
    b = p[1].get<int>();
    return {};
}

std::string read_mask(const json& j, engine::Mask& mask) {
    if (!j.contains("mask")) return {};
    const json& m = j["mask"];
    // Exactly one key is required, which makes begin() valid below and the shape unambiguous.
    if (!m.is_object() || m.size() != 1)
        return "mask is not {\"box\": [...]} or {\"ellipse\": [...]}";
    const std::string shape = m.begin().key();
    const json& v = m.begin().value();
    if (shape != "box" && shape != "ellipse") return "unknown mask shape " + shape;
    if (!v.is_array() || v.size() != 4) return "mask needs four numbers";
    int e[4];
    for (int i = 0; i < 4; ++i) {
        if (!v[i].is_number_integer()) return "mask needs four whole numbers";
        e[i] = v[i].get<int>();
    }
    // The order is left, top, right, bottom. Equal edges pass, so [3, 3, 3, 3] is accepted.
    if (e[2] < e[0] || e[3] < e[1]) return "mask right/bottom before left/top";
    mask = shape == "box" ? engine::Mask::box(e[0], e[1], e[2], e[3])
                          : engine::Mask::ellipse(e[0], e[1], e[2], e[3]);
    return {};
}

std::string read_common(const json& j, int& number, std::string& name, int& w, int& h) {
    if (!j.is_object()) return "record is not an object";
    if (!read_int(j, "n", 0, 99999, number)) return "bad or missing number \"n\"";
    if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
        return "bad or missing name";
    name = j["name"].get<std::string>();
    if (!read_int(j, "w", 1, 4096, w) || !read_int(j, "h", 1, 4096, h)) return "bad size";
    return {};
}

std::string read_sprite(const json& j, const Palettes& pals, SpriteRecord& r) {
    if (auto e = read_common(j, r.number, r.name, r.width, r.height); !e.empty()) return e;
    // Tighter than the 4096 in read_common: a picture 2000 wide can be a background but not a
    // sprite.
    if (r.width > 1024 || r.height > 1024) return "sprite larger than 1024";
    if (j.contains("frames") && !read_int(j, "frames", 1, 64, r.frames)) return "bad frame count";
    if (auto e = read_pair(j, "origin", r.xorigin, r.yorigin); !e.empty()) return e;
    if (auto e = read_mask(j, r.mask); !e.empty()) return e;
    if (!j.contains("look")) return "no look";
    if (auto e = read_look(j["look"], pals, r.look); !e.empty()) return e;
    // This check comes last because it needs the finished look together with the size.
    return check_look(r.look, r.width, r.height);
}

std::string read_background(const json& j, const Palettes& pals, BackgroundRecord& r) {
    if (auto e = read_common(j, r.number, r.name, r.width, r.height); !e.empty()) return e;
    if (!j.contains("look")) return "no look";
    if (auto e = read_look(j["look"], pals, r.look); !e.empty()) return e;
    return check_look(r.look, r.width, r.height);
}

// Called for refused records, so it assumes nothing about the entry's shape and falls back from
// name to number to "?".
std::string label(const json& j) {
    if (j.is_object() && j.contains("name") && j["name"].is_string())
        return j["name"].get<std::string>();
    if (j.is_object() && j.contains("n")) return "#" + j["n"].dump();
    return "?";
}

template <class Record, class Reader>
bool read_table(std::string_view text, const char* key, std::vector<Record>& out, Reader reader,
                std::ostream& log) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        log << "art: the " << key << " table is empty\n";
        return false;
    }
    auto root = engine::parse_json(text);
    // The order matters: contains must pass before [key], which on a non-const object would insert
    // a missing key.
    if (!root || !root->is_object() || !root->contains(key) || !(*root)[key].is_array()) {
        log << "art: the " << key << " table is not an object with a \"" << key << "\" list\n";
        return false;
    }
    Palettes pals;
    if (auto err = read_palettes(*root, pals, log); !err.empty()) {
        log << "art: " << err << '\n';
        return false;
    }
    std::set<int> numbers;
    std::set<std::string> names;
    // Seeded from what out already holds, so a second table read into the same list cannot repeat
    // a number or name.
    for (const auto& r : out) numbers.insert(r.number), names.insert(r.name);
    for (const json& j : (*root)[key]) {
        // A fresh record for each entry, so fields filled before an error don't leak into the next
        // one.
        Record rec;
        std::string err = reader(j, pals, rec);
        if (err.empty() && numbers.count(rec.number)) err = "number already used";
        if (err.empty() && names.count(rec.name)) err = "name already used";
        if (!err.empty()) {
            log << "art: " << key << " record " << label(j) << " skipped: " << err << '\n';
            continue;
        }
        // Only a kept record claims its number and name. The first valid one wins, and a skipped
        // one leaves them free for a later entry.
        numbers.insert(rec.number);
        names.insert(rec.name);
        out.push_back(std::move(rec));
    }
    // True even if every record was skipped.
    return true;
}

}  // namespace

bool parse_sprite_table(std::string_view text, Catalogue& out, std::ostream& log) {
    return read_table(text, "sprites", out.sprites, read_sprite, log);
}

// Numbers and names are compared within one list only, so a background may share them with a
// sprite.
bool parse_background_table(std::string_view text, Catalogue& out, std::ostream& log) {
    return read_table(text, "backgrounds", out.backgrounds, read_background, log);
}

}  // namespace art
