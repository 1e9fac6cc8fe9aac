// quitar_vida and the death sequence, the player's hurt contacts with their invulnerable, pale
// look, and the death spin that turns her six times before she lies down.
#include "player/damage.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/runtime.hpp"
#include "frame/ctrl.hpp"
#include "frame/freeze.hpp"
#include "frame/frozen_stuff.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "player/chara0.hpp"

namespace game {

namespace {

constexpr int kSoundSuitChime = 87;  // suit 1's spell discount is lost
constexpr int kSoundHurt = 12;

struct RuleEntry {
    engine::KindId kind;
    HurtRule rule;
};
std::vector<RuleEntry>& rules() {
    static std::vector<RuleEntry> list;
    return list;
}

// Rocks stop where they stand, as still pictures, so that a sliding one fills no hole.
void freeze_rocks() {
    auto& rt = engine::rt();
    const engine::KindId roca = engine::kinds().find_if_any("Roca");
    rt.each(roca, [](engine::Instance& rock) { frozen::picture_of<Clon>(rock); });
    rt.deactivate_kind(roca);
}

void die(Chara0* p) {
    auto& rt = engine::rt();
    if (global._music != -1) stop_music(int(global._music));
    CTRL* ctrl = rt.find<CTRL>();
    if (p)
        desactivar(*p);
    else if (ctrl)
        desactivar(*ctrl);
    freeze_rocks();
    global.nmuertes += 1;
    global.ok = 0;
    global.muerto = 1;
    if (ctrl) {
        ctrl->alarm[8] = 2 * rt.room_info().speed;
        ctrl->HP = 0;
        ctrl->c_hp = ctrl->c_rojo;
    }
    if (p) {
        p->alarm[8] = 1;
        p->pasom = 0;
    }
}

// Rules of the most derived kinds first: a kind with its own rule is not judged by its parent's.
const RuleEntry* rule_for(const engine::Instance& inst) {
    const RuleEntry* best = nullptr;
    for (const RuleEntry& e : rules())
        if (inst.is(e.kind) &&
            (!best || engine::kinds().depth(e.kind) > engine::kinds().depth(best->kind)))
            best = &e;
    return best;
}

}  // namespace

void quitar_vida(double n) {
    auto& rt = engine::rt();
    Chara0* p = rt.find<Chara0>();
    if (p && p->heroe == 1) n = std::max(std::floor(n / 2), 1.0);
    const double threshold = 0.75 * global.maxHP;
    if (global.currentSuit == 1 && global.HP >= threshold && global.HP - n < threshold)
        play_FX(kSoundSuitChime);
    global.HP = std::max(global.HP - n, 0.0);
    if (global.HP == 0 && global.muerto == 0) die(p);
    if (CTRL* ctrl = rt.find<CTRL>()) {
        ctrl->alarm[6] = 1;
        rt.perform_user(*ctrl, 2);
    }
}

void chara_hurt(Chara0& p, double damage, const std::function<void()>& after) {
    p.imu = 1;
    quitar_vida(damage);
    p.a = 0.6;
    p.alarm[2] = 30;
    p.alarm[1] = 40;
    if (after) after();
    auto& rt = engine::rt();
    if (CTRL* ctrl = rt.find<CTRL>()) ctrl->alarm[6] = 1;
    play_FX(kSoundHurt);
}

bool feet_meet(const Chara0& p, const engine::Instance& other, double bottom) {
    auto& rt = engine::rt();
    for (engine::Instance* i :
         rt.instances_in_rectangle(p.x - 9, p.y + 12, p.x + 9, p.y + bottom, other.kind(), &p))
        if (i == &other) return true;
    return false;
}

void set_hurt_rule(engine::KindId kind, HurtRule rule) {
    for (RuleEntry& e : rules())
        if (e.kind == kind) {
            e.rule = std::move(rule);
            return;
        }
    rules().push_back({kind, std::move(rule)});
}

void clear_hurt_rules() { rules().clear(); }

void chara_hurt_contacts(Chara0& p) {
    auto& rt = engine::rt();
    // Gathered first: a hit may freeze or destroy instances.
    std::vector<engine::InstanceId> touching;
    std::vector<engine::KindId> seen;
    for (const RuleEntry& e : rules())
        for (engine::Instance* i : rt.instances_place(p, p.x, p.y, e.kind))
            if (std::find(touching.begin(), touching.end(), i->id()) == touching.end())
                touching.push_back(i->id());
    for (engine::InstanceId id : touching) {
        if (p.imu != 0) return;
        engine::Instance* other = rt.get(id);
        if (!other) continue;
        const RuleEntry* e = rule_for(*other);
        if (!e) continue;
        const HurtContact hit = e->rule(*other);
        if (!hit.hurts || (hit.needs_ok && global.ok == 0)) continue;
        if (!feet_meet(p, *other, hit.bottom)) continue;
        chara_hurt(p, hit.damage, hit.after);
    }
}

void end_hurt_look(Chara0& p) {
    for (const char* menu : {"Menu", "MenuPausa", "MenuGuardado"})
        if (engine::rt().exists_kind(engine::kinds().find_if_any(menu))) return;
    p.a = 1;
}

void death_spin(Chara0& p) {
    p.depth = -2;
    switch (int(p.pasom)) {
    case 0:
    case 4: p.face_right(); break;
    case 1:
    case 5: p.face_down(); break;
    case 2: p.face_left(); break;
    case 3: p.face_up(); break;
    case 6:
        p.sprite_index = p.spdo_muerto;
        p.xs = 1;
        p.pasom += 1;
        return;
    default: return;
    }
    p.pasom += 1;
    p.alarm[8] = 10;
}

void Chara0::on_end_step() { chara_hurt_contacts(*this); }

}  // namespace game
