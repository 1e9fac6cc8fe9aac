// Enemigo: the monster template, the family base of every monster and boss. It holds the fields
// of a monster that the shared services read and write, and the hooks through which a monster
// kind tells the freezes what its picture shows and the player what touching it does to her.
#pragma once

#include "engine/core/instance.hpp"
#include "families/picture_fields.hpp"

namespace game {

class Jugador;

class Enemigo : public engine::Instance {
    ENGINE_KIND(Enemigo, engine::Instance)
  public:
    // Alarm 11: it chases the player again.
    enum : int { kChaseAgain = 11 };

    double sub = -1;       // sub-image drawn; -1 the running animation frame
    double xs = 1;         // horizontal scale; -1 faces left
    double a = 1;          // opacity
    double imu = 0;        // immune after a hit
    double ataque = 0;     // contact damage, already the glory-mode value
    double perseguir = 0;  // chasing the player
    double natural = 0;    // 1: removed without a drop (a cleared fight, a quiet removal)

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

}  // namespace game
