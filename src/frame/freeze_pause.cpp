// The pause freeze and the console's freeze: every instance but the room's service objects is
// listed, pictured and taken out of the frame loop, and the music pauses; the thaw undoes it all.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/core/runtime.hpp"
#include "engine/input/input.hpp"
#include "engine/input/keys.hpp"
#include "families/enemigo.hpp"
#include "families/npc.hpp"
#include "families/objeto.hpp"
#include "frame/camera.hpp"
#include "frame/ctrl.hpp"
#include "frame/freeze.hpp"
#include "frame/frozen_stuff.hpp"
#include "platform/console_services.hpp"
#include "platform/gamepad_maper.hpp"
#include "state/global.hpp"
#include "state/resizer.hpp"
#include "state/system.hpp"

namespace game {

namespace {

using engine::Instance;
using frozen::kind;

// Stops and restarts the world for the pause and for the console's freeze. A freeze lists the
// instances, pictures the visible ones, lets held directions go, puts the list to sleep and pauses
// the music, leaving the ids and the track in the shared FreezeState. The thaw wakes the instances
// by id, destroys the pictures and resumes that track. global.frozen_list holds the number of
// listed ids, or -1 after a thaw, while global.frozenMode keeps the console's freeze and its thaw
// from running twice in a row.
std::function<bool()>& title_gate() {
    static std::function<bool()> gate;
    return gate;
}

bool in_room(std::initializer_list<std::string_view> names) {
    const std::string& room = engine::rt().room_info().name;
    return std::find(names.begin(), names.end(), room) != names.end();
}

bool dark_room() {
    return engine::rt().exists_kind(kind("Oscuridad")) ||
           in_room({"REFinal1", "REFinal2", "REFInal4", "REFinal5"});
}

// The console's presence text; nothing to tell anywhere else.
bool never_listed(const Instance& i) {
    // Being left out of the list, these are neither pictured nor put to sleep.
    return i.is<Resizer>() || i.is<GamePadMaper>() || i.is<TopFixer>();
}

// The picture of one listed instance, by the pause freeze's table.
void picture(Instance& i, bool sub_always) {
    if (frozen::is_player(i)) {
        frozen::picture_player(i, sub_always);
        return;
    }
    FrozenStuff& pic = frozen::picture_of<FrozenStuff>(i);
    const PictureFields f = frozen::fields_of(i);
    if (i.is<Enemigo>() || i.is<npc>()) {
        pic.image_index = frozen::shown_frame(f, i);
        pic.image_xscale = f.xs;
        pic.image_alpha = f.a;
    } else if (i.is<Objeto>()) {
        pic.image_index = frozen::shown_frame(f, i);
    } else {
        static engine::KindByName spell("Ataque"), enemy_shot("AtaqueEnemigo"),
            enemy_shot2("AtaqueEnemigo2");
        const bool shot = i.is(spell.get()) || i.is(enemy_shot.get()) || i.is(enemy_shot2.get());
        pic.image_index = i.image_index;
        pic.image_xscale = i.image_xscale;
        // A shot is turned by its flight: with direction 90 and image_angle 0 its picture stands
        // at 90, where any other instance would keep 0.
        pic.image_angle = shot ? i.direction : i.image_angle;
    }
}

std::vector<Instance*> list_and_picture(bool sub_always) {
    std::vector<Instance*> listed;
    for (Instance* i : engine::rt().all_of(engine::kNoKind))
        if (!never_listed(*i)) listed.push_back(i);
    // Pictures are made only once the list is complete, so they never enter it and stay awake when
    // the listed instances are deactivated. An invisible instance or one without a sprite is still
    // listed, just not pictured.
    for (Instance* i : listed)
        if (i->visible && i->sprite_index >= 0) picture(*i, sub_always);
    return listed;
}

// A direction held on the translator or the keyboard is let go, so nobody walks on after.
void release_directions() {
    auto& rt = engine::rt();
    for (int key : {engine::key::left, engine::key::right, engine::key::up, engine::key::down}) {
        // The latch is cleared before the keyboard is asked, so it goes in either case, and a key
        // held on both gets one event.
        const bool latched = frozen::clear_translator_latch(key);
        if (latched || rt.input().key_held(key)) rt.perform_key_all(key, false);
    }
}

void pause_the_music(FreezeState& state) {
    auto& audio = engine::rt().audio();
    const int track = int(global._music);
    // Reset first, so that the thaw does not resume a track that was not playing when the freeze
    // came.
    state.pausedMusic = -1;
    if (track >= 0 && audio.is_playing(track)) {
        audio.pause(track);
        state.pausedMusic = track;
    }
}

void freeze_everything(bool sub_always, bool pad_back) {
    auto& rt = engine::rt();
    FreezeState& state = freeze_state();
    if (global.frozen_list == -1) state.frozen.clear();  // the loader let go of an old list
    // Asked before the deactivation below, while an Oscuridad in the room is still awake to be
    // found.
    const bool dark = dark_room();
    const std::vector<Instance*> listed = list_and_picture(sub_always);
    release_directions();
    for (Instance* i : listed) {
        // Ids are added to what the list already holds: a second freeze of 5 instances over 40
        // kept ones makes frozen_list 45, and one thaw wakes them all.
        state.frozen.push_back(i->id());
        rt.deactivate(*i);
    }
    global.frozen_list = double(state.frozen.size());
    pause_the_music(state);
    // Created after the loop, so the cover is not itself listed and put to sleep.
    if (dark) rt.create<OscuRemp>(0, 0);
    if (pad_back) rt.activate_kind(kind("objScreenPad"));
}

void thaw_everything() {
    auto& rt = engine::rt();
    FreezeState& state = freeze_state();
    std::vector<engine::InstanceId> ids = std::move(state.frozen);
    // A moved-from vector has no promised contents, so it is emptied explicitly.
    state.frozen.clear();
    // binary_search below needs sorted ids. Matching by id also means that an instance destroyed
    // during the freeze is just not found, with no stale pointer to follow.
    std::sort(ids.begin(), ids.end());
    for (Instance* i : rt.all_of(engine::kNoKind, true))
        if (std::binary_search(ids.begin(), ids.end(), i->id())) rt.activate(*i);
    // After the reactivation, so that pictures a second freeze took out go as well.
    rt.destroy_kind(FrozenStuff::static_kind());
    rt.destroy_kind(OscuRemp::static_kind());
    global.frozen_list = -1;
    if (state.pausedMusic >= 0) rt.audio().resume(int(state.pausedMusic));
    state.pausedMusic = -1;
    rt.audio().set_group_gain(engine::SoundGroup::Music, global.bgvolume, 0);
}

bool console_may_freeze() {
    if (!on_console() || global.frozenMode != 0) return false;
    if (in_room({"RLOAD", "RPelorix", "RINIT"})) return false;
    // On the title the menu must exist and a gate must be set and agree. The gate is tested before
    // it is called because calling an empty std::function throws.
    if (in_room({"Portada"}))
        return engine::rt().exists_kind(kind("Menu_inicial")) && title_gate() && title_gate()();
    return true;
}

}  // namespace

void freeze_standard() {
    global.previous_rich = global.latest_rich;
    xbox_set_string("TakeABreak");
    freeze_everything(false, true);
}

void unfreeze_standard() {
    thaw_everything();
    xbox_set_string(global.previous_rich);
}

void freeze_game() {
    if (!console_may_freeze()) return;
    auto& rt = engine::rt();
    // An open MenuPausa skips this block: nothing is listed again and previous_rich keeps its
    // value, so only the menu gives way to the FrozenScreen.
    if (!rt.exists_kind(kind("MenuPausa"))) {
        if (in_room({"Portada"})) rt.destroy_kind(kind("Elegir"));
        global.previous_rich = global.latest_rich;
        xbox_set_string("TakeABreak");
        freeze_everything(true, false);
    }
    rt.destroy_kind(kind("MenuPausa"));
    // Made after the freeze, so the screen is not among the instances put to sleep.
    rt.create_kind(kind("FrozenScreen"), 0, 0);
    frozen::keep_ok_in_translator(global.ok);
    global.frozenMode = 1;
}

void unfreeze_game() {
    if (!on_console() || global.frozenMode == 0) return;
    auto& rt = engine::rt();
    // The thaw comes before the events and the pad reset below, since their targets may be among
    // the sleeping instances.
    thaw_everything();
    rt.destroy_kind(kind("FrozenScreen"));
    global.frozenMode = 0;
    // Menu_inicial and Menu refresh on the same event number as the room controller.
    for (const char* name : {"CTRL", "Menu_inicial", "Menu"})
        rt.perform_user(kind(name), CTRL::kRefreshSlots);
    frozen::reset_player_pad();
    frozen::clear_translator_suspend();
    xbox_set_string(global.previous_rich);
}

// Passing an empty function closes the gate, and the title then refuses the console's freeze.
void set_title_freeze_gate(std::function<bool()> ready) { title_gate() = std::move(ready); }

}  // namespace game
