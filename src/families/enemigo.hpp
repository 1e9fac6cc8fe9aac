// Enemigo: the monster template, the family base of every monster and boss. It holds the fields
// of a monster that the shared services read and write, the life every monster shares (the
// first-frame push-out, the room start, the death) and the hooks through which a monster kind
// tells the freezes what its picture shows and the player what touching it does to her.
//
// The room start and the death reach the room controller, the effects, the pick-ups and the
// watchers, all in layers above this one. Their routines live in src/monsters/vida_enemigo.cpp,
// which installs them here (set_vida_enemigo) from its static initialiser, as the game's code
// loads: the families stay below the layers they reach, and no kind is looked up to get there.
#pragma once

#include <string>

#include "engine/core/instance.hpp"
#include "families/picture_fields.hpp"

namespace game {

class Jugador;
class Enemigo;

// The routines of the template's life that the layers above supply.
struct VidaEnemigo {
    void (*empujar)(Enemigo&) = nullptr;      // push-out from walls and holes (recalcula_pos)
    void (*inicio_sala)(Enemigo&) = nullptr;  // kill memory, push-out, aura notice
    void (*muerte)(Enemigo&) = nullptr;       // memory, count, aura or drop, puff
};
void set_vida_enemigo(const VidaEnemigo& vida);
const VidaEnemigo& vida_enemigo();

// What a family's kill leaves when the roll allows a drop: the drop routine it rolls.
enum class Botin {
    Recompensa,  // most monsters and the bosses that drop
    RecoBraro,   // the chargers
    Nada,        // nothing is ever dropped
};

// The rule a spell shot's touch takes with a monster or boss; every kind not named takes the
// base rule.
enum class ReglaHechizo {
    Base,
    Intocable,  // the poison flower: spells never touch it
    Explosivo,  // the exploding flyer: marcar_dado() first, a shot other than wind gone at once
    Gusano,     // the burrowing worm: hurt only while asomado()
    Gholest,    // the hole ghost: it flees to a free hole rather than be hurt
    Foghost,    // the fog ghost: hurt only while its candle stuns it (imu 0), else marked, slowed
    JefeFijo,   // the stationary boss: spells only spark; its own bullet sent back hurts it
    Senuelo,    // the ghost boss's decoy: never hurt
    Fantasma,   // the ghost boss: hurt without the bracelet, its decoys fade, the shot flies on
    Blindado,   // an armoured boss: clanks while `imu2`, hurt through the changed power else
};

class Enemigo : public engine::Instance {
    ENGINE_KIND(Enemigo, engine::Instance)
  public:
    enum : int {
        kAppear = 0,       // the family's fade-in, each frame until `a` is 1
        kImmuneEnd = 1,    // `a` 1, `imu` 0
        kDecide = 5,       // its next behaviour decision; a hit puts it 30 frames off
        kRecover = 6,      // its behaviour runs again after a hit (`ok` 1)
        kFirstFrame = 8,   // the template's push-out and drawing order, the frame after creation
        kGhostHit = 9,     // the ghost boss's own hit reaction
        kChaseAgain = 11,  // it chases the player again
    };
    // The user events of the hole ghost that the spell rule performs.
    enum : int { kUserBuscarHueco = 0, kUserHuir = 1 };

    double sub = -1;              // sub-image drawn; -1 the running animation frame
    double xs = 1;                // horizontal scale; -1 faces left
    double a = 1;                 // opacity
    double imu = 0;               // immune after a hit
    double ataque = 0;            // contact damage, already the glory-mode value
    double perseguir = 0;         // chasing the player
    double natural = 0;           // 1: removed without a drop (a cleared fight, a quiet removal)
    double HP = 1, maxHP = 1;     // hit points; spells take fractions of them
    std::string debil = "nada";   // the element it is weak to; "todo" every one
    std::string fuerte = "nada";  // the element it resists; "todo" every one
    double imu2 = 0;              // a boss's armour: spells clank while it is up
    double ok = 1;                // its behaviour runs
    engine::InstanceId lastatk = engine::kNoone;  // the last shot that touched it
    double sp = 0;                                // the speed of its current step
    double pisp = 0;                              // its animation speed, saved at a hit

    // --- the template's own fields ----------------------------------------------------------
    double guardable = 0;       // present when the room started: only such kills are remembered
    double diff_depth = 0;      // added to y for the drawing order
    double factor_depth = 1;    // multiplier of the drawing-order key
    double moid_ = -1;          // its kind in the museum (monsters/museo_kinds.hpp); -1 none
    double moid_prob = 0;       // percent: a kill leaves its aura rather than a drop
    double spd = 0;             // walking speed
    double ctime = 0;           // spread of the random pause between two decisions
    double cosi = 0, sini = 0;  // x and y parts of the current step (y counted upward)
    double ys = 1, r = 0;       // vertical scale, rotation
    int c = 0xFFFFFF;           // blend colour
    // The key the kill memory names it by: its placed id, or, for one the room's creation code
    // made, its order among those (0, 1 ...), so that the key is the same on every visit.
    engine::InstanceId clave = engine::kNoone;

    // The template's creation: `guardable` 0, drawing order fields reset, and alarm kFirstFrame
    // for the next frame. Families run it first in their own creation; bosses skip it.
    void on_create() override;
    // Kill memory, push-out and the aura notice (vida_enemigo().inicio_sala).
    void on_room_start() override;
    // The death sequence unless `natural` (vida_enemigo().muerte).
    void on_destroy() override;

    // One frame of a family's fade-in (alarm kAppear) by `paso`: true once `a` has reached 1,
    // which it then is exactly; until then the alarm is set again for the next frame.
    bool fundido(double paso);

    // The facing rule of the walkers and flyers, for a direction in [0, 360): below 45 or above
    // 315 degrees the side picture, from 45 up to 135 the up one, from 135 up to 225 the side one
    // mirrored (`xs` -1), otherwise the down one.
    void encarar(double d, int lado, int arriba, int abajo);

    // How far the nearest other monster's origin is; infinity when it is alone.
    double distancia_vecino() const;

    // Its drawing-order key, -(y + diff_depth) x factor_depth.
    double clave_profundidad() const { return -(y + diff_depth) * factor_depth; }
    // The drop chance of a kill, in percent, and the routine that names the drop.
    virtual double prob_botin() const { return 75; }
    virtual Botin botin() const { return Botin::Recompensa; }
    // The console counts a kill with this boss flag (1 a boss, reported at once).
    virtual int estadistica_jefe() const { return 0; }

    // The spell rule of this kind. Default: the base rule.
    virtual ReglaHechizo regla_hechizo() const { return ReglaHechizo::Base; }
    // What the special rules read and write of their kinds (defaults for every other kind):
    // the exploding flyer's `dado` (a spell killed it), the worm's surfaced sprite, the hole
    // ghost's `scape` (set by its user event kUserBuscarHueco) and the stationary boss's bullet
    // wait `wtime`.
    virtual void marcar_dado() {}
    virtual bool asomado() const { return true; }
    virtual bool scape() const { return false; }
    virtual void acortar_espera(double /*frames*/) {}
    // A hit stops its behaviour for 30 frames (alarm kRecover); the eye boss times its volleys
    // with that alarm and answers false.
    virtual bool para_tras_golpe() const { return true; }

    // Alarms kImmuneEnd, kRecover and kFirstFrame; a family's own on_alarm passes them on.
    void on_alarm(int n) override;

    void visit_fields(engine::FieldVisitor& v) override;

    // Asked once of every monster as a freeze makes its pictures: the message freeze shows the
    // sub-image and the horizontal scale, the pause and console freezes the opacity as well.
    // Default: its `sub`, `xs` and `a`.
    virtual PictureFields picture_fields() const;

    // Asked by the player's collision handler, every frame, of each monster whose mask meets
    // hers, all of them, also after one has hit her that frame: the rule itself tests her
    // invulnerability.
    // Default, the ordinary monster: while she is vulnerable and has control and her feet box to
    // y + 24 meets it, she takes its `ataque`, and it stops chasing her for a second.
    virtual void on_player_touch(Jugador& p);

  protected:
    // The hurting contact every monster's rule shares: when she is vulnerable (her `imu` 0), has
    // control (unless `needs_ok` is false) and her feet box to y + `bottom` meets this monster,
    // she is hit for `damage`; true when she was. The hit makes her invulnerable at once, so one
    // frame deals one hit however many monsters she touches.
    bool hurt_player(Jugador& p, double damage, double bottom = 24, bool needs_ok = true);
    // After its hit: `perseguir` 0, and the chase back in 60 frames.
    void stop_chasing();
};

// Clearing code (fights won, scenes, check_enemigos) takes a monster away through this: `natural`
// first, so that its removal leaves no drop, no aura, no count and no memory.
void remove_monster_silently(Enemigo& m);

}  // namespace game
