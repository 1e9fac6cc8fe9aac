// The picture kinds of the freezes and the hooks through which kinds built elsewhere tell the
// freezes which game fields their pictures show.
#include "frame/frozen_stuff.hpp"

#include <map>

#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"

namespace game {

ENGINE_REGISTER(Clon);
ENGINE_REGISTER(FrozenStuff);
ENGINE_REGISTER(OscuRemp);

void Clon::on_create() {
    depth = -y;
    image_speed = 0;
}

void FrozenStuff::on_create() { image_speed = 0; }

void OscuRemp::on_create() {
    // Behind anything else drawn on the overlay (the pause screen is drawn over it).
    depth = 1'000'000;
}

void OscuRemp::on_draw_overlay() {
    engine::Canvas& c = rt().canvas();
    const engine::Pixel old_color = c.color();
    const double old_alpha = c.alpha();
    c.set_color(engine::rgba(0, 0, 0));
    c.set_alpha(1);
    c.draw_rectangle(0, 0, rt().view().width, 480, false);
    c.set_color(old_color);
    c.set_alpha(old_alpha);
}

namespace {

std::map<engine::KindId, FreezeHooks>& hooks() {
    static std::map<engine::KindId, FreezeHooks> table;
    return table;
}

// The hooks of the nearest kind in the instance's lineage that has them.
const FreezeHooks* hooks_for(const engine::Instance& inst) {
    const auto& table = hooks();
    for (engine::KindId k : engine::kinds().info(inst.kind()).lineage)
        if (auto it = table.find(k); it != table.end()) return &it->second;
    return nullptr;
}

}  // namespace

void set_freeze_hooks(engine::KindId kind, FreezeHooks h) {
    if (kind < 0) return;
    hooks()[kind] = std::move(h);
}

namespace frozen {

engine::KindId kind(std::string_view name) { return engine::kinds().find_if_any(name); }

PictureFields fields_of(const engine::Instance& inst) {
    if (const FreezeHooks* h = hooks_for(inst); h && h->fields) return h->fields(inst);
    PictureFields f;
    f.xs = inst.image_xscale;
    f.ys = inst.image_yscale;
    f.a = inst.image_alpha;
    f.idx = inst.image_index;
    return f;
}

void stand_still(engine::Instance& inst) {
    if (const FreezeHooks* h = hooks_for(inst); h && h->stand_still) {
        h->stand_still(inst);
        return;
    }
    inst.speed = 0;
    inst.image_index = 0;
    inst.image_speed = 0;
}

template <class T>
T& picture_of(const engine::Instance& inst) {
    T& pic = engine::rt().create<T>(inst.x, inst.y);
    pic.sprite_index = int(inst.sprite_index);
    pic.depth = inst.depth;
    return pic;
}

template Clon& picture_of<Clon>(const engine::Instance&);
template FrozenStuff& picture_of<FrozenStuff>(const engine::Instance&);

}  // namespace frozen
}  // namespace game
