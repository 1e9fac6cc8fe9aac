// What the two oracles know: the medallion list (every medallion chest of the game, and the one
// the museum's Varaz gives) and the buried-spot list, each target with the dialogue line that
// names its area. A hint is addressed by its position in its list, never by the chest or spot
// number, and the oracles keep nothing: what is left is read from the game state at every ask.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace game {

// A line of a dialogue file, counted from 1.
struct LineaDialogo {
    int file;
    int line;
};

struct Pista {
    int objetivo;  // the chest (global.cofre) or buried spot (global.enterrado)
    LineaDialogo linea;
};

inline constexpr int kPistaVaraz = -1;          // the position standing for the Varaz's medallion
inline constexpr int kFlagMedallonVaraz = 258;  // set once the Varaz has given it
inline constexpr std::size_t kPistasMedallon = 94;
inline constexpr std::size_t kPistasTrufa = 45;

std::span<const Pista> lista_medallones();
std::span<const Pista> lista_trufas();

// The positions whose target is still open, in list order; for the medallions the Varaz's
// kPistaVaraz last while his flag is clear.
std::vector<int> candidatos_medallones();
std::vector<int> candidatos_trufas();

// The candidate a draw r in [0, n) picks: floor(r * 100 / 101). The squeeze leaves the last
// candidate only what the others do not take, so the Varaz's medallion, always last, is the
// rarest hint of all.
std::size_t candidato_sorteado(double r);

// The hint line of a position in the current language ("" for a position off the list).
std::string get_res_medallones(int position);
std::string get_res_trufas(int position);

// A hint that did not load is no hint: the oracle has nothing to sell then.
bool pista_fallida(const std::string& line);

// What an oracle's counter holds after a pick.
struct PistaOraculo {
    double posible = 1;     // 1 while there was something to tell
    std::string resultado;  // the hint line picked, "" when none
};

// Draws r uniformly in [0, n). Tests hand one in; the game draws from its generator.
using Sorteo = std::function<double(double n)>;

// The picks of the two oracles, into `self`.
void res_medallones(PistaOraculo& self, const Sorteo& draw = {});
void res_trufas(PistaOraculo& self, const Sorteo& draw = {});

}  // namespace game
