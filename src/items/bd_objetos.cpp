// The item tables as data, and the small routines that read them into the caller's fields.
#include "items/bd_objetos.hpp"

#include <array>
#include <cmath>

#include "state/bd_magias.hpp"
#include "state/global.hpp"
#include "state/texts.hpp"

namespace game {

namespace {

// What the table holds for one item; a stack limit of -1 or -2 is read from the red or blue
// potion's capacity at each lookup.
struct Fila {
    double max;
    UsoObjeto uso;
    double tercero;  // icon sprite, or the orb's MP cost
};
constexpr double kCapRoja = -1, kCapAzul = -2;

// clang-format off
constexpr std::array<Fila, kObjetoCount> kObjetos{{
    {1, nullptr, 1},           // 0 wind orb
    {1, nullptr, 3},           // 1 fire orb
    {1, nullptr, 15},          // 2 nova orb
    {1, nullptr, 5},           // 3 bubble orb
    {1, nullptr, 2},           // 4 digging orb
    {1, nullptr, 5},           // 5 filling orb
    {1, nullptr, 7},           // 6 healing orb
    {1, nullptr, 30},          // 7 hero orb
    {kCapRoja, ob_pocima_roja, 237},  // 8 red potion
    {kCapAzul, ob_pocima_azul, 236},  // 9 blue potion
    {1, ob_pocima_amarilla, 238},     // 10 yellow potion
    {99, nullptr, 239},        // 11 monster's bone
    {99, nullptr, 240},        // 12 life flower
    {99, nullptr, 241},        // 13 Kohel herb
    {99, nullptr, 242},        // 14 Otedo leaf
    {99, nullptr, 243},        // 15 candy
    {99, nullptr, 244},        // 16 truffle
    {99, nullptr, 245},        // 17 feather
    {99, nullptr, 246},        // 18 mermaid's tear
    {99, nullptr, 248},        // 19 pearl: the two last icons swap
    {99, nullptr, 247},        // 20 soul
    {1, nullptr, 5},           // 21 lightning orb
    {1, nullptr, 5},           // 22 barrier orb
}};
// clang-format on

constexpr std::array<double, 5> kMedallones{5, 15, 20, 25, 30};

int index_of(double v, int count) {
    if (!(v >= 0 && v < count) || v != std::floor(v)) return -1;
    return int(v);
}

bool textos(TextoFields& caller, double v, int count, const char* prefix) {
    const int i = index_of(v, count);
    if (i < 0) return false;
    const std::string key = prefix + std::to_string(i + 1);
    caller._nombre_ = itemtext_get(key);
    caller._desc_ = itemtext_get(key + "_desc");
    return true;
}

}  // namespace

bool es_orbe(int item) { return (item >= 0 && item <= 7) || item == 21 || item == 22; }

int orbe_frame(int item) {
    if (item >= 0 && item <= 7) return item;
    if (item == 21) return 8;
    if (item == 22) return 9;
    return -1;
}

bool bd_objetos(ObjetoFields& caller, double item) {
    const int i = index_of(item, kObjetoCount);
    if (i < 0) return false;
    const Fila& f = kObjetos[std::size_t(i)];
    const std::string key = "item" + std::to_string(i + 1);
    caller._nombre_ = itemtext_get(key);
    caller._desc_ = itemtext_get(key + "_desc");
    caller._max_ = f.max == kCapRoja ? global.maxPR : f.max == kCapAzul ? global.maxPA : f.max;
    caller._scr_ = f.uso;
    caller._magia_ = rutina_orbe(i);
    caller._spr_ = f.tercero;
    return true;
}

bool bd_cambios(TextoFields& caller, double step) {
    return textos(caller, step, kCambioCount, "ex");
}
bool ob_oniricos(TextoFields& caller, double n) { return textos(caller, n, kOniricoCount, "oni"); }
bool brazaletes(TextoFields& caller, double level) {
    return textos(caller, level, kBrazaleteCount, "bra");
}

double nv_brazalete(double level) {
    const int i = index_of(level, int(kMedallones.size()));
    return i < 0 ? 99 : kMedallones[std::size_t(i)];
}

double check_medallones() { return global.extra >= nv_brazalete(global.brazalete) ? 1 : 0; }

}  // namespace game
