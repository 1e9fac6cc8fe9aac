// The enemy shots that hurt the player: AtaqueEnemigo, the shot monsters and bosses fire (fire,
// wind and lightning looks, and bombs) and the invisible blast of an enemy explosion, and
// AtaqueEnemigo2, the same shot with fewer contacts, the exploding bush's blast. A bomb does no
// harm itself: its end makes a blast, the enemy's own unless the shield sent it back.
#pragma once

#include <string>

#include "engine/core/instance.hpp"
#include "player/ataque.hpp"

namespace game {

class AT_Escudo;
class Blanco;
class Chara0;
class Enemigo;
class Rompible;

class AtaqueEnemigo : public engine::Instance {
    ENGINE_KIND(AtaqueEnemigo, engine::Instance)
  public:
    // What the shot is to the things it meets. Sprite numbers mean different art in different
    // parts of the game, so the look is a field of its own: read from the sprite the first time
    // it is asked (the creator sets the sprite right after creating the shot), or set by the
    // creator outright.
    enum class Aspecto { PorSprite, Liso, Fuego, Viento, Rayo, Bomba };

    enum : int {
        kEnd = 0,
        kGone = 10,        // a blast's end, 5 frames after it was made
        kFullFlight = 11,  // full flight over, then each frame of the fade
    };
    static constexpr double kFadeStep = Ataque::kFadeStep;

    double poder = 0;     // damage to the player
    std::string tipo;     // "n" for shots, "inde" for blasts
    double a = 1;         // drawing alpha
    double arriba = 0;    // crossed a one-way ledge in its own direction
    double oki = 0;       // a blast: it passes walls, is silent on the player and outlives her
    double returned = 0;  // a bomb the shield sent back
    Aspecto aspecto = Aspecto::PorSprite;

    Aspecto look();
    bool es_bomba() { return look() == Aspecto::Bomba; }
    bool es_explosion() const { return oki != 0; }

    static void declare(engine::KindDecl& d);
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_outside_room() override;
    void on_draw() override;
    void on_destroy() override;
    void on_collision(engine::KindId with, engine::Instance& other) override;
    void visit_fields(engine::FieldVisitor& v) override;

  protected:
    // The create handler both kinds share, without the creation sound.
    void iniciar();
    // AtaqueEnemigo2 passes monsters, breakables and burnable obstacles, and makes no spark on
    // the player; its bombs blast with a smaller mask, into a blast of its own kind.
    virtual bool toca_mundo() const { return true; }
    virtual const char* mascara_explosion() const { return "sp_mask_xpl_xl"; }
    virtual AtaqueEnemigo& nueva_explosion(double px, double py);

  private:
    void tocar_escudo(AT_Escudo& e);
    void tocar_heroe(Chara0& p);
    void tocar_monstruo(Enemigo& m);
    void tocar_blanco(Blanco& b);
    void tocar_rompible(Rompible& r);
    void tocar_muro(Blanco& b);
};

class AtaqueEnemigo2 : public AtaqueEnemigo {
    ENGINE_KIND(AtaqueEnemigo2, AtaqueEnemigo)
  public:
    void on_create() override;

  protected:
    bool toca_mundo() const override { return false; }
    const char* mascara_explosion() const override { return "mask_atk_ex"; }
    AtaqueEnemigo& nueva_explosion(double px, double py) override;
};

// The shot a monster or boss fires from (x, y): flying `direction` at `speed`, drawn with
// `sprite`, at full strength for `vuelo` frames, hurting the player for `poder` (the shooter's
// `ataque`, already the glory-mode value).
AtaqueEnemigo& disparo_enemigo(double x, double y, double direction, double speed, int sprite,
                               int vuelo, double poder);
// An explosion's invisible blast at its centre: it acts for 5 frames with the given mask
// (sp_mask_xpl_xl or mask_atk_ex) and hurts the player once for `poder`.
void preparar_explosion(AtaqueEnemigo& blast, double poder, const char* mascara);
AtaqueEnemigo& explosion_enemiga(double x, double y, double poder);
// The exploding bush's blast: power 5.
AtaqueEnemigo2& explosion_flor_bomba(double x, double y);

}  // namespace game
