// The buried spot shows nothing: the player finds it by digging, or by the truffle glint that
// the room adds in the truffle suit. It answers the dig on its whole square, so it takes a
// square mask though it is never drawn.
#include "items/buried.hpp"

#include "engine/core/runtime.hpp"
#include "families/objeto.hpp"

namespace game {

ENGINE_REGISTER(OOculto);

namespace {

constexpr double kCentre = 24;
// Every spot holds a truffle, item 16: content code 17 is pick-up index 5.
constexpr int kTrufa = 17;
constexpr int kContentToIndex = 12;

}  // namespace

int enterrados_ex(int /*n*/) { return kTrufa; }

void OOculto::on_create() {
    visible = false;
    if (rt().sprites().has("sp_roca")) mask_index = rt().sprites().number_of("sp_roca");
}

void OOculto::on_user(int n) {
    if (n != kDug) return;
    Objeto& item = rt().create<Objeto>(x + kCentre, y + kCentre);
    item.entid = pid;
    item.idx = enterrados_ex(pid) - kContentToIndex;
    rt().destroy(*this);
}

void OOculto::visit_fields(engine::FieldVisitor& v) {
    Parent::visit_fields(v);
    v.field("pid", pid);
}

}  // namespace game
