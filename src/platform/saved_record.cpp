// The saved-game record: one table of rows in the order the integrity total is summed, walked
// by the writer and by the reader alike, so the two can never disagree on a key or an order.
#include "platform/saved_record.hpp"

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include "engine/core/runtime.hpp"
#include "engine/data/json.hpp"
#include "engine/data/sha1.hpp"
#include "state/gamepad_maps.hpp"
#include "state/global.hpp"

namespace game {
namespace {

using nlohmann::json;

// The code's two constants: fixed, public, and the same for every reader. They only make a
// code of a bare number useless as a code of another file format.
constexpr std::string_view kPrefijoCodigo = "OrvaneEmbers:record-check";  // 25 characters
constexpr std::string_view kSufijoCodigo = ":sum.";                       // 5 characters
// Both texts are hashed into each code, so changing a character of either gives the same total a
// different code and records already written stop verifying. The assertion pins the lengths alone.
static_assert(kPrefijoCodigo.size() == 25 && kSufijoCodigo.size() == 5);

// Lists are short in any real game (the talkers met); a longer one is damage.
constexpr int kMaxLista = 256;

enum class Fila { Numero, Celda, Tabla, Zonas, Museo, Lista, Zona };

// One row of the record. Numero: `key` <- g.*num. Celda: `key` <- cell `index` of g.*tabla.
// Tabla: `key` the count <- g.*tamano, then `prefijo` + i <- g.*tabla[i]. Zonas: a Tabla whose
// entries are written for every zone whatever the count says. Museo: the museum's two tables
// under one count. Lista: `key` the count, `prefijo` + i the texts of g.*lista. Zona: the
// start zone. `nueva`: absent from the older form.
struct Row {
    Fila fila;
    const char* key;
    const char* prefijo = nullptr;
    // The rows hold pointers to members, not addresses inside one object, so the same table serves
    // the live `global` when writing and a staged copy when reading.
    double Global::*num = nullptr;
    Table<double> Global::*tabla = nullptr;
    double Global::*tamano = nullptr;
    int index = 0;
    TextList Global::*lista = nullptr;
    bool nueva = false;
};

Row numero(const char* key, double Global::*m, bool nueva = false) {
    return {Fila::Numero, key, nullptr, m, nullptr, nullptr, 0, nullptr, nueva};
}
Row tabla(const char* key, const char* prefijo, double Global::*tamano, Table<double> Global::*t,
          bool nueva = false) {
    return {Fila::Tabla, key, prefijo, nullptr, t, tamano, 0, nullptr, nueva};
}

// Built on the first call and shared afterwards. Row order matters for more than layout: shares
// are summed as doubles, and adding fractional values such as a position in another order can
// round differently, enough to tip a total near a half to another whole number and so to another
// code.
const std::vector<Row>& rows() {
    static const std::vector<Row> r = [] {
        using G = Global;
        std::vector<Row> v;
        // The key strings are the file format. Renaming a member is free, but a renamed key makes
        // existing records read as missing there: the number loads as 0, its share drops out of
        // the total and the code no longer matches.
        v.push_back(numero("xstart", &G::X));
        v.push_back(numero("ystart", &G::Y));
        v.push_back(tabla("chest_n", "chest_", &G::cofres, &G::cofre));
        v.push_back(tabla("puzzle_n", "puzzle_", &G::puzzles, &G::puzzle));
        v.push_back(tabla("rockypuzzle_n", "rockypuzzle_", &G::puzzleRocas, &G::puzzleRoca));
        v.push_back(tabla("dungeon_n", "dungeon_", &G::mazmorras, &G::llaves));
        v.push_back(tabla("padlock_n", "padlock_", &G::cerraduras, &G::cerradura));
        v.push_back(tabla("buried_n", "buried_", &G::enterrados, &G::enterrado));
        Row zonas = tabla("zone_n", "zone_", &G::zonas_t, &G::descubierta);
        zonas.fila = Fila::Zonas;
        v.push_back(zonas);
        v.push_back(tabla("items_n", "item_", &G::n_objetos, &G::objeto));
        v.push_back(tabla("suit_n", "suit_", &G::trajesDadad, &G::trajeDadad, true));
        v.push_back(tabla("book_n", "book_", &G::paginas_libro, &G::pagina_libro));
        v.push_back(numero("oneiric", &G::oniricos));
        v.push_back(numero("bracelet", &G::brazalete));
        v.push_back(numero("trade", &G::cambios));
        v.push_back(numero("medallions", &G::extra));
        v.push_back(numero("charadir", &G::chara_dir));
        v.push_back(numero("maxHP", &G::maxHP));
        v.push_back(numero("HP", &G::HP));
        v.push_back(numero("maxMP", &G::maxMP));
        v.push_back(numero("MP", &G::MP));
        // The two orb rows are cells 0 and 1 of the same table, stored under keys of their own
        // with no count row.
        v.push_back({Fila::Celda, "orb", nullptr, nullptr, &G::ataque_s, nullptr, 0});
        v.push_back({Fila::Celda, "orb2", nullptr, nullptr, &G::ataque_s, nullptr, 1});
        v.push_back(numero("gems", &G::monedas));
        v.push_back(numero("progress", &G::hacer));
        v.push_back(numero("playtime", &G::tiempo_jugado));
        v.push_back(numero("target", &G::mapa_objetivo));
        v.push_back(numero("purhase_n", &G::compras));  // spelled so in every record
        v.push_back(tabla("portal_n", "portal_", &G::portales, &G::portal));
        v.push_back(numero("maxPR", &G::maxPR));
        v.push_back(numero("maxPA", &G::maxPA));
        v.push_back(numero("death_n", &G::nmuertes));
        v.push_back(numero("death_mons", &G::monsterdeaths));
        Row museo = tabla("musmons_n", "musmons_", &G::mus_monsters, &G::mus_monster);
        museo.fila = Fila::Museo;
        v.push_back(museo);
        v.push_back(tabla("musra_n", "musra_", &G::mus_razas, &G::mus_raza));
        v.push_back({Fila::Lista, "listderry_n", "listderry_", nullptr, nullptr, nullptr, 0,
                     &G::list_varaz});
        v.push_back({Fila::Lista, "listhuman_n", "listhuman_", nullptr, nullptr, nullptr, 0,
                     &G::list_human});
        v.push_back(numero("glory", &G::modopain));
        // No member is named here: the value comes from the running room when writing and leaves
        // through the `startzone` argument when reading, since the game state has no field for it
        // in this table.
        v.push_back({Fila::Zona, "startzone"});
        v.push_back(numero("suit", &G::currentSuit, true));
        v.push_back(numero("last_suit", &G::lastSuit, true));
        v.push_back(numero("patches", &G::parches, true));
        return v;
    }();
    return r;
}

std::string entry(const char* prefijo, int i) { return prefijo + std::to_string(i); }

// A number as the record writes it: whole values without a point, others in the shortest
// form that reads back exactly (nlohmann's own writer, which never looks at the locale).
json as_json(double v) {
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 9.0e15)
        return json(static_cast<std::int64_t>(v));
    return json(v);
}

// --- writing ---------------------------------------------------------------------------------

double current_startzone() {
    const auto& room = engine::rt().room_info().name;
    return indexar_rooms(room);
}

// The older form leaves out the rows it never had and keeps the start zone it was given.
struct FormaEscrita {
    bool antigua = false;
    double startzone = 0;
};

// Puts the rows into `map` beside whatever it already holds and adds their shares to `total`,
// which the caller starts at 0. Counts weigh in as well as entries: a Tabla with count 2 and
// entries 5 and 7 adds 2 + 5 + 7 = 14.
void write_rows(const Global& g, json& map, double& total, FormaEscrita forma = {}) {
    auto put = [&](const std::string& key, json v) {
        // The share is taken from the JSON value as stored, not from the double it came from,
        // because the stored value is what the reader will weigh.
        total += vek_map_save(map, key, std::move(v));
    };
    for (const Row& r : rows()) {
        if (forma.antigua && r.nueva) continue;
        switch (r.fila) {
            case Fila::Numero:
                put(r.key, as_json(g.*r.num));
                break;
            case Fila::Celda:
                put(r.key, as_json((g.*r.tabla)[r.index]));
                break;
            case Fila::Tabla:
            case Fila::Zonas: {
                const double n = g.*r.tamano;
                put(r.key, as_json(n));
                const int cells = r.fila == Fila::Zonas ? (g.*r.tabla).size() : int(n);
                for (int i = 0; i < cells; ++i) put(entry(r.prefijo, i), as_json((g.*r.tabla)[i]));
                break;
            }
            case Fila::Museo: {
                const double n = g.*r.tamano;
                put(r.key, as_json(n));
                for (int i = 0; i < int(n); ++i) {
                    // The two museum tables alternate: musmons_0, musmonsint_0, musmons_1 and so
                    // on. Reader::row loads them in the same alternation.
                    put(entry("musmons_", i), as_json(g.mus_monster[i]));
                    put(entry("musmonsint_", i), as_json(g.mus_monster_intentos[i]));
                }
                break;
            }
            case Fila::Lista: {
                const auto& list = g.*r.lista;
                put(r.key, as_json(double(list.size())));
                for (std::size_t i = 0; i < list.size(); ++i)
                    put(entry(r.prefijo, int(i)), json(list[i]));
                break;
            }
            case Fila::Zona:
                put(r.key, as_json(forma.antigua ? forma.startzone : current_startzone()));
                break;
        }
    }
}

// --- reading ---------------------------------------------------------------------------------

// Reads rows into a staged copy; nullopt-like false at the first value out of bounds.
class Reader {
  public:
    // Keeps references, so the map and the state must outlive the reader. `legacy` switches two
    // things together: the rows marked `nueva` are skipped, and texts are weighed by the older
    // rule.
    Reader(const json& map, Global& g, bool legacy) : map_(map), g_(g), legacy_(legacy) {}

    // Stops at the first bad row with the earlier rows already stored, so after false the target
    // state is half filled and must be thrown away; stage() does that by returning nothing.
    // `total` is meaningful only after true.
    bool run(double& startzone) {
        for (const Row& r : rows()) {
            if (legacy_ && r.nueva) continue;
            if (!row(r, startzone)) return false;
        }
        return true;
    }
    double total = 0;

  private:
    json load(const std::string& key) {
        return legacy_ ? vek_map_load_legacy(map_, key, total) : vek_map_load(map_, key, total);
    }
    // Accepts a number or a text holding one; null, booleans, arrays and objects are refused. NaN
    // is the fallback that marks an unreadable text. Value and share can differ: the text "12"
    // loads as 12 but weighs 1 + 2 = 3, or 12 under the older rule.
    static std::optional<double> number(const json& v) {
        if (v.is_number()) return v.get<double>();
        if (!v.is_string()) return std::nullopt;
        const double n = engine::json_number(v, std::numeric_limits<double>::quiet_NaN());
        if (std::isnan(n)) return std::nullopt;
        return n;
    }
    // A count: a whole number 0..limit; a missing one leaves its table as it stood.
    std::optional<int> count(const char* key, double limit, bool& present) {
        // load() returns 0 both for a missing key and for a stored 0, so presence has to be asked
        // separately: a stored 0 sets the count to 0, a missing key leaves a table and its count
        // alone.
        present = map_.contains(key);
        auto v = number(load(key));
        // The limit is tested before the conversion because casting a double outside the range of
        // int is undefined. A count equal to the table size passes, as the last index used is one
        // less.
        if (!v || *v < 0 || *v != std::floor(*v) || *v > limit) return std::nullopt;
        return int(*v);
    }
    bool row(const Row& r, double& startzone) {
        switch (r.fila) {
            case Fila::Numero:
            case Fila::Celda: {
                // There is no range check on plain numbers: a negative or fractional value is
                // stored as read, and the integrity code is what vouches for it. A missing key
                // stores 0.
                auto v = number(load(r.key));
                if (!v) return false;
                if (r.fila == Fila::Numero)
                    g_.*r.num = *v;
                else
                    (g_.*r.tabla)[r.index] = *v;
                return true;
            }
            case Fila::Tabla:
            case Fila::Zonas:
            case Fila::Museo: {
                auto& t = g_.*r.tabla;
                bool present = false;
                auto n = count(r.key, t.size(), present);
                if (!n) return false;
                if (!present) return true;
                g_.*r.tamano = *n;
                for (int i = 0; i < *n; ++i) {
                    auto v = number(load(entry(r.prefijo, i)));
                    if (!v) return false;
                    t[i] = *v;
                    if (r.fila == Fila::Museo) {
                        auto w = number(load(entry("musmonsint_", i)));
                        // The count was checked against the first museum table alone, so the
                        // second table's size is tested here before the write.
                        if (!w || i >= g_.mus_monster_intentos.size()) return false;
                        g_.mus_monster_intentos[i] = *w;
                    }
                }
                return true;
            }
            case Fila::Lista: {
                bool present = false;
                auto n = count(r.key, kMaxLista, present);
                if (!n) return false;
                auto& list = g_.*r.lista;
                // `present` is not consulted for lists: a record without the count empties the
                // list, where a table would have been left as it stood.
                list.clear();
                for (int i = 0; i < *n; ++i) {
                    json v = load(entry(r.prefijo, i));
                    if (v.is_string())
                        list.push_back(v.get<std::string>());
                    else if (v.is_number())
                        list.push_back(vek_map_load_string(json{{"v", v}}, "v"));
                    else
                        return false;
                }
                return true;
            }
            case Fila::Zona: {
                auto v = number(load(r.key));
                // Refused here and not clamped later, so the cast to int in partida_c can rely on
                // a whole index inside the table. A missing key reads as 0 and passes as the first
                // zone.
                if (!v || *v < 0 || *v >= kStartZones || *v != std::floor(*v)) return false;
                startzone = *v;
                return true;
            }
        }
        return false;
    }

    const json& map_;
    Global& g_;
    bool legacy_;
};

// Signs, points and letters weigh nothing: "-1.5" counts 1 + 5 = 6. Comparing with '0' and '9'
// directly keeps the locale out of the result.
double digit_sum(const std::string& s) {
    double sum = 0;
    for (char c : s)
        if (c >= '0' && c <= '9') sum += c - '0';
    return sum;
}

}  // namespace

// A plain scan in which the first match wins. The result 0 stands both for the first room and for
// a name that was not found, so a caller cannot tell the two apart. `global.rooms` is set either
// way.
int indexar_rooms(std::string_view room) {
    global.rooms = kStartZones;
    for (int i = 0; i < kStartZones; ++i)
        if (kStartZoneRooms[std::size_t(i)] == room) return i;
    return 0;
}

std::string indexar_rooms(int index) {
    global.rooms = kStartZones;
    if (index < 0 || index >= kStartZones) return {};
    return std::string(kStartZoneRooms[std::size_t(index)]);
}

// Null, booleans, arrays and objects weigh 0, so the total does not register them.
double cuota_integridad(const json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return digit_sum(value.get_ref<const std::string&>());
    return 0;
}

// Differs from cuota_integridad for texts alone: "12-7" counts 127 here and 10 there. The digits
// gather in a double, so a long text loses precision instead of overflowing an integer.
double cuota_integridad_legacy(const json& value) {
    if (!value.is_string()) return cuota_integridad(value);
    double whole = 0;
    for (char c : value.get_ref<const std::string&>())
        if (c >= '0' && c <= '9') whole = whole * 10 + (c - '0');
    return whole;
}

std::string codigo_integridad(double total) {
    double rounded = std::round(total);
    // A total such as -0.4 rounds to negative zero, which would print as "-0" and give another
    // code than 0. Since -0 equals 0 the test catches it and stores a plain 0; an infinite or NaN
    // total is hashed as 0 too.
    if (rounded == 0 || !std::isfinite(rounded)) rounded = 0;
    // Room for the longest result: the largest double has 309 digits before the point, plus a sign
    // and the closing zero.
    char digits[400];
    std::snprintf(digits, sizeof digits, "%.0f", rounded);
    std::string text(kPrefijoCodigo);
    text += digits;
    text += kSufijoCodigo;
    return engine::sha1_hex(text);
}

double vek_map_save(json& map, const std::string& key, json value) {
    // Weighed before the move on the next line, which leaves `value` without its contents.
    const double share = cuota_integridad(value);
    map[key] = std::move(value);
    return share;
}

json vek_map_load(const json& map, const std::string& key, double& total) {
    auto it = map.find(key);
    // A missing key gives 0 and adds nothing, while a key holding null comes back as null, which
    // Reader::number refuses.
    if (it == map.end()) return json(0);
    total += cuota_integridad(*it);
    return *it;
}

json vek_map_load_legacy(const json& map, const std::string& key, double& total) {
    auto it = map.find(key);
    if (it == map.end()) return json(0);
    total += cuota_integridad_legacy(*it);
    return *it;
}

std::string vek_map_load_string(const json& map, const std::string& key) {
    if (!map.is_object()) return {};
    auto it = map.find(key);
    if (it == map.end() || it->is_null()) return {};
    if (it->is_string()) return it->get<std::string>();
    return engine::dump_json(*it);
}

std::string partida_g(double /*slot*/) {
    json map = json::object();
    double total = 0;
    write_rows(global, map, total);
    // Added after the rows are summed. The code has no row in the table, so neither side counts
    // it.
    map["reliacode"] = codigo_integridad(total);
    return json_fixing(map);
}

// partida_c will find "reliacode" and read this text with the full table. The suit rows still
// verify because missing keys add nothing to the total, which requires that `older` carries no
// suit keys of its own. Its other extra keys are not in the table and so do not weigh. A
// `startzone` outside the table is written as given, and partida_c then refuses the record.
std::string partida_g_antigua(json older, double startzone) {
    if (!older.is_object()) older = json::object();
    double total = 0;
    write_rows(global, older, total, {true, startzone});
    older["reliacode"] = codigo_integridad(total);
    return json_fixing(older);
}

namespace {

// The start zone travels beside the state because it is turned into a room number only at the
// commit.
struct Staged {
    Global state;
    double startzone = 0;
};

// The record read into a copy of the live state, or nothing when it does not verify.
std::optional<Staged> stage(std::string_view text) {
    auto map = engine::parse_json(text);
    if (!map || !map->is_object()) return std::nullopt;
    // Starting from a copy of the live state lets fields and tables the record does not mention
    // keep their current values, and a failure on any later line leaves `global` untouched.
    std::optional<Staged> staged{Staged{global, 0}};
    Reader reader(*map, staged->state, false);
    if (!reader.run(staged->startzone)) return std::nullopt;
    double total = reader.total;
    std::string stored = vek_map_load_string(*map, "reliacode");
    // The key's presence picks the form, not whether its code matches: a record with a wrong
    // "reliacode" is refused without trying "reliabits".
    if (!map->contains("reliacode")) {
        // A new reader starts its total at 0 again. It writes over the same copy, where the first
        // pass has already set suit, last_suit and patches to 0 if their keys are missing.
        Reader legacy(*map, staged->state, true);
        if (!legacy.run(staged->startzone)) return std::nullopt;
        total = legacy.total;
        stored = vek_map_load_string(*map, "reliabits");
    }
    // With neither key present `stored` is empty, and the record is refused.
    if (stored.empty() || stored != codigo_integridad(total)) return std::nullopt;
    return staged;
}

}  // namespace

// Runs the whole staging, state copy included, and drops the result, so its answer comes from the
// same checks partida_c applies.
bool partida_valida(std::string_view text) { return stage(text).has_value(); }

int partida_c(std::string_view text, double& room_carga) {
    auto staged = stage(text);
    if (!staged) return 0;
    // The whole state is replaced at once, including fields outside the record as they were when
    // stage() copied them; a change made to `global` between the two steps would be lost.
    global = std::move(staged->state);
    // The countdown is not saved: a loaded game starts with none running.
    global.tiempo_restante = -1;
    // Comes after the commit because indexar_rooms sets `global.rooms`, which the assignment above
    // would otherwise overwrite with the copied value.
    room_carga = engine::rt().room_number(indexar_rooms(int(staged->startzone)));
    return 1;
}

}  // namespace game
