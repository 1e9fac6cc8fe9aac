// The player character Chara0 (Dadad): her fields, arrival in a room, keyboard and pad input,
// walking on the 48-pixel grid with diagonals and corner sliding, the operations scenes perform
// on her (user events), the pause key, magic regeneration and drawing.
#pragma once

#include "families/jugador.hpp"

namespace game {

// Directions as `last_ketpr` numbers them.
inline constexpr int kDirRight = 0, kDirUp = 1, kDirLeft = 2, kDirDown = 3;

// Frames until the next magic point: `mp` and `bracelet` as in global.MP and global.brazalete.
int regen_wait(double mp, double bracelet);
// The first wait, armed at arrival (no upper bound).
int regen_first_wait(double mp, double bracelet);

class Chara0 : public Jugador {
    ENGINE_KIND(Chara0, Jugador)
  public:
    // --- walking ------------------------------------------------------------------------
    double spd = 4;      // pixels per frame; 2 while climbing
    double ispd = 0.15;  // animation speed of the walking sprites
    double gpd_left = 0, gpd_right = 0, gpd_up = 0, gpd_down = 0;  // directions held
    double last_ketpr = -1;  // direction most recently pressed (kDir*), -1 after a release
    double gp_angle = -1;    // stick angle this frame, -1 idle
    double npl_check = 0;    // blocked diagonal steps this frame
    double _wasd = 0;        // W, A, S, D layout

    // --- state flags --------------------------------------------------------------------
    double conspr = 0;                    // the casting pose shows
    double magia = 1;                     // a spell may be cast
    double escalar = 0;                   // climbing
    double agujero = 0, dir_escape = -1;  // teetering on a hole's edge, the way off it
    double cayendo = 0;                   // falling into a hole
    double heroe = 0;                     // hero form
    double flota = 0;                     // raised for one frame by the hole-filler spell
    double myCurrentSuit = 0;

    // --- hop and death spin (her drawing fields are Jugador's) ---------------------------
    engine::InstanceId misalt = -1;  // the hop object running, if any
    double pasom = 0;                // step of the death spin

    // --- places and scene fields --------------------------------------------------------
    double wx = 0, wy = 0;    // the safe spot
    int asp = -1;             // pose kept while falling
    double axs = 1;           // xs kept while falling
    double dif_ant = 0;       // angle scenes write before kFaceAngle
    double _fct_rockin = 10;  // pushes a rock must collect before it moves

    // Alarms.
    enum : int {
        kFadeOut = 0,
        kFloatEnd = 3,    // the hole filler's one frame of flota is over
        kMagicReady = 5,  // a spell may be cast again
        kCastPoseEnd = 6,
        kDeathSpin = 8,
        kFall = 9,         // each frame of a fall into a hole
        kRegenerate = 11,  // one magic point back, and the wait for the next
    };
    // User events. The steps go left, up, right, down, not in the kDir order.
    enum : int {
        kStepLeft = 0,
        kStepUp = 1,
        kStepRight = 2,
        kStepDown = 3,
        kHop = 5,
        kFaceAngle = 10,   // face the direction dif_ant
        kSlotNotice = 11,  // the room controller shows the slots' spells
        kOpenMenu = 12,
        kCastSecond = 13,  // the translator's second-spell button (she has no C handler)
    };

    void on_create() override;
    void on_begin_step() override;
    static void declare(engine::KindDecl& d);
    void on_collision(engine::KindId with, engine::Instance& other) override;  // hurt contacts
    void hurt(double damage) override;                                         // chara_hurt
    void on_alarm(int n) override;
    void on_user(int n) override;
    void on_key_press(int key) override;
    void on_key_release(int key) override;
    void on_draw() override;

    // Poses: the walking sprite of a facing, standing on frame 1 or animating.
    void face_right();
    void face_left();
    void face_up();
    void face_down();
    void stand();    // frame 1, animation stopped
    void animate();  // running frame at the walking speed

    // The free-and-no-hole test of a step to (px, py).
    bool can_stand_at(double px, double py);

  private:
    void arrive_place();
    void step_out_of_walls();
    void step_off_ways_out();
    void arrive_pose();
    void read_pads();
    void read_keyboard();
    void walk_held();
    void step_vertical(int dir);
    void step_horizontal(int dir);
    bool slide_vertical(int dir);
    bool slide_horizontal(int dir);
    void escape_hole(int dir);
    void blocked_diagonal();
    void notice_slots();
    void release(int dir);
    void pause_key();
    void regenerate();
    void end_cast_pose();
    void hop();
    void face_angle();
    void open_menu();
};

}  // namespace game
