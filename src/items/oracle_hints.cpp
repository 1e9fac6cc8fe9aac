// The two hint lists and the pick that both oracles make from them.
#include "items/oracle_hints.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/runtime.hpp"
#include "engine/data/random.hpp"
#include "state/global.hpp"
#include "state/texts.hpp"

namespace game {

namespace {

// Position: {chest, {dialogue file, line}}. The lines name the area the chests lie in, so
// neighbouring chests share one.
// clang-format off
constexpr std::array<Pista, kPistasMedallon> kMedallones{{
    /*   0-1 */ {113, {14, 40}}, {301, {14, 40}},
    /*   2-4 */ {252, {14, 41}}, {263, {14, 41}}, {268, {14, 41}},
    /*   5-6 */ {0, {14, 42}}, {255, {14, 42}},
    /*     7 */ {7, {14, 43}},
    /*     8 */ {23, {14, 44}},
    /*     9 */ {239, {14, 45}},
    /*    10 */ {359, {14, 46}},
    /* 11-13 */ {34, {14, 47}}, {370, {14, 47}}, {26, {14, 47}},
    /*    14 */ {417, {14, 48}},
    /*    15 */ {27, {14, 49}},
    /* 16-20 */ {190, {14, 50}}, {195, {14, 50}}, {202, {14, 50}}, {208, {14, 50}}, {216, {14, 50}},
    /*    21 */ {373, {14, 51}},
    /* 22-23 */ {54, {14, 52}}, {58, {14, 52}},
    /*    24 */ {40, {14, 53}},
    /*    25 */ {62, {14, 54}},
    /* 26-33 */ {375, {14, 55}}, {83, {14, 55}}, {82, {14, 55}}, {75, {14, 55}},
                {355, {14, 55}}, {94, {14, 55}}, {96, {14, 55}}, {256, {14, 55}},
    /* 34-35 */ {353, {14, 56}}, {376, {14, 56}},
    /*    36 */ {224, {14, 57}},
    /* 37-38 */ {405, {14, 58}}, {408, {14, 58}},
    /* 39-40 */ {127, {14, 59}}, {134, {14, 59}},
    /* 41-43 */ {144, {14, 60}}, {155, {14, 60}}, {159, {14, 60}},
    /* 44-45 */ {383, {14, 61}}, {174, {14, 61}},
    /* 46-47 */ {258, {14, 62}}, {360, {14, 62}},
    /*    48 */ {369, {14, 63}},
    /*    49 */ {411, {14, 64}},
    /*    50 */ {310, {14, 65}},
    /* 51-53 */ {312, {14, 66}}, {391, {14, 66}}, {316, {14, 66}},
    /*    54 */ {393, {14, 67}},
    /*    55 */ {327, {14, 68}},
    /* 56-57 */ {286, {14, 69}}, {292, {14, 69}},
    /* 58-61 */ {277, {14, 70}}, {299, {14, 70}}, {337, {14, 70}}, {342, {14, 70}},
    /* 62-63 */ {412, {14, 71}}, {420, {14, 71}},
    /*    64 */ {13, {14, 72}},
    /*    65 */ {444, {14, 73}},
    /*    66 */ {435, {14, 74}},
    /* 67-68 */ {470, {26, 2}}, {474, {26, 2}},
    /*    69 */ {487, {26, 3}},
    /* 70-71 */ {490, {26, 4}}, {492, {26, 4}},
    /* 72-78 */ {501, {26, 5}}, {506, {26, 5}}, {514, {26, 5}}, {520, {26, 5}},
                {521, {26, 5}}, {525, {26, 5}}, {533, {26, 5}},
    /* 79-81 */ {540, {26, 6}}, {546, {26, 6}}, {548, {26, 6}},
    /* 82-84 */ {552, {26, 7}}, {559, {26, 7}}, {561, {26, 7}},
    /* 85-87 */ {564, {26, 3}}, {570, {26, 3}}, {576, {26, 3}},
    /*    88 */ {583, {26, 8}},
    /*    89 */ {585, {26, 9}},
    /* 90-92 */ {588, {26, 10}}, {592, {26, 10}}, {595, {26, 10}},
    /*    93 */ {596, {26, 7}},
}};
// clang-format on

// Position: {buried spot, {dialogue file, line}}. Every spot once; spot 35 lies by the lake
// and spot 44 in the meadow, so they share the lake's and the meadow's lines.
// clang-format off
constexpr std::array<Pista, kPistasTrufa> kTrufas{{
    /*   0-2 */ {30, {14, 26}}, {10, {14, 26}}, {2, {14, 26}},
    /*   3-4 */ {4, {14, 27}}, {5, {14, 27}},
    /*   5-8 */ {6, {14, 28}}, {8, {14, 28}}, {0, {14, 28}}, {9, {14, 28}},
    /*     9 */ {7, {14, 29}},
    /* 10-11 */ {11, {14, 30}}, {12, {14, 30}},
    /* 12-14 */ {33, {14, 31}}, {13, {14, 31}}, {14, {14, 31}},
    /* 15-18 */ {15, {14, 32}}, {32, {14, 32}}, {16, {14, 32}}, {17, {14, 32}},
    /* 19-23 */ {18, {14, 33}}, {19, {14, 33}}, {20, {14, 33}}, {21, {14, 33}}, {22, {14, 33}},
    /* 24-26 */ {1, {14, 34}}, {34, {14, 34}}, {3, {14, 34}},
    /*    27 */ {27, {14, 35}},
    /*    28 */ {31, {14, 36}},
    /* 29-30 */ {29, {14, 37}}, {28, {14, 37}},
    /* 31-34 */ {23, {14, 38}}, {24, {14, 38}}, {25, {14, 38}}, {26, {14, 38}},
    /*    35 */ {35, {14, 30}},
    /* 36-38 */ {36, {26, 12}}, {37, {26, 12}}, {38, {26, 12}},
    /* 39-41 */ {39, {26, 13}}, {40, {26, 13}}, {41, {26, 13}},
    /* 42-43 */ {42, {26, 14}}, {43, {26, 14}},
    /*    44 */ {44, {14, 31}},
}};
// clang-format on

constexpr LineaDialogo kLineaVaraz{26, 1};
// The failure text is matched whole by pista_fallida, so a line that merely contains it still
// counts as a hint.
constexpr const char* kErrorDialogo = "ERROR :(";

// Reads one line through a cursor of its own; the text is held before the cursor is closed, so
// nothing stays open between hints.
std::string leer(LineaDialogo l) {
    DialogCursor cur;
    dialog_init(cur, l.file, l.line);
    std::string text = dialog_get(cur);
    dialog_close(cur);
    return text;
}

// A position outside the list gives "", which pista_fallida then treats as no hint. kPistaVaraz is
// -1 and ends here too, so get_res_medallones has to catch it before calling.
std::string linea_de(std::span<const Pista> lista, int position) {
    if (position < 0 || std::size_t(position) >= lista.size()) return "";
    return leer(lista[std::size_t(position)].linea);
}

// Shared pick of both oracles: `candidatos` holds list positions, and `linea` turns the chosen one
// into its text. The outcome goes into `self`, the counter that asked.
void elegir(PistaOraculo& self, const std::vector<int>& candidatos,
            std::string (*linea)(int position), const Sorteo& draw) {
    // Cleared before anything can return early, so an empty candidate list or a line that fails to
    // load leaves posible at 0 and resultado empty, never the hint of an earlier press.
    self.posible = 0;
    self.resultado.clear();
    if (candidatos.empty()) return;
    const double n = double(candidatos.size());
    // An empty Sorteo tests false, so the default argument of res_medallones and res_trufas falls
    // through to the engine's generator.
    const double r = draw ? draw(n) : engine::rt().random().real(n);
    // The clamp keeps the index inside the list even when a draw handed in returns n or more: with
    // one candidate and r = 1.5 the formula gives 1, and the clamp brings it back to 0. The
    // subtraction cannot wrap, since an empty list has already returned.
    const std::size_t k = std::min(candidato_sorteado(r), candidatos.size() - 1);
    std::string text = linea(candidatos[k]);
    if (pista_fallida(text)) return;
    // Set only once the line has proved readable; the counter takes posible as its leave to start
    // a sale.
    self.posible = 1;
    self.resultado = std::move(text);
}

}  // namespace

// Both spans look into constant arrays that live as long as the program, so callers may keep them.
std::span<const Pista> lista_medallones() { return kMedallones; }
std::span<const Pista> lista_trufas() { return kTrufas; }

// Collects positions, not chest numbers: with chests 113 and 301 opened and 252 still closed, the
// first entry is 2. Since kMedallones is fixed, the result holds at most 95 entries, the Varaz's
// included.
std::vector<int> candidatos_medallones() {
    std::vector<int> out;
    for (std::size_t i = 0; i < kMedallones.size(); ++i)
        if (global.cofre[kMedallones[i].objetivo] == 0) out.push_back(int(i));
    // This must stay after the loop: candidato_sorteado gives the last entry the smallest share,
    // and that is what makes this hint the rare one.
    if (global.puzzle[kFlagMedallonVaraz] == 0) out.push_back(kPistaVaraz);
    return out;
}

// No extra candidate is added here, so the last spot still buried in list order is the one that
// gets the reduced share.
std::vector<int> candidatos_trufas() {
    std::vector<int> out;
    for (std::size_t i = 0; i < kTrufas.size(); ++i)
        if (global.enterrado[kTrufas[i].objetivo] == 0) out.push_back(int(i));
    return out;
}

std::size_t candidato_sorteado(double r) { return std::size_t(std::floor(r * 100 / 101)); }

// The Varaz's medallion has no row in kMedallones, so its line is read directly; other positions
// go through the bounds check in linea_de.
std::string get_res_medallones(int position) {
    if (position == kPistaVaraz) return leer(kLineaVaraz);
    return linea_de(kMedallones, position);
}

std::string get_res_trufas(int position) { return linea_de(kTrufas, position); }

// Covers both ways a hint can be missing: "" from a position off the list, and the error text in
// place of a dialogue line.
bool pista_fallida(const std::string& line) { return line.empty() || line == kErrorDialogo; }

// The candidates are gathered again on each call, so a chest opened since the last press is no
// longer offered.
void res_medallones(PistaOraculo& self, const Sorteo& draw) {
    elegir(self, candidatos_medallones(), get_res_medallones, draw);
}

void res_trufas(PistaOraculo& self, const Sorteo& draw) {
    elegir(self, candidatos_trufas(), get_res_trufas, draw);
}

}  // namespace game
