// Slot headers and their cache. A header is read from "header", else "header_backup", in
// either form the game has written: a JSON object with "progress" (the saver's) or number lines
// (the older writer's and the migration's). A slot whose record exists but whose headers do not
// read is still used: its card says so ("nosummary") rather than offering it as empty.
#include "platform/slot_headers.hpp"

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include "engine/core/runtime.hpp"
#include "engine/data/base64.hpp"
#include "engine/data/files.hpp"
#include "engine/data/json.hpp"
#include "platform/saved_record.hpp"
#include "state/global.hpp"
#include "state/number_files.hpp"

namespace game {
namespace {

using nlohmann::json;

// Slots count from 0 in code and from 1 on disk: j = 0 gives "saved/slot1/".
std::string slot_file(int j, const char* name) {
    return "saved/slot" + std::to_string(j + 1) + "/" + name;
}

// Resets the whole card, so it also clears a slot before its files are tried. `cabe` at 0 is the
// mark of an empty slot that carga_cabeceras_cached tests.
void set_empty(CamposCabecera& c, int j) {
    c.cabe[j] = c.cabe_mhp[j] = c.cabe_hp[j] = c.cabe_mmp[j] = c.cabe_mp[j] = 0;
    c.cabe_oniricos[j] = c.cabe_brazalete[j] = c.cabe_pain[j] = 0;
    c.cabe_nosummary[j] = 0;
    c.cabe_lugar[j] = "-";
    c.cabe_tiempo[j] = "00:00";
    c.cabe_muertes[j] = "000";
    c.cabe_gameprogress[j] = "0%";
}

template <class T>
void size_cache(Table<T>& table) {
    // Assigns only on a wrong size, so repeated calls keep what is cached. Fresh cells are zeros
    // and empty texts, which makes the slot count as empty.
    if (table.size() != 3) table.assign(3, T{});
}

void size_caches() {
    auto& g = global;
    for (auto* t : {&g.cached_cabe, &g.cached_cabe_mhp, &g.cached_cabe_hp, &g.cached_cabe_mmp,
                    &g.cached_cabe_mp, &g.cached_cabe_oniricos, &g.cached_cabe_brazalete,
                    &g.cached_cabe_pain, &g.cached_cabe_nosummary})
        size_cache(*t);
    for (auto* t : {&g.cached_cabe_lugar, &g.cached_cabe_tiempo, &g.cached_cabe_muertes,
                    &g.cached_cabe_gameprogress})
        size_cache(*t);
}

// Needs size_caches first. A new card field has to be added here, in from_cache, in set_empty and
// in size_caches, or the cached card will differ from the one read from disk.
void to_cache(const CamposCabecera& c, int j) {
    auto& g = global;
    g.cached_cabe[j] = c.cabe[j];
    g.cached_cabe_mhp[j] = c.cabe_mhp[j];
    g.cached_cabe_hp[j] = c.cabe_hp[j];
    g.cached_cabe_mmp[j] = c.cabe_mmp[j];
    g.cached_cabe_mp[j] = c.cabe_mp[j];
    g.cached_cabe_lugar[j] = c.cabe_lugar[j];
    g.cached_cabe_oniricos[j] = c.cabe_oniricos[j];
    g.cached_cabe_brazalete[j] = c.cabe_brazalete[j];
    g.cached_cabe_tiempo[j] = c.cabe_tiempo[j];
    g.cached_cabe_muertes[j] = c.cabe_muertes[j];
    g.cached_cabe_pain[j] = c.cabe_pain[j];
    g.cached_cabe_gameprogress[j] = c.cabe_gameprogress[j];
    g.cached_cabe_nosummary[j] = c.cabe_nosummary[j];
}

void from_cache(CamposCabecera& c, int j) {
    const auto& g = global;
    c.cabe[j] = g.cached_cabe[j];
    c.cabe_mhp[j] = g.cached_cabe_mhp[j];
    c.cabe_hp[j] = g.cached_cabe_hp[j];
    c.cabe_mmp[j] = g.cached_cabe_mmp[j];
    c.cabe_mp[j] = g.cached_cabe_mp[j];
    c.cabe_lugar[j] = g.cached_cabe_lugar[j];
    c.cabe_oniricos[j] = g.cached_cabe_oniricos[j];
    c.cabe_brazalete[j] = g.cached_cabe_brazalete[j];
    c.cabe_tiempo[j] = g.cached_cabe_tiempo[j];
    c.cabe_muertes[j] = g.cached_cabe_muertes[j];
    c.cabe_pain[j] = g.cached_cabe_pain[j];
    c.cabe_gameprogress[j] = g.cached_cabe_gameprogress[j];
    c.cabe_nosummary[j] = g.cached_cabe_nosummary[j];
}

// False for NaN, infinities and negatives, so `shown` turns a missing or damaged value into 0.
bool valid(double v) { return std::isfinite(v) && v >= 0; }
double shown(double v) { return valid(v) ? v : 0; }

// The values of one header, in the line form's order; a missing or unreadable one is NaN.
enum Campo {
    kMaxHP,
    kHP,
    kMaxMP,
    kMP,
    kPlace,
    kOneiric,
    kBracelet,
    kTime,
    kDeaths,
    kGlory,
    kProgress,
    // Stays last: it is the number of values and sizes both Valores and kClaves.
    kCampos
};
using Valores = std::array<double, kCampos>;
constexpr double kNada = std::numeric_limits<double>::quiet_NaN();

// Time, deaths and progress are passed raw because their text functions do their own checks.
// `progress_known` keeps an unknown completion ("?%") apart from a real or unreadable one ("0%").
void fill(CamposCabecera& c, int j, const Valores& v, bool progress_known) {
    c.cabe[j] = 1;
    c.cabe_mhp[j] = shown(v[kMaxHP]);
    c.cabe_hp[j] = shown(v[kHP]);
    c.cabe_mmp[j] = shown(v[kMaxMP]);
    c.cabe_mp[j] = shown(v[kMP]);
    c.cabe_lugar[j] = std::isfinite(v[kPlace]) ? cabe_lugar_texto(v[kPlace]) : "-";
    c.cabe_oniricos[j] = shown(v[kOneiric]);
    c.cabe_brazalete[j] = shown(v[kBracelet]);
    c.cabe_tiempo[j] = cabe_tiempo_texto(v[kTime]);
    c.cabe_muertes[j] = cabe_muertes_texto(v[kDeaths]);
    c.cabe_pain[j] = shown(v[kGlory]);
    c.cabe_gameprogress[j] = progress_known ? cabe_progreso_texto(v[kProgress]) : "?%";
}

// Indexed by Campo, so the order must follow the enum. cabecera_texto writes with these keys and
// read_json_form looks them up.
constexpr std::array<const char*, kCampos> kClaves = {"maxHP",  "HP",      "maxMP",    "MP",
                                                      "place",  "oneiric", "bracelet", "time",
                                                      "deaths", "glory",   "progress"};

// The text of a slot file up to its first zero byte or line break.
std::string first_line(const std::string& bytes) {
    // The explicit length 3 matters: the literal begins with a zero byte, and without the length
    // the view would be empty. When no such byte is found, substr takes the whole text.
    return bytes.substr(0, bytes.find_first_of(std::string_view("\0\r\n", 3)));
}

bool read_json_form(const std::string& bytes, CamposCabecera& c, int j) {
    auto text = engine::base64_decode(first_line(bytes));
    if (!text) return false;
    auto map = engine::parse_json(*text);
    // "progress" is the one key that must exist; others may be missing and become NaN. `c` is
    // written only by fill, so a refusal leaves it unchanged.
    if (!map || !map->is_object() || !map->contains("progress")) return false;
    Valores v;
    for (int k = 0; k < kCampos; ++k) {
        // Going through text lets a value stored as a number and one stored as a text be read the
        // same way.
        auto n = parse_number_text(vek_map_load_string(*map, kClaves[std::size_t(k)]));
        v[std::size_t(k)] = n ? *n : kNada;
    }
    fill(c, j, v, true);
    return true;
}

// The line form: ten number lines at least (the migration's), the eleventh the completion.
bool read_line_form(const std::string& bytes, CamposCabecera& c, int j) {
    auto file = TextFileIn::from_text(bytes, kCampos);
    Valores v;
    v.fill(kNada);
    // kProgress is 10, so the loop covers the ten required lines; one missing or unreadable line
    // refuses the form before anything is written to `c`.
    for (int k = 0; k < kProgress; ++k) {
        if (file.eof()) return false;
        auto n = fil_load(file);
        if (!n) return false;
        v[std::size_t(k)] = *n;
    }
    bool progress_known = false;
    if (!file.eof()) {
        if (auto n = fil_load(file)) {
            v[kProgress] = *n;
            progress_known = true;
        }
    }
    fill(c, j, v, progress_known);
    return true;
}

// Tries each header file in both forms and stops at the first that reads. JSON goes first, and the
// backup is opened only when "header" is missing or neither form accepts it.
void read_slot(CamposCabecera& c, int j) {
    set_empty(c, j);
    auto& area = engine::rt().files();
    for (const char* name : {"header", "header_backup"}) {
        auto bytes = area.read_file(slot_file(j, name), engine::kSmallFileCap);
        if (!bytes) continue;
        if (read_json_form(*bytes, c, j) || read_line_form(*bytes, c, j)) return;
        set_empty(c, j);
    }
    // Reached when no header could be read. Existence is enough here, the contents are not
    // checked, and an unreadable header file on its own also marks the slot as used.
    for (const char* name : {"data", "data_backup", "header", "header_backup"}) {
        if (area.entry(slot_file(j, name)) != engine::EntryKind::None) {
            c.cabe[j] = 1;
            c.cabe_nosummary[j] = 1;
            return;
        }
    }
}

std::string two_digits(long long n) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld", n);
    return buf;
}

}  // namespace

std::string cabe_tiempo_texto(double seconds) {
    // The upper bound keeps the cast to long long in range. For 3725.9 seconds: 3725 / 60 = 62
    // minutes, shown as "01:02". Hours are not wrapped, so 360000 seconds give "100:00".
    if (!valid(seconds) || seconds >= 1e15) return "00:00";
    const long long minutes = static_cast<long long>(seconds) / 60;
    return two_digits(minutes / 60) + ":" + two_digits(minutes % 60);
}

std::string cabe_muertes_texto(double deaths) {
    if (!valid(deaths)) return "000";
    // Capping first keeps the number to three digits, which fits the buffer: 7 gives "007", and
    // 1000 gives "999+".
    if (deaths > 999) return "999+";
    char buf[8];
    std::snprintf(buf, sizeof buf, "%03d", int(deaths));
    return buf;
}

std::string cabe_progreso_texto(double progress) {
    if (!valid(progress)) return "0%";
    // Rounds down, so 45.9 shows "45%", and does not stop at 100. The minimum keeps the cast in
    // range for huge values.
    return std::to_string(static_cast<long long>(std::floor(std::min(progress, 1e15)))) + "%";
}

std::string cabe_lugar_texto(double place) {
    // `nombre_lugar` may be unset; then, as with a place that has no name, the card shows "-".
    std::string name = nombre_lugar ? nombre_lugar(place) : std::string();
    return name.empty() ? "-" : name;
}

std::string cabecera_texto() {
    const auto& g = global;
    const double progress = progreso_partida ? progreso_partida(0) : 0;
    // Listed in Campo order, since the loop below pairs them with kClaves by position.
    const Valores v = {g.maxHP,    g.HP,       g.maxMP,     g.MP,
                       g.lugar,    g.oniricos, g.brazalete, g.tiempo_jugado,
                       g.nmuertes, g.modopain, progress};
    json map = json::object();
    for (int k = 0; k < kCampos; ++k) {
        const double x = v[std::size_t(k)];
        // The same whole-number rule as in the record: 120.0 is written as 120, while fractions,
        // huge values and NaN stay doubles.
        map[kClaves[std::size_t(k)]] =
            x == std::floor(x) && std::fabs(x) < 9e15 ? json(std::int64_t(x)) : json(x);
    }
    return json_fixing(map);
}

CamposCabecera cabeceras_vacias() {
    CamposCabecera c;
    for (int j = 0; j < 3; ++j) set_empty(c, j);
    return c;
}

// Reads the three slots from disk and refreshes the cache, so that carga_cabeceras_cached can
// later fill a screen without file access.
void carga_cabeceras(CamposCabecera& campos) {
    size_caches();
    for (int j = 0; j < 3; ++j) {
        read_slot(campos, j);
        to_cache(campos, j);
    }
}

// Refreshes the cache alone; the local card is dropped.
void carga_cabeceras() {
    CamposCabecera campos;
    carga_cabeceras(campos);
}

void carga_cabeceras_cached(CamposCabecera& campos) {
    size_caches();
    for (int j = 0; j < 3; ++j) {
        if (global.cached_cabe[j] == 0) {
            // A zero means empty or not loaded yet. The placeholders are set afresh because a
            // newly sized cache holds empty texts, not "-" or "00:00".
            set_empty(campos, j);
        } else {
            from_cache(campos, j);
        }
    }
}

void cabecera_guardada(CamposCabecera& campos, int slot) {
    if (slot < 0 || slot > 2) return;
    size_caches();
    // Builds the card from the live state without touching the disk, yet passes it through the
    // reader's own path so that it gets the same formatting as a header read from a file. The
    // other slots of `campos` are left alone.
    read_json_form(engine::base64_encode(cabecera_texto()), campos, slot);
    to_cache(campos, slot);
}

}  // namespace game
