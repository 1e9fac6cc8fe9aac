// The game's whole art, drawn once and shared by the art tests (drawing it is the slow part), and
// blank stand-ins of the catalogue's sprites for the tests that run game code without it.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "assets/art/art.hpp"
#include "assets/art/catalogue.hpp"
#include "engine/gfx/sprite.hpp"
#include "engine/miss_guard.hpp"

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

// The catalogue's records as read from data/sprites/catalogue.json, read once.
inline const art::Catalogue& catalogue() {
    static const art::Catalogue cat = [] {
        art::Catalogue c;
        std::ifstream in(std::filesystem::path(ORVANE_SOURCE_DIR) / "data/sprites/catalogue.json",
                         std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::ostringstream log;
        art::parse_sprite_table(text.str(), c, log);
        return c;
    }();
    return cat;
}

// Gives the bank every catalogue sprite it has no sprite of that name for: the catalogue's size,
// origin, mask and frame count with transparent frames, so that game code finds the names it
// uses and draws nothing a test did not ask for. A stand-in takes its catalogue number unless
// the test's own sprites hold that number; those few go above the catalogue's numbers.
inline void add_stand_ins(engine::SpriteBank& bank) {
    auto stand_in = [&](const art::SpriteRecord& r, int number) {
        engine::Sprite s = art::sprite_shell(r);
        s.number = number;
        s.frames.assign(std::size_t(std::max(r.frames, 1)), engine::Image(r.width, r.height, 0));
        bank.add(std::move(s));
    };
    std::vector<const art::SpriteRecord*> displaced;
    for (const art::SpriteRecord& r : catalogue().sprites) {
        if (bank.has(r.name)) continue;
        if (bank.get(r.number))
            displaced.push_back(&r);
        else
            stand_in(r, r.number);
    }
    for (const art::SpriteRecord* r : displaced) stand_in(*r, bank.next_free_number());
}

// For the art tests: fails a test on a sprite name it asked for that the bank lacks.
class ArtTest : public testing_support::MissGuardTest {};

}  // namespace art_test
