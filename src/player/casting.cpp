// Casting: the spell table, the ten spell routines, the facing of a cast and the shots it fires.
#include "player/casting.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/core/runtime.hpp"
#include "frame/ctrl.hpp"
#include "frame/effects.hpp"
#include "player/at_escudo.hpp"
#include "player/ataque.hpp"
#include "player/chara0.hpp"
#include "player/spell_effects.hpp"
#include "state/bd_magias.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"

namespace game {

namespace {

// Turns a slot press into a cast. dadad_attack hands the slot to lanzar, which reads the orb
// number there, maps it to an item and finds that item's routine. The routine checks the price
// through preparar, fills a Lanzamiento and makes any effect of its own; only then does lanzar
// pose her, fire the shots and charge her through pagar. These orb numbers index the price and
// item tables, so their order must match the rows there.
enum Orbe : int {
    kViento = 0,
    kFuego = 1,
    kNova = 2,
    kBurbuja = 3,
    kRayo = 4,
    kExcavar = 5,
    kHenchir = 6,
    kSanar = 7,
    kHeroe = 8,
    kBarrera = 9,
};

// What each spell costs in suit 1 while the discount holds; wind has no discount.
constexpr std::array<double, kSpellCount> kCosteTraje{1, 2, 8, 3, 3, 1, 3, 4, 15, 3};

// The room controller's orb table, for a room that runs without one.
constexpr std::array<double, kSpellCount> kMapOrb{0, 1, 2, 3, 21, 4, 5, 6, 7, 22};

double room_speed() { return engine::rt().room_info().speed; }

// The price of the spell now; the spell may be cast only when the points cover it.
double precio(int orbe) { return descuento_traje() ? kCosteTraje[orbe] : magia_coste(orbe); }

// Steps 1 and 2 of every routine: the test of the points, then the common cast values.
bool preparar(int orbe, Lanzamiento& out, double c_atacar = 0, int sp = -1, double poder = 0,
              const char* tipo = "") {
    // The price is read once and travels in at_mp, so pagar charges what was tested. at_sanar
    // depends on this: in suit 1 with 14 of 20 HP there is no discount, and the healing to 19
    // would switch it on before the payment.
    const double mp = precio(orbe);
    // Points equal to the price are enough. A refusal leaves before anything is written to out, so
    // routines call this ahead of their effects.
    if (global.MP < mp) return false;
    out.c_atacar = c_atacar;
    out.at_sp = sp;
    // Speeds shrink and flight time grows with the room speed, so the reach stays the same. At 30
    // a sideways shot does 18 pixels for 8 frames, at 60 it does 9 for 16: 144 pixels either way.
    out.at_se = 18 * (30 / room_speed());
    out.at_se2 = 13 * (30 / room_speed());
    out.at_time = 8 * room_speed() / 30;
    out.at_mp = mp;
    out.at_poder = poder;
    out.at_tipo = tipo;
    return true;
}

enum class Lado { Derecha, Arriba, Izquierda, Abajo };

// Effects go by the sprite she shows, never by the stick or keys.
Lado lado_del_sprite(const Chara0& self) {
    // Only these two sprites count as vertical; with any other one, xs decides between left and
    // right.
    if (self.sprite_index == self.spdo_abajo) return Lado::Abajo;
    if (self.sprite_index == self.spdo_arriba) return Lado::Arriba;
    return self.xs == -1 ? Lado::Izquierda : Lado::Derecha;
}

double direccion(Lado l) {
    switch (l) {
        case Lado::Derecha:
            return 0;
        case Lado::Arriba:
            return 90;
        case Lado::Izquierda:
            return 180;
        case Lado::Abajo:
            return 270;
    }
    return 0;
}

struct Desfase {
    double abajo_y, arriba_y, lado_y;  // sideways the x offset is ±48
};
constexpr Desfase kDelanteExcavar{48, -24, 24};
constexpr Desfase kDelanteBurbuja{48, -24, 16};

// Runs inside the spell routine, before lanzar changes her pose, so the sprite read here is still
// the one she had when the key was pressed. With con_direccion false the effect keeps the
// direction it was created with.
template <class Efecto>
void crear_delante(const Chara0& self, Desfase d, bool con_direccion) {
    const Lado l = lado_del_sprite(self);
    double dx = 0, dy = 0;
    switch (l) {
        case Lado::Abajo:
            dy = d.abajo_y;
            break;
        case Lado::Arriba:
            dy = d.arriba_y;
            break;
        case Lado::Derecha:
            dx = 48;
            dy = d.lado_y;
            break;
        case Lado::Izquierda:
            dx = -48;
            dy = d.lado_y;
            break;
    }
    Efecto& fx = engine::rt().create<Efecto>(self.x + dx, self.y + dy);
    if (con_direccion) fx.direction = direccion(l);
}

// The facing of a cast: the stick, the last key, the pads held, then the sprite she shows.
// Only the sprite choice leaves xs as it was.
Lado elegir_lado(Chara0& self) {
    // Sets xs to 1 even for the left; pose then makes it -1 for that side. Up and down leave xs
    // alone in pose, so they keep the 1.
    auto fijar = [&](Lado l) {
        self.xs = 1;
        return l;
    };
    // The angle is -1 when the stick is at rest. Each quarter includes its lower bound: 45 is up,
    // 135 left, 225 down and 315 right.
    if (self.gp_angle > -1) {
        const double g = self.gp_angle;
        if (g >= 135 && g < 225) return fijar(Lado::Izquierda);
        if (g < 45 || g >= 315) return fijar(Lado::Derecha);
        // Left and right are already gone, so what remains is 45 to 135 or 225 to 315, and one
        // comparison separates them.
        if (g < 135) return fijar(Lado::Arriba);
        return fijar(Lado::Abajo);
    }
    if (self.last_ketpr != -1) {
        switch (int(self.last_ketpr)) {
            case kDirLeft:
                return fijar(Lado::Izquierda);
            case kDirRight:
                return fijar(Lado::Derecha);
            case kDirUp:
                return fijar(Lado::Arriba);
            case kDirDown:
                return fijar(Lado::Abajo);
            default:
                break;
        }
    }
    // Reached when last_ketpr is -1, which releasing one direction causes even while another is
    // still held. With several held, left wins, then right, then up.
    if (self.gpd_left != 0) return fijar(Lado::Izquierda);
    if (self.gpd_right != 0) return fijar(Lado::Derecha);
    if (self.gpd_up != 0) return fijar(Lado::Arriba);
    if (self.gpd_down != 0) return fijar(Lado::Abajo);
    return lado_del_sprite(self);
}

void pose(Chara0& self, Lado l) {
    switch (l) {
        case Lado::Izquierda:
            self.xs = -1;
            self.sprite_index = self.spdo_e_lado;
            break;
        case Lado::Derecha:
            self.xs = 1;
            self.sprite_index = self.spdo_e_lado;
            break;
        case Lado::Arriba:
            self.sprite_index = self.spdo_e_arriba;
            break;
        case Lado::Abajo:
            self.sprite_index = self.spdo_e_abajo;
            break;
    }
    // The casting sprite is frozen on its first frame; Chara0's end_cast_pose later recognises it
    // and puts back the matching ordinary one.
    self.image_index = 0;
    self.image_speed = 0;
    self.sub = 0;
}

Ataque& disparar(const Lanzamiento& c, double x, double y, double dir, double speed) {
    auto& rt = engine::rt();
    Ataque& at = rt.create<Ataque>(x, y);
    at.direction = dir;
    at.speed = speed;
    at.sprite_index = c.at_sp;
    // The alarm takes whole frames, so a fraction is dropped: at room speed 50 the time is 13.33
    // and the alarm 13.
    at.alarm[Ataque::kFullFlight] = int(c.at_time);
    at.tipo = c.at_tipo;
    at.poder = c.at_poder;
    return at;
}

void disparo(Chara0& self, const Lanzamiento& c, Lado l) {
    switch (l) {
        case Lado::Izquierda:
        case Lado::Derecha:
            disparar(c, self.x, self.y + 9, direccion(l), c.at_se);
            break;
        case Lado::Arriba:
            disparar(c, self.x, self.y, 90, c.at_se2);
            break;
        case Lado::Abajo:
            disparar(c, self.x, self.y, 270, c.at_se2).depth = -1;
            break;
    }
}

// Lightning ignores the stick: eight shots in a star, the pose of the sprite she had.
void estrella(Chara0& self, const Lanzamiento& c) {
    // Skipping elegir_lado also means xs is not reset for an upward or downward pose.
    pose(self, lado_del_sprite(self));
    for (int d = 0; d < 360; d += 45)
        disparar(c, self.x, self.y + 9, d, d == 90 || d == 270 ? c.at_se2 : c.at_se);
}

void pagar(Chara0& self, const Lanzamiento& c) {
    auto& rt = engine::rt();
    // With magia at 0 lanzar refuses every cast until the kMagicReady alarm sets it back to 1.
    self.magia = 0;
    // Each bracelet level takes 2 frames off the cooldown, up to 12: level 3 waits 24 frames,
    // level 6 and above 18.
    self.alarm[Chara0::kMagicReady] = 30 - int(std::min(2 * global.brazalete, 12.0));
    global.MP -= c.at_mp;
    if (CTRL* ctrl = rt.find<CTRL>()) ctrl->alarm[CTRL::kRollMp] = 1;
    // Replaces whatever regeneration wait was running, so every cast starts it afresh: 57 frames
    // with bracelet 3.
    self.alarm[Chara0::kRegenerate] = 60 - int(global.brazalete);
    self.conspr = 1;
    // Scaled to the room speed: 5 frames at 30, 10 at 60.
    self.alarm[Chara0::kCastPoseEnd] = int(5 * (room_speed() / 30));
}

// A slot holding anything but an orb number (a damaged save) counts as empty.
std::optional<int> orbe_en(int slot) {
    if (slot < 0 || slot > 1) return std::nullopt;
    const double v = global.ataque_s[slot];
    // The range is tested first, so a huge number never reaches the conversion to int, which would
    // be undefined for it. A value such as 2.5 is rejected by the last test.
    if (v < 0 || v >= kSpellCount || v != int(v)) return std::nullopt;
    return int(v);
}

bool lanzar(Chara0& self, int slot) {
    auto& rt = engine::rt();
    if (rt.room_info().name == "CValor5") {
        play_FX(S_Error);
        return false;
    }
    const std::optional<int> orbe = orbe_en(slot);
    // These refusals are silent, unlike the room above and a refused spell below, which play the
    // error sound.
    if (self.magia == 0 || self.escalar != 0 || self.agujero != 0 || !orbe) return false;
    CTRL* ctrl = rt.find<CTRL>();
    // The controller's table takes precedence. With the fallback table, orb 4 becomes item 21,
    // which leads to at_rayo.
    const int item = int(ctrl ? ctrl->maporb[*orbe] : kMapOrb[*orbe]);
    const RutinaMagia rutina = rutina_orbe(item);
    Lanzamiento c;
    // A successful routine has already made its effect, so nothing after this point may refuse the
    // cast. The null test must stay first, as an item without a routine cannot be called.
    if (!rutina || !rutina(self, c)) {
        play_FX(S_Error);
        return false;
    }
    if (rutina == at_rayo) {
        estrella(self, c);
    } else {
        const Lado l = elegir_lado(self);
        pose(self, l);
        // Spells with c_atacar at 0 made their effect in the routine and only need the pose.
        if (c.c_atacar == 1) disparo(self, c, l);
    }
    pagar(self, c);
    return true;
}

struct FilaOrbe {
    int item;
    RutinaMagia rutina;
};
// Looked up by item number, not by position, which is why 21 and 22 can sit among the small
// numbers.
constexpr std::array<FilaOrbe, kSpellCount> kRutinas{{
    {0, at_viento},
    {1, at_fuego},
    {2, at_nova},
    {3, at_burbuja},
    {21, at_rayo},
    {4, at_excavar},
    {5, at_henchirs},
    {6, at_sanar},
    {7, at_heroe},
    {22, at_barrera},
}};

}  // namespace

// The limit itself counts: with a maximum of 20, 15 HP keeps the discount and 14 loses it.
bool descuento_traje() { return global.currentSuit == 1 && global.HP >= global.maxHP * 0.75; }

RutinaMagia rutina_orbe(int item) {
    for (const FilaOrbe& f : kRutinas)
        if (f.item == item) return f.rutina;
    return nullptr;
}

// The slot test runs on the controller even when nothing was cast, or when global.ok is 0 and
// casting is blocked.
void dadad_attack(int slot) {
    auto& rt = engine::rt();
    Chara0* self = rt.find<Chara0>();
    if (self && global.ok != 0) lanzar(*self, slot);
    if (CTRL* ctrl = rt.find<CTRL>()) rt.perform_user(*ctrl, CTRL::kTestSlots);
}

bool at_viento(Chara0&, Lanzamiento& out) {
    return preparar(kViento, out, 1, engine::rt().sprites().number_of("sp_at_viento"), 1, "viento");
}

bool at_fuego(Chara0&, Lanzamiento& out) {
    return preparar(kFuego, out, 1, engine::rt().sprites().number_of("sp_at_fuego"), 2, "fuego");
}

// The power is per shot: the eight shots of the star carry 0.33 each, 2.64 together.
bool at_rayo(Chara0&, Lanzamiento& out) {
    return preparar(kRayo, out, 1, engine::rt().sprites().number_of("sp_at_rayo"), 0.33, "rayo");
}

bool at_nova(Chara0& self, Lanzamiento& out) {
    if (!preparar(kNova, out, 0, -1, 0, "nova")) return false;
    crear_delante<AT_Explosion>(self, kDelanteBurbuja, true);
    return true;
}

bool at_burbuja(Chara0& self, Lanzamiento& out) {
    if (!preparar(kBurbuja, out, 0, -1, 0, "agua")) return false;
    crear_delante<AT_Burbu>(self, kDelanteBurbuja, true);
    return true;
}

bool at_excavar(Chara0& self, Lanzamiento& out) {
    if (!preparar(kExcavar, out, 0, -1, 0, "tierra")) return false;
    crear_delante<AT_Excavarr>(self, kDelanteExcavar, false);
    return true;
}

bool at_henchirs(Chara0& self, Lanzamiento& out) {
    if (!preparar(kHenchir, out, 0, -1, 0, "tierra")) return false;
    crear_delante<AT_Henchir>(self, kDelanteExcavar, true);
    return true;
}

bool at_sanar(Chara0&, Lanzamiento& out) {
    // Tested before the price, so at full health, or with none left, the spell is refused and
    // costs nothing.
    if (global.HP <= 0 || global.HP >= global.maxHP) return false;
    if (!preparar(kSanar, out, 0, -1, 0, "nada")) return false;
    auto& rt = engine::rt();
    // Heals 5 but never past the maximum: 18 of 20 becomes 20.
    global.HP = std::min(global.HP + 5, global.maxHP);
    if (CTRL* ctrl = rt.find<CTRL>()) ctrl->alarm[CTRL::kRollHp] = 5;
    play_FX(S_Cura);
    FX_Cura& fx = rt.create<FX_Cura>(0, 0);
    fx.sprite_index = rt.sprites().number_of("sp_orb_cura");
    return true;
}

bool at_heroe(Chara0& self, Lanzamiento& out) {
    // One hero effect at a time: while one exists a new cast is refused before any points are
    // looked at.
    if (engine::rt().exists_kind(FX_OHeoro::static_kind())) return false;
    if (!preparar(kHeroe, out, 0, -1, 0, "agua")) return false;
    engine::rt().create<FX_OHeoro>(self.x, self.y);
    self.heroe = 1;
    return true;
}

bool at_barrera(Chara0& self, Lanzamiento& out) {
    if (!preparar(kBarrera, out, 0, -1, 0, "-g")) return false;
    // Placed on her whatever way she faces, 9 pixels down, the same height as her sideways shots.
    engine::rt().create<AT_Escudo>(self.x, self.y + 9);
    return true;
}

}  // namespace game
