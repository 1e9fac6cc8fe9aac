// The grant routines. Each changes the game state, then writes what it gave into the caller's
// grant fields; the console reports and achievements of the collections go out from here, so
// every source of an item (chest, shop, offer, pick-up) counts the same.
#include "items/grants.hpp"

#include <cassert>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/core/runtime.hpp"
#include "families/objeto.hpp"
#include "frame/ctrl.hpp"
#include "items/bd_objetos.hpp"
#include "platform/achievements.hpp"
#include "platform/console_services.hpp"
#include "state/global.hpp"
#include "state/texts.hpp"
#include "world/places.hpp"

namespace game {

namespace {

// Icons of the grants, by sprite number.
constexpr int kSpriteMedallon = 250;
constexpr int kSpritePagina = 510;
constexpr int kSpriteCapacidad = 384;  // frame 0 blue, 1 red
constexpr int kSpriteLlave = 263;
constexpr int kSpriteOniricos = 222;
constexpr int kSpriteMejora = 345;  // frame 0 big, 1 MP, 2 HP

constexpr int kOrbes[] = {0, 1, 2, 3, 4, 5, 6, 7, 21, 22};
constexpr int kPaginas = 11;
constexpr int kPuzzleLibro = 260;  // every page of the book found

// Achievements by number.
constexpr int kAchOniric = 13, kAchBook = 14, kAchPearls = 15, kAchCandy = 16, kAchSouls = 18;
constexpr int kAchOrbs = 32, kAchTrufas = 35;

// Console statistics: kinds and the collections' sections.
constexpr int kStatItem = 0, kStatProgress = 2, kStatPuzzle = 10;
constexpr int kSecOniricos = 1, kSecOrbes = 2, kSecAlmas = 4, kSecPaginas = 5, kSecTrufas = 6,
              kSecPerlas = 7, kSecCaramelos = 8, kSecPlumas = 10;

// The objetivo the map points to once the eleventh oneiric object is found.
constexpr double kObjetivoOniricos = 13;

std::string con(std::string text, std::string_view placeholder, const std::string& value) {
    if (const auto at = text.find(placeholder); at != std::string::npos)
        text.replace(at, placeholder.size(), value);
    return text;
}

void dar(GrantFields& caller, std::string str, double spr) {
    caller._str = std::move(str);
    caller._spr_ = spr;
    caller._res = 1;
}

void dar(GrantFields& caller, std::string str, double spr, double sub) {
    dar(caller, std::move(str), spr);
    caller._sub_ = sub;
}

// The upgrades roll their bars; alarm 11 measures them again first, for the longer numbers.
void refrescar_barras(bool hp, bool mp) {
    engine::Runtime* r = engine::Runtime::current();
    CTRL* c = r ? r->find<CTRL>() : nullptr;
    if (!c) return;
    if (hp) c->alarm[CTRL::kRollHp] = 5;
    if (mp) c->alarm[CTRL::kRollMp] = 5;
    c->alarm[CTRL::kPlaceNumbers] = 1;
}

int orbes_tenidos() {
    int n = 0;
    for (int item : kOrbes)
        if (global.objeto[item] >= 1) ++n;
    return n;
}

// The collections the console counts, each with its section and achievement.
struct Coleccion {
    int item;
    int seccion;
    double logro_en;  // the count that earns the achievement
    int logro;
};
constexpr Coleccion kColecciones[] = {
    {20, kSecAlmas, 8, kAchSouls},    {16, kSecTrufas, 45, kAchTrufas},
    {19, kSecPerlas, 12, kAchPearls}, {15, kSecCaramelos, 40, kAchCandy},
    {17, kSecPlumas, -1, -1},
};

void informar_coleccion(int item) {
    for (const Coleccion& c : kColecciones) {
        if (c.item != item) continue;
        xbox_send_stat(kStatItem, c.seccion, 0, global.objeto[item]);
        if (item == 16) xbox_send_stat(kStatPuzzle);
        if (c.logro >= 0 && global.objeto[item] >= c.logro_en) achieve(c.logro);
    }
}

// A pick-up grants its item as any other source does.
[[maybe_unused]] const bool objeto_instalado = [] {
    objeto_grant_hook = [](int item) {
        GrantFields fields;
        objetos_sumar(fields, item);
    };
    return true;
}();

// The gem icon grows with the heap.
int icono_gemas(double n) {
    if (n < 5) return 225;
    if (n < 20) return 228;
    if (n < 50) return 227;
    if (n < 100) return 226;
    if (n < 200) return 223;
    return 224;
}

}  // namespace

void monedas_sumar(GrantFields& caller, double n) {
    global.monedas += n;
    dar(caller, con(systext_get("gemsget"), "%0%", hud_number(n)), icono_gemas(n), 0);
}

void medallon_sumar(GrantFields& caller) {
    if (global.extra < 0) global.extra = 0;
    global.extra += 1;
    dar(caller, systext_get("medaget"), kSpriteMedallon, 0);
}

void chapter_sumar(GrantFields& caller, double page) {
    if (!global.pagina_libro.in_range(page)) {
        std::fprintf(stderr, "chapter_sumar: there is no book page %g\n", page);
        return;
    }
    global.pagina_libro[page] = 1;
    const std::string name = itemtext_get("chapter" + hud_number(page));
    dar(caller, con(systext_get("pageget"), "%d%", name), kSpritePagina, 0);
    int found = 0;
    for (int p = 0; p < kPaginas; ++p)
        if (global.pagina_libro[p] != 0) ++found;
    xbox_send_stat(kStatItem, kSecPaginas, page, found);
    xbox_send_stat(kStatPuzzle);
    if (found == kPaginas) {
        global.puzzle[kPuzzleLibro] = 1;
        achieve(kAchBook);
    }
}

void mejora_pa(GrantFields& caller) {
    global.maxPA += 2;
    dar(caller, con(systext_get("imppa"), "%0%", hud_number(global.maxPA)), kSpriteCapacidad, 0);
}

void mejora_pr(GrantFields& caller) {
    global.maxPR += 2;
    dar(caller, con(systext_get("imppr"), "%0%", hud_number(global.maxPR)), kSpriteCapacidad, 1);
}

void objetos_sumar(GrantFields& caller, double item) {
    ObjetoFields o;
    if (!global.objeto.in_range(item) || !bd_objetos(o, item)) {
        std::fprintf(stderr, "objetos_sumar: there is no item %g\n", item);
        caller._res = 0;
        return;
    }
    const int i = int(item);
    if (global.objeto[i] == -1) global.objeto[i] = 0;
    const bool orbe = es_orbe(i);
    caller._spr_ = orbe ? kHojaOrbes : o._spr_;
    caller._sub_ = orbe ? orbe_frame(i) : 0;
    const std::string found = con(systext_get("itemfind"), "%0%", o._nombre_);
    if (global.objeto[i] < o._max_) {
        global.objeto[i] += 1;
        caller._res = 1;
        caller._str = found;
    } else {
        caller._res = 0;
        caller._str = found + systext_get("nospace");
    }
    if (orbe) {
        xbox_send_stat(kStatItem, kSecOrbes, orbe_frame(i), orbes_tenidos());
        xbox_send_stat(kStatProgress);
    }
    informar_coleccion(i);
    // Posting a held achievement again costs nothing, and it mends a game that missed it.
    if (orbes_tenidos() == int(std::size(kOrbes))) achieve(kAchOrbs);
}

void nueva_llave(GrantFields& caller) {
    engine::Runtime* r = engine::Runtime::current();
    const CTRL* c = r ? r->find<CTRL>() : nullptr;
    const double d = c ? c->mostrar_llaves : -1;
    // A key counts for the dungeon the display shows; elsewhere it would land in no dungeon's
    // count, so it is shown and left uncounted, and the room is told for the level data's sake.
    if (d >= 0 && d < global.llaves.size())
        global.llaves[d] += 1;
    else
        std::fprintf(stderr,
                     "nueva_llave: room %s shows no dungeon's keys; the key counts for none\n",
                     r ? r->room_info().name.c_str() : "(none)");
    dar(caller, systext_get("newkey"), kSpriteLlave);
}

void onirico_anadir(GrantFields& caller) {
    assert(global.oniricos < kOniricoCount && "an oneiric object past the eleventh");
    if (global.oniricos < kOniricoCount) {
        global.oniricos += 1;
        xbox_send_stat(kStatItem, kSecOniricos, global.oniricos - 1, global.oniricos);
        xbox_send_stat(kStatProgress);
        if (global.oniricos == 8) achieve(kAchOniric);
    }
    const double n = global.oniricos - 1;
    TextoFields t;
    ob_oniricos(t, n);
    if (global.oniricos < kOniricoCount) {
        dar(caller, con(systext_get("oneiricfind"), "%0%", t._nombre_), kSpriteOniricos, n);
    } else {
        dar(caller, con(systext_get("oneiricend"), "%0%", t._nombre_), kSpriteOniricos, n);
        set_objetivo(kObjetivoOniricos);
    }
}

void super_mejora(GrantFields& caller) {
    global.maxHP += 5;
    global.maxMP += 5;
    global.MP += 5;
    global.HP += 5;
    refrescar_barras(true, true);
    dar(caller, systext_get("super_mejora"), kSpriteMejora, 0);
}

void mejora_hp(GrantFields& caller) {
    global.maxHP += 2;
    global.HP += 2;
    refrescar_barras(true, false);
    dar(caller, systext_get("mejora_hp"), kSpriteMejora, 2);
}

void mejora_mp(GrantFields& caller) {
    global.maxMP += 2;
    global.MP += 2;
    refrescar_barras(false, true);
    dar(caller, systext_get("mejora_mp"), kSpriteMejora, 1);
}

}  // namespace game
