// The hole ghost Gholest: it lives in the holes of a room, never walks, blinks, shoots fire at
// the player from its hole and, when a spell, her touch, a rock or a filled hole threatens it,
// jumps to another free hole. With no hole free a spell or a rock kills it; her touch only
// makes it vanish until she has stepped away.
#pragma once

#include <vector>

#include "families/enemigo.hpp"

namespace game {

class Agujero;

class Gholest : public Enemigo {
    ENGINE_KIND(Gholest, Enemigo)
  public:
    enum : int {
        kApuntar = 0,     // it looks for her and, near enough, gets ready to shoot
        kDisparar = 1,    // the shot, 10 frames after getting ready
        kFinInmune = 2,   // the immunity of a jump is over
        kReaparecer = 3,  // invisible after her touch: each 10 frames, back once she is away
        kAbrirOjo = 10,   // the end of a blink
        kParpadeo = 11,   // a blink
    };
    // Her touch (the spell rule performs kUserBuscarHueco and kUserHuir).
    enum : int { kUserTocado = 2 };

    static constexpr int kDisparoSprite = 264;
    static constexpr double kDisparoVelocidad = 6;
    static constexpr int kDisparoVuelo = 34;  // frames at full strength before the shot fades
    static constexpr double kAlcance = 240;   // it shoots only when she is this near
    static constexpr double kCuadro = 48;     // the square she must leave before it shows again

    double att = 0;     // 1 from getting ready until a shot leaves
    double scape_ = 1;  // a free hole exists (set by kUserBuscarHueco)

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_user(int n) override;
    void on_draw() override;
    void visit_fields(engine::FieldVisitor& v) override;

    double prob_botin() const override { return 0; }
    Botin botin() const override { return Botin::Nada; }
    ReglaHechizo regla_hechizo() const override { return ReglaHechizo::Gholest; }
    bool scape() const override { return scape_ != 0; }
    // Her touch deals nothing: its shot is its harm. The touch performs kUserTocado.
    void on_player_touch(Jugador& p) override;

    // The free holes in the room's order: holes at whose position no ghost stands.
    std::vector<Agujero*> huecos_libres();
    // To the free hole at index floor(random(n - 0.1)); false when none is free.
    bool saltar();

  private:
    void amenazado();  // a rock or a filled hole: flee, or die with no hole to go to
};

}  // namespace game
