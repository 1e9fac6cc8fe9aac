// A headless room for the freeze tests and the boxes that freeze the world (bubble, notices,
// question). Where the game has no kind of a name the freezes look up (candles, bullets,
// shots ...), the tests register a plain kind under that name; where it has one (the family
// bases: monsters, pick-ups, talkers), they use it.
#pragma once

#include <algorithm>
#include <string>

#include "engine/audio/audio.hpp"
#include "engine/core/runtime.hpp"
#include "engine/input/input.hpp"
#include "engine/input/keys.hpp"
#include "engine/runtime_fixture.hpp"
#include "frame/freeze.hpp"
#include "state/global.hpp"
#include "state/sounds.hpp"
#include "state/state_fixture.hpp"
#include "state/system.hpp"

namespace testing_support {

struct PlainThing : engine::Instance {};

// The kind of that name; registered as a plain kind when the game has none yet.
inline engine::KindId kind_named(const std::string& name) {
    engine::KindId k = engine::kinds().find_if_any(name);
    if (k == engine::kUnknownKind) k = engine::register_kind<PlainThing>(name, engine::kNoKind, -1);
    return k;
}

class FreezeTest : public RuntimeTest {
  protected:
    FreezeTest() {
        game::global = game::Global{};
        game::reset_freeze_state();
        use_game_names(rt());
        add_room(0, 960, 480);
        rt().start(0);
    }
    ~FreezeTest() override {
        game::reset_freeze_state();
        game::stop_pretending_system();
        game::global = game::Global{};
    }

    engine::Instance& make(const std::string& kind, double x, double y, int sprite = 0) {
        engine::Instance* i = rt().create_kind(kind_named(kind), x, y);
        i->sprite_index = sprite;
        return *i;
    }
    int count(engine::KindId k) { return rt().count(k); }
    template <class T>
    int count() {
        return rt().count<T>();
    }
    // How often sound n was started, by the audio log.
    // One frame with the key down; it is let go after the frame.
    void press(int key) {
        rt().input().key_down(key);
        rt().frame();
        rt().input().key_up(key);
    }
    void press_z() { press(engine::key::z); }
};

}  // namespace testing_support
