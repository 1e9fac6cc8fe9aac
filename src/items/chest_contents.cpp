// The chest contents: the lists of chests by kind and value, the special chests' steps, and
// cofre_ex, which reads the table once into one row per chest and gives what a chest holds.
#include "items/chest_contents.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <string_view>

#include "engine/core/runtime.hpp"
#include "frame/freeze.hpp"
#include "items/chests.hpp"
#include "items/grants.hpp"
#include "items/museum_counts.hpp"
#include "platform/achievements.hpp"
#include "platform/console_services.hpp"
#include "player/suits.hpp"
#include "state/global.hpp"
#include "state/texts.hpp"
#include "world/barriers.hpp"
#include "world/exits.hpp"
#include "world/places.hpp"

namespace game {

namespace {

using C = Contenido;

// Chests that share a kind and a value. What valor means depends on clase: an amount for gems, an
// item number for objects, a page index for pages; it stays 0 for kinds whose grant takes no
// value. Each chest number must be below kCofreCount, since filas uses it as an index without a
// test.
struct Lista {
    Contenido clase;
    double valor;
    std::string_view cofres;  // numbers and ranges ("69-71"), comma-separated
};

// clang-format off
constexpr Lista kListas[] = {
    {C::Gemas, 1, "24"},
    {C::Gemas, 2, "560"},
    {C::Gemas, 5, "200"},
    {C::Gemas, 10, "35, 55, 73, 122, 345"},
    {C::Gemas, 20, "2, 15, 33, 39, 50, 69-71, 79, 84, 87, 93, 97, 99, 102, 109, 114, 118, 121, "
                   "135, 138, 148, 151, 191, 198, 397, 511, 573"},
    {C::Gemas, 50, "14, 29-30, 38, 51, 57, 64, 77, 81, 85, 101, 104, 108, 111, 117, 119, 126, "
                   "130, 132, 142, 145, 150, 163-164, 185-187, 194, 196, 205, 220, 222, 226, 236, "
                   "253, 264, 290, 313, 315, 329, 339, 344, 365, 473, 498, 502, 549, 565, 569"},
    {C::Gemas, 80, "325"},
    {C::Gemas, 100, "1, 91, 128, 133, 139, 158, 169, 173, 179, 183, 207, 225, 231, 249, 261, "
                    "270, 276, 283, 306, 311, 318, 321, 334, 348, 363, 367, 387, 389, 399, 469, "
                    "497, 531, 558, 586, 594, 604"},
    {C::Gemas, 120, "295, 326, 598"},
    {C::Gemas, 150, "285, 341, 515"},
    {C::Gemas, 200, "11, 76, 95, 103, 137, 161, 177, 192, 203, 242, 279, 289, 302, 304, 333, "
                    "396, 427, 430, 445, 448, 488, 508, 542, 551, 557, 591, 600, 619"},
    {C::Gemas, 250, "307, 426, 433"},
    {C::Gemas, 300, "214-215, 402, 431"},
    {C::Gemas, 500, "86, 267, 288"},
    {C::Gemas, 1000, "406"},
    {C::Gemas, 2000, "439"},
    {C::Gemas, 3000, "414, 442"},
    {C::Gemas, 50000, "19"},

    {C::Objeto, 2, "352"},   // nova orb
    {C::Objeto, 3, "260"},   // bubble orb
    {C::Objeto, 5, "218"},   // filling orb
    {C::Objeto, 6, "421"},   // healing orb
    {C::Objeto, 7, "419"},   // hero orb
    {C::Objeto, 8, "3, 28, 65, 98, 166, 188, 221, 278, 296, 317, 338, 500, 522, 545, 572, 584, "
                   "590"},   // red potion
    {C::Objeto, 9, "4, 22, 36, 42, 52, 110, 125, 189, 230, 262, 281, 284, 305, 322, 332, 472, "
                   "504, 541, 555, 567, 589, 601-603, 606"},  // blue potion
    {C::Objeto, 11, "44, 66, 74, 88, 105, 140, 146, 199, 204, 223, 300, 331, 398, 425, 507, 554, "
                    "566"},  // monster's bone
    {C::Objeto, 12, "16, 45-46"},  // life flower
    {C::Objeto, 15, "5, 25, 32, 37, 47, 56, 67, 80, 100, 115, 162, 178, 193, 233, 241, 243, 265, "
                    "280, 328, 340, 347, 362, 372, 379, 382, 395, 403, 409-410, 471, 496, 503, "
                    "509, 516, 523, 527, 568, 571, 574"},  // candy
    {C::Objeto, 17, "31, 41, 53, 59, 72, 92, 106, 112, 124, 131, 143, 165, 180, 184, 201, 219, "
                    "235, 254, 269, 291, 303, 314, 335, 364, 374, 400, 415-416, 512, 528, 530, "
                    "544, 556"},  // feather
    {C::Objeto, 18, "8, 78, 107, 116, 120, 123, 129, 136, 152, 160, 170, 172, 232, 287, 294, "
                    "323-324, 330, 346, 366, 429, 505, 513, 532, 550"},  // mermaid's tear
    {C::Objeto, 19, "272, 486, 491, 493-495, 529, 535-539"},  // pearl
    {C::Objeto, 20, "476-483"},  // soul
    {C::Objeto, 22, "485"},      // barrier orb

    {C::Medallon, 0, "0, 7, 13, 23, 26-27, 34, 40, 54, 58, 62, 75, 82-83, 94, 96, 113, 127, 134, "
                     "144, 155, 159, 174, 190, 195, 202, 208, 216, 224, 239, 252, 255-256, 258, "
                     "263, 268, 277, 286, 292, 299, 301, 310, 312, 316, 327, 337, 342, 353, 355, "
                     "359-360, 369-370, 373, 375-376, 383, 391, 393, 405, 408, 411-412, 417, 420, "
                     "435, 444, 470, 474, 487, 490, 492, 501, 506, 514, 520-521, 525, 533, 540, "
                     "546, 548, 552, 559, 561, 564, 570, 576, 583, 585, 588, 592, 595-596"},
    {C::Llave, 0, "6, 10, 12, 60-61, 63, 141, 153, 156-157, 209, 217, 227, 229, 234, 244-248, "
                  "271, 275, 297, 436, 447, 450-453, 455-462, 464, 608, 616"},
    {C::MejoraMP, 0, "21, 48, 149, 154, 176, 181-182, 206, 210, 213, 240, 259, 266, 282, 308, "
                     "319-320, 343, 361, 368, 371, 378, 381, 388, 392, 394, 404, 424, 428, 434, "
                     "440-441, 449, 475, 499, 518, 534, 547, 593, 599, 610"},
    {C::MejoraHP, 0, "20, 68, 171, 175, 197, 228, 257, 293, 298, 377, 390, 401, 422-423, 432, "
                     "438, 489, 510, 517, 519, 524, 526, 543, 553, 562, 575, 605"},
    {C::SuperMejora, 0, "18, 43, 90, 168, 212, 237, 250, 274, 309, 336, 349, 351, 354, 407, 413, "
                        "418, 443, 467, 484, 563, 607, 609"},
    {C::CapacidadRoja, 0, "385"},
    {C::Onirico, 0, "356-358"},
    {C::Parche, 0, "611-615"},
    {C::Pagina, 0, "577"}, {C::Pagina, 1, "446"}, {C::Pagina, 2, "578"}, {C::Pagina, 3, "579"},
    {C::Pagina, 4, "580"}, {C::Pagina, 5, "581"}, {C::Pagina, 6, "582"}, {C::Pagina, 7, "454"},
    {C::Pagina, 8, "468"}, {C::Pagina, 9, "597"}, {C::Pagina, 10, "587"},
};
// clang-format on

// --- the special chests, each its steps in the order they run ----------------------------------

constexpr int kSpriteCarta = 249, kSpriteOso = 255, kSpriteLlave = 263, kSpriteBrazalete = 390;
constexpr double kMazmorraLlave465 = 4;
constexpr double kObjetivoLlave465 = 3;
// The suit chest leaves its room by checkpoint exits to the peak, wherever she leaves it.
constexpr int kSalaPico = 354;
constexpr double kPicoX = 576, kPicoY = 552;

// Sets only the chest's own text, sprite and result. Nothing in the game state changes here, so a
// caller whose chest gives something lasting has to record it itself.
void dar(Cofre& c, const char* key, double spr) {
    c._str = systext_get(key);
    c._spr_ = spr;
    c._res = 1;
}

// Taking the larger value lets the chests be opened in any order: with hacer at 20, a chest of
// step 4 leaves it at 20.
void subir_paso(double paso) { global.hacer = std::max(global.hacer, paso); }

void carta(Cofre& c) {
    dar(c, "letterget", kSpriteCarta);
    // The spider ambush belongs to the bosses, above this layer.
    static engine::KindByName lucha("E_Lucha1");
    // A failed creation is only logged; the letter has already been given by then.
    if (!c.rt().create_kind(lucha.get(), c.x, c.y))
        std::fprintf(stderr, "chest 9: there is no E_Lucha1 to start\n");
}

void onirico_paso(Cofre& c, double paso) {
    onirico_anadir(c);
    subir_paso(paso);
}

void osito(Cofre& c) {
    // The chain never goes back a step: a second opening of this chest cannot undo trades.
    global.cambios = std::max(global.cambios, 0.0);
    dar(c, "tbear", kSpriteOso);
    c._sub_ = 0;
}

void orbe_fuego(Cofre& c) {
    // The orb is granted before the viewer is looked for, so a room without one costs the hole and
    // not the orb.
    objetos_sumar(c, 1);
    static engine::KindByName viewer("viewer");
    if (engine::Instance* v = c.rt().first(viewer.get()))
        c.rt().create<Agujero>(v->x + 24, v->y + 24);
    else
        std::fprintf(stderr, "chest 147: room %s has no viewer for its hole\n",
                     c.rt().room_info().name.c_str());
}

// Counts the cells that are not 0, so a race marked twice still counts once.
int razas_registradas() {
    return int(std::count_if(global.mus_raza.cells().begin(), global.mus_raza.cells().end(),
                             [](double v) { return v != 0; }));
}

// The race is marked before the count, so the total sent already includes it. With 10 monsters and
// 2 other races registered, the last two values are 10 and 13.
void raza_museo(int raza, int logro, int estatua) {
    global.mus_raza[raza] = 1;
    achieve(logro);
    const double monstruos = get_n_mus_monsters();
    xbox_send_stat(5, 1, estatua, monstruos, monstruos + razas_registradas());
}

void brazalete_seis(Cofre& c) {
    // Set to 6 outright instead of raised by one, so the result does not depend on the level held
    // before.
    global.brazalete = 6;
    dar(c, "turmaget", kSpriteBrazalete);
    xbox_send_stat(0, 0, 6, 1);
    xbox_send_stat(2);
    achieve(6);  // ACH_BRACELET_6
}

void orbe_rayo(Cofre& c) {
    objetos_sumar(c, 21);
    // Two barriers side by side, 48 pixels apart at the same height.
    c.rt().create<Bloqueo>(432, 384);
    c.rt().create<Bloqueo>(480, 384);
}

// Shows the same text and sprite as a dungeon key but adds nothing to global.llaves, unlike
// llave_mazmorra4.
void llave_jaula(Cofre& c) { dar(c, "newkey", kSpriteLlave); }

void llave_mazmorra4(Cofre& c) {
    // The dungeon is fixed here, so the key goes straight into its cell without passing through
    // nueva_llave.
    global.llaves[kMazmorraLlave465] += 1;
    dar(c, "newkey", kSpriteLlave);
    set_objetivo(kObjetivoLlave465);
}

// Returns at the first of suits 1 to 7 that is not held. The suit chests call it after
// traje_anadir, so that the suit just found can complete the set.
void todos_los_trajes() {
    for (int s = 1; s <= 7; ++s)
        if (global.trajeDadad[s] != 1) return;
    achieve(50);  // ACH_TRAJES
}

void traje_pico(Cofre& c) {
    traje_anadir(3, c);
    achieve(49);  // ACH_TRAJE2
    todos_los_trajes();
    // Room and coordinates are replaced together, because xx and yy only make sense in the room
    // that rom names.
    c.rt().with<CustomR>([](CustomR& exit) {
        exit._checkpoint = 1;
        exit.rom = kSalaPico;
        exit.xx = kPicoX;
        exit.yy = kPicoY;
    });
}

void traje_uno(Cofre& c) {
    traje_anadir(1, c);
    achieve(48);  // ACH_TRAJE1
    xbox_send_stat(10);
    todos_los_trajes();
}

// Steps for a chest that no plain kind describes. Such a chest must stay out of kListas:
// dar_contenido runs pasos only for the kind Especial, and a list entry would give the chest
// another kind.
struct Especial {
    int cofre;
    void (*pasos)(Cofre&);
};

// clang-format off
constexpr Especial kEspeciales[] = {
    {9, carta},
    {17, [](Cofre& c) { onirico_paso(c, 4); }},
    {49, osito},
    {89, [](Cofre& c) { onirico_paso(c, 11); }},
    {167, [](Cofre& c) { onirico_paso(c, 14); }},
    {211, [](Cofre& c) { onirico_paso(c, 17); }},
    {238, [](Cofre& c) { onirico_paso(c, 20); }},
    {251, [](Cofre& c) { onirico_paso(c, 26); }},
    {273, [](Cofre& c) { onirico_paso(c, 30); }},
    {350, [](Cofre& c) { onirico_paso(c, 33); }},
    {147, orbe_fuego},
    {380, [](Cofre& c) { mejora_pr(c); raza_museo(0, 9, 2); }},    // ACH_ENFY
    {384, [](Cofre& c) { mejora_pa(c); raza_museo(3, 11, 4); }},   // ACH_UNGRA
    {386, [](Cofre& c) { mejora_pa(c); raza_museo(1, 10, 5); }},   // ACH_CEJUY
    {437, brazalete_seis},
    {463, orbe_rayo},
    {465, llave_mazmorra4},
    {466, llave_jaula},
    {617, traje_pico},
    {618, traje_uno},
};
// clang-format on

// --- the table, one row per chest ---------------------------------------------------------------

struct Fila {
    // For a chest in no list this keeps its default value, whose clase has to be Especial for the
    // chest's steps to run.
    ContenidoCofre contenido;
    void (*pasos)(Cofre&) = nullptr;
};

// Calls fn once for each chest number in a list, both ends of a range included: "6, 60-61" gives
// 6, 60 and 61.
template <class F>
void cada_cofre(std::string_view lista, F&& fn) {
    while (!lista.empty()) {
        const auto coma = lista.find(',');
        std::string_view parte = lista.substr(0, coma);
        // The last part has no comma after it; emptying the view there is what ends the loop.
        lista = coma == std::string_view::npos ? std::string_view{} : lista.substr(coma + 1);
        while (!parte.empty() && parte.front() == ' ') parte.remove_prefix(1);
        int desde = 0, hasta = 0;
        // from_chars does not skip blanks, which is why the spaces after the commas are removed
        // first.
        auto [fin, e] = std::from_chars(parte.data(), parte.data() + parte.size(), desde);
        // A lone number becomes a range of one, so the loop below serves both forms.
        hasta = desde;
        // The end is compared before fin is read, because a lone number leaves fin one past the
        // part's last character.
        if (e == std::errc{} && fin != parte.data() + parte.size() && *fin == '-')
            std::from_chars(fin + 1, parte.data() + parte.size(), hasta);
        for (int n = desde; n <= hasta; ++n) fn(n);
    }
}

// The table is built on the first call and kept as a constant, so the lists are parsed once and
// later lookups are a plain index.
const std::array<Fila, kCofreCount>& filas() {
    static const std::array<Fila, kCofreCount> tabla = [] {
        std::array<Fila, kCofreCount> t{};
        // A number found in two lists would take the later entry without any notice, so each chest
        // should appear once.
        for (const Lista& l : kListas)
            cada_cofre(l.cofres, [&](int n) { t[std::size_t(n)].contenido = {l.clase, l.valor}; });
        // Only pasos is written here; the kind and value set from the lists stay as they are.
        for (const Especial& e : kEspeciales) t[std::size_t(e.cofre)].pasos = e.pasos;
        return t;
    }();
    return tabla;
}

// Sums the keys of all dungeons, so that a grant can be noticed whichever cell it went to.
double llaves_contadas() {
    double n = 0;
    for (double v : global.llaves.cells()) n += v;
    return n;
}

// Turns a row into a grant. Chest 2 has kind Gemas and value 20, so monedas_sumar receives 20 as
// an amount; chest 3 has kind Objeto and value 8, so objetos_sumar receives 8 as the number of the
// red potion.
void dar_contenido(Cofre& c, int n, const Fila& f) {
    const double v = f.contenido.valor;
    switch (f.contenido.clase) {
        case C::Gemas:
            return monedas_sumar(c, v);
        case C::Objeto:
            return objetos_sumar(c, v);
        case C::Medallon:
            return medallon_sumar(c);
        case C::Llave: {
            // The total is taken on both sides of nueva_llave, because an unchanged sum is how a
            // key that reached no dungeon is recognised. That case is logged and the chest carries
            // on.
            const double antes = llaves_contadas();
            nueva_llave(c);
            if (llaves_contadas() == antes)
                std::fprintf(stderr, "chest %d: its key counted for no dungeon\n", n);
            return;
        }
        case C::MejoraMP:
            return mejora_mp(c);
        case C::MejoraHP:
            return mejora_hp(c);
        case C::SuperMejora:
            return super_mejora(c);
        case C::CapacidadRoja:
            return mejora_pr(c);
        case C::Onirico:
            return onirico_anadir(c);
        case C::Parche:
            return patch_anadir(c);
        case C::Pagina:
            return chapter_sumar(c, v);
        case C::Especial:
            // A chest in neither table has no steps, so the null test makes it give nothing
            // instead of calling through a null pointer.
            if (f.pasos) f.pasos(c);
            return;
    }
}

}  // namespace

// Only reads the table and changes no game state. A number outside it yields a default
// ContenidoCofre, the same as a chest with no list entry.
ContenidoCofre contenido_cofre(int n) {
    if (n < 0 || n >= kCofreCount) return {};
    return filas()[std::size_t(n)].contenido;
}

void cofre_ex(Cofre& chest, int n) {
    // Runs before the number is tested, so a chest with an unknown number is deactivated as well,
    // though it gives nothing.
    desactivar(chest);
    // Cleared before the grant, so that a value the grant writes is not lost.
    chest._sub_ = 0;
    if (n < 0 || n >= kCofreCount) {
        std::fprintf(stderr, "cofre_ex: there is no chest %d\n", n);
        return;
    }
    dar_contenido(chest, n, filas()[std::size_t(n)]);
}

}  // namespace game
