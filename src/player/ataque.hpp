// The player's spell shot Ataque: a wind, fire or lightning shot that flies straight at the
// speed and in the direction casting gives it, at full strength for its alarm kFullFlight's
// frames, then fades out over 15 frames and goes on the 16th. The nova's and a returned bomb's
// invisible blasts are Ataque too. What it does to what it touches: the world's things by their
// row (ataque_mundo.cpp), monsters and bosses by their spell rule (ataque_dano.cpp).
#pragma once

#include <string>

#include "engine/core/instance.hpp"
#include "engine/core/kinds.hpp"

namespace game {

class Blanco;
class Enemigo;
class Rompible;

class Ataque : public engine::Instance {
    ENGINE_KIND(Ataque, engine::Instance)
  public:
    double poder = 0;   // power: wind 1, fire 2, lightning 0.33, blasts 3
    std::string tipo;   // element: "viento", "fuego", "rayo"; blasts "inde"
    double poder_ = 0;  // damage worked out for one hit
    double a = 1;       // drawing alpha
    double arriba = 0;  // crossed a one-way ledge in its own direction
    double init = 0;    // counted as a light by a darkness overlay
    double elim_ = 0;   // destruction scheduled (alarm kEnd)

    enum : int {
        kEnd = 0,         // scheduled destruction
        kNightLight = 1,  // a fire shot joins the lights of a dark room
        kGone = 10,
        kFullFlight = 11,  // full flight over, then each frame of the fade
    };
    static constexpr double kFadeStep = 0.07;
    // What a shot is to the rules, by its sprite. A blast shows none of the three shot sprites,
    // so "fire and blasts" is every shot that is neither wind nor lightning.
    enum class Forma { Viento, Fuego, Rayo, Explosion };

    static void declare(engine::KindDecl& d);
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_collision(engine::KindId with, engine::Instance& other) override;
    void on_outside_room() override;
    void on_draw() override;
    void on_destroy() override;

    // Destroys the shot next frame, once; it still touches things until then.
    void schedule_end();
    Forma forma() const;

    // What touching a world thing does, by its row.
    void tocar(Blanco& b);
    // What touching a monster or boss does, by its spell rule.
    void golpear(Enemigo& e);

  private:
    enum class Fin { Programado, Inmediato };
    // The stop: lightning bounces off `target` keeping 0.7 of its speed; any other shot ends.
    void detener(engine::Instance& target, Fin fin);
    void acabar(Fin fin);
    void romper(Rompible& r);
    void despertar_estatua(Blanco& b);

    bool aplica_base(const Enemigo& e) const;
    void regla_base(Enemigo& e, bool jefe7n_aparte);
    void regla_gholest(Enemigo& e);
    void regla_fantasma(Enemigo& e);
    void regla_blindado(Enemigo& e);
    // The changed own power of the ghost and armoured rules.
    void poder_de_jefe(const Enemigo& e);
};

}  // namespace game
