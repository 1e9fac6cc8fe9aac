// A headless room for the watchers, gates and arenas: the player's contacts fixture (the game's
// names, a new game's state, control on) in a room of 1440 x 960 with the player in it, the
// sounds these pieces play, and a way to run frames until something holds.
#pragma once

#include <functional>
#include <string>

#include "engine/audio/audio.hpp"
#include "player/contacts_fixture.hpp"
#include "state/sounds.hpp"

namespace testing_support {

class PuzzleRoomTest : public ContactsTest {
  protected:
    PuzzleRoomTest() {
        enter("puzzles", 1440, 960);
        engine::SoundBuffer beep;
        beep.samples.assign(441, 0);
        for (int n : {game::S_Error, game::S_Ventana, game::S_Barrera, game::S_Interruptor})
            rt().audio().add_sound(n, "fx" + std::to_string(n), engine::SoundGroup::Effects, beep);
        game::global.HP = game::global.maxHP = 20;
    }
    // Frames run until `seen` holds (at most `limit`); how many, or -1 when it never held.
    int run_until(const std::function<bool()>& seen, int limit = 2000) {
        for (int n = 1; n <= limit; ++n) {
            frames(1);
            if (seen()) return n;
        }
        return -1;
    }
    // An instance of that kind; a plain kind of the name where the game has none.
    engine::Instance& make(const std::string& kind, double x, double y) {
        return *rt().create_kind(kind_or_plain(kind), x, y);
    }
    int count_of(const std::string& kind) { return rt().count(engine::kinds().find(kind)); }
};

}  // namespace testing_support
