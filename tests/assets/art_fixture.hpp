// The game's whole art, drawn once and shared by the art tests (drawing it is the slow part).
#pragma once

#include "assets/art/art.hpp"

namespace art_test {

struct Banks {
    engine::SpriteBank sprites;
    engine::BackgroundBank backgrounds;
    bool ok = false;
};

inline const Banks& game_art() {
    static const Banks banks = [] {
        Banks b;
        b.ok = art::load_art(b.sprites, b.backgrounds, ORVANE_SOURCE_DIR);
        return b;
    }();
    return banks;
}

}  // namespace art_test
