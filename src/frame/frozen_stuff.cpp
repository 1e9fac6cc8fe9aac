// The picture kinds of the freezes, and the pose a picture shows, asked of the monster, talker
// and pick-up families.
#include "frame/frozen_stuff.hpp"

#include "engine/core/room.hpp"
#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/gfx/draw_state.hpp"
#include "families/enemigo.hpp"
#include "families/npc.hpp"
#include "families/objeto.hpp"

namespace game {

// Provides the still pictures that stand in for sleeping instances, and the black cover for dark
// rooms. picture_of creates a picture and copies place, sprite and depth; the caller then fills in
// the frame, scale or angle, with help from fields_of and shown_frame. A picture keeps no link to
// its instance.
ENGINE_REGISTER(Clon);
ENGINE_REGISTER(FrozenStuff);
ENGINE_REGISTER(OscuRemp);

void Clon::on_create() {
    depth = -y;
    image_speed = 0;
}

void FrozenStuff::on_create() { image_speed = 0; }

void OscuRemp::on_create() { depth = kDepthOscuridad; }

void OscuRemp::on_draw_overlay() {
    engine::Canvas& c = rt().canvas();
    engine::DrawStateGuard keep(c);
    c.set_color(engine::rgba(0, 0, 0));
    c.set_alpha(1);
    c.draw_rectangle(0, 0, rt().view().width, engine::kOverlayHeight, false);
}

namespace frozen {

engine::KindId kind(std::string_view name) { return engine::kinds().find_if_any(name); }

PictureFields fields_of(const engine::Instance& inst) {
    if (const auto* monster = dynamic_cast<const Enemigo*>(&inst)) return monster->picture_fields();
    if (const auto* talker = dynamic_cast<const npc*>(&inst)) return talker->picture_fields();
    if (const auto* pickup = dynamic_cast<const Objeto*>(&inst)) return pickup->picture_fields();
    return drawn_fields(inst);
}

double shown_frame(const PictureFields& f, const engine::Instance& inst) {
    // Only -1 hands the choice to image_index; a sub of 0 is a real frame and is shown.
    return f.sub == -1 ? inst.image_index : f.sub;
}

template <class T>
T& picture_of(const engine::Instance& inst) {
    T& pic = engine::rt().create<T>(inst.x, inst.y);
    pic.sprite_index = int(inst.sprite_index);
    // Written after the creation, so it replaces the -y that Clon sets for itself.
    pic.depth = inst.depth;
    return pic;
}

// The template's body is visible only in this file, so a new picture kind needs its own line here
// or its callers will not link.
template Clon& picture_of<Clon>(const engine::Instance&);
template FrozenStuff& picture_of<FrozenStuff>(const engine::Instance&);

}  // namespace frozen
}  // namespace game
