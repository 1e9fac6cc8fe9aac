// The statue, its set-up from the game state and its talk.
#include "items/treasure_statue.hpp"

#include "engine/core/runtime.hpp"
#include "engine/input/keys.hpp"
#include "frame/ctrl.hpp"
#include "frame/txt.hpp"
#include "items/treasure_hunter.hpp"
#include "player/chara0.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "state/sounds.hpp"
#include "state/texts.hpp"
#include "world/examine.hpp"
#include "world/placed_sprite.hpp"
#include "world/walls.hpp"

namespace game {

// Set-up copies the place and its three conditions into the statue, chooses its picture and may
// remove it at once. From then on Z drives everything: talks_to() checks the reach, examinar() has
// to agree, and the picture decides what opens. The awake one opens the gem offer for idplace, the
// other a three-page text spoken by Dadad. No separate flag records waking, so changing the sprite
// changes the behaviour.
ENGINE_REGISTER(THunter);

namespace {

constexpr int kMusingFile = 26, kMusingLine = 45, kMusingPages = 3;
constexpr double kMiddle = 24;    // from its corner to the middle of its square
constexpr double kHerChest = 13;  // her y + this is where the wall line ends

}  // namespace

void THunter::on_create() { show_sprite_if_any(*this, "sp_thunt"); }

void THunter::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("idplace", idplace);
    v.field("idpuzzle", idpuzzle);
    v.field("idhacer", idhacer);
    v.field("idart", idart);
}

bool THunter::awake() const {
    // The has() test comes first: without that sprite in the data the statue counts as asleep and
    // number_of() is not asked.
    const auto& sprites = rt().sprites();
    return sprites.has("sp_thuntact") && int(sprite_index) == sprites.number_of("sp_thuntact");
}

bool THunter::talks_to() const {
    if (global.ok != 1) return false;
    const Chara0* p = rt().find<Chara0>();
    if (!p || !within_examine(*this, *p) || p->agujero != 0) return false;
    return !rt().collision_line(x + kMiddle, y + kMiddle, p->x, p->y + kHerChest,
                                Colision::static_kind());
}

void THunter::on_key_press(int key) {
    if (key != engine::key::z || !talks_to()) return;
    if (!examinar(*this)) return;
    if (awake()) {
        play_FX(S_Despertar);
        crear_cam_treasureh(*this, idplace);
    } else {
        TXT& t = rt().create<TXT>(x, y);
        t.n = kMusingPages;
        DialogCursor cur;
        dialog_init(cur, kMusingFile, kMusingLine);
        for (int i = 0; i < kMusingPages; ++i) {
            t.txt[std::size_t(i)] = dialog_get(cur);
            t.per[std::size_t(i)] = kHablaChara;
        }
        dialog_close(cur);
    }
    // Runs after both branches, so the offer and the musing alike take the display out.
    if (CTRL* c = rt().find<CTRL>()) c->alarm[CTRL::kDisplayOut] = 1;
}

void set_artifact(THunter& t, int place, int needs, int step, int flag) {
    t.idplace = place;
    t.idpuzzle = needs;
    t.idhacer = step;
    t.idart = flag;
    if (global.puzzle[flag] != 0) {
        show_sprite_if_any(t, "sp_thuntact");
        t.image_speed = THunter::kAwakeSpeed;
    }
    // With needs at -1 the first test fails and puzzle[-1] is never read. With needs 92, the
    // statue goes while puzzle[92] is 0. Removal comes last, after the writes to t.
    const bool waiting_for_flag = needs > -1 && global.puzzle[needs] == 0;
    if (waiting_for_flag || global.hacer < step) t.rt().destroy(t);
}

}  // namespace game
