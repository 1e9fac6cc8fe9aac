// The spells' pictures as the spell code plays them: shots turn about their centre and point
// the way they fly, the nova bursts when its blast goes off, and the bush kinds can be told apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/art/routines.hpp"
#include "assets/art_fixture.hpp"

namespace {

using art_test::game_art;

const engine::Sprite& sprite(const char* name) {
    static const engine::Sprite none;
    const engine::Sprite* s = game_art().sprites.get(std::string(name));
    EXPECT_NE(s, nullptr) << name;
    return s ? *s : none;
}

int opaque(const engine::Image& img, int x0, int x1) {
    int n = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = x0; x < x1; ++x) n += engine::pixel_a(img.at(x, y)) > 0;
    return n;
}

// The frame a strip shows after `frames` steps at `speed` sub-images a step.
int shown(const engine::Sprite& s, double speed, int frames) {
    return int(std::floor(frames * speed)) % std::max(s.frame_count(), 1);
}

// A shot is drawn at its place turned by its direction: turned about anything but its centre it
// would swing off its path, and drawn pointing left it would fly backwards.
TEST(SpellArt, ShotsTurnAboutTheirCentreAndPointRight) {
    for (const char* name : {"sp_at_viento", "sp_at_fuego", "sp_at_rayo"}) {
        const engine::Sprite& s = sprite(name);
        ASSERT_FALSE(s.frames.empty()) << name;
        EXPECT_EQ(s.xorigin * 2, s.width) << name;
        EXPECT_EQ(s.yorigin * 2, s.height) << name;
        for (int f = 0; f < s.frame_count(); ++f)
            EXPECT_GT(opaque(s.frames[f], s.xorigin, s.width), opaque(s.frames[f], 0, s.xorigin))
                << name << " frame " << f << ": more of it behind than ahead";
    }
    for (const char* name : {"sp_bullet", "sp_bullet_jefe"}) {
        const engine::Sprite& s = sprite(name);
        EXPECT_EQ(s.xorigin * 2, s.width) << name;
        EXPECT_EQ(s.yorigin * 2, s.height) << name;
        EXPECT_GE(s.frame_count(), 2) << name << " shows no life";
    }
}

// The nova plays at 0.15 sub-images a step and its blast goes off 25 steps after the cast: the
// strip must still run then, and the picture must burst about then, not long before or after.
TEST(SpellArt, NovaBurstsWhenItsBlastGoesOff) {
    const engine::Sprite& s = sprite("sp_at_explosion");
    ASSERT_FALSE(s.frames.empty());
    constexpr double kSpeed = 0.15;
    constexpr int kBlast = 25;
    ASSERT_GT(s.frame_count() / kSpeed, kBlast + 10) << "gone before the blast has shown";
    const int all = s.width * s.height;
    const int before = opaque(s.frames[shown(s, kSpeed, kBlast - 6)], 0, s.width);
    const int after = opaque(s.frames[shown(s, kSpeed, kBlast + 3)], 0, s.width);
    EXPECT_LT(before, all / 16) << "burst well before the blast";
    EXPECT_GT(after, before * 2) << "no burst just after the blast";
}

// The rules treat the bush kinds apart (a heart bush, the one that explodes, the one a ghost
// hides in), so each shows a mark the plain bush lacks; a mark the drawing does not know would
// pass for a plain bush, and is refused instead.
TEST(SpellArt, EachBushKindShowsItsMark) {
    for (const char* name : {"sp_flor_heart", "sp_flor_bomba", "sp_flor_gholest"}) {
        const auto& records = art_test::catalogue().sprites;
        const auto it = std::find_if(records.begin(), records.end(),
                                     [&](const art::SpriteRecord& r) { return r.name == name; });
        ASSERT_NE(it, records.end()) << name;
        art::SpriteRecord plain = *it;
        plain.look.strs.erase("blossom");
        const engine::Image marked = art::draw_sprite(*it).frames.at(0),
                            bare = art::draw_sprite(plain).frames.at(0);
        int differ = 0;
        for (std::size_t k = 0; k < marked.pixels.size(); ++k)
            differ += marked.pixels[k] != bare.pixels[k];
        EXPECT_GT(differ, 20) << name << " looks like a plain bush";
    }
    art::Look misspelt;
    misspelt.kind = "bush";
    misspelt.strs["blossom"] = "hart";
    EXPECT_NE(art::check_look(misspelt, 48, 48), "");
}

}  // namespace
