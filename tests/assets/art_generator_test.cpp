// The generator: the same catalogue gives the same pixels, and sprites of one family differ
// where a player must tell them apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "assets/art_fixture.hpp"

namespace {

using art_test::game_art;

std::uint64_t hash_image(const engine::Image& img, std::uint64_t h = 1469598103934665603ull) {
    for (engine::Pixel p : img.pixels) h = (h ^ p) * 1099511628211ull;
    return h ^ std::uint64_t(img.width) << 32 ^ std::uint64_t(img.height);
}

std::uint64_t hash_all(const engine::SpriteBank& sprites, const engine::BackgroundBank& bgs) {
    std::uint64_t h = 0;
    for (const auto& [n, s] : sprites.all())
        for (const auto& f : s->frames) h = hash_image(f, h + std::uint64_t(n));
    for (const auto& [n, item] : bgs.all()) h = hash_image(item.second, h + std::uint64_t(n));
    return h;
}

int opaque_pixels(const engine::Image& img) {
    int n = 0;
    for (engine::Pixel p : img.pixels) n += engine::pixel_a(p) > 0;
    return n;
}

TEST(ArtGenerator, SameCatalogueGivesTheSamePixels) {
    ASSERT_TRUE(game_art().ok);
    engine::SpriteBank sprites;
    engine::BackgroundBank backgrounds;
    ASSERT_TRUE(art::load_art(sprites, backgrounds, ORVANE_SOURCE_DIR));
    EXPECT_EQ(hash_all(sprites, backgrounds), hash_all(game_art().sprites, game_art().backgrounds));
}

TEST(ArtGenerator, EightSuitsWalkInEightDifferentLooks) {
    const int walking_down[8] = {0, 633, 636, 639, 642, 645, 648, 651};
    for (int a = 0; a < 8; ++a)
        for (int b = a + 1; b < 8; ++b)
            EXPECT_NE(game_art().sprites.get(walking_down[a])->frames[0].pixels,
                      game_art().sprites.get(walking_down[b])->frames[0].pixels)
                << "suits " << a << " and " << b;
}

TEST(ArtGenerator, FacingsAndWalkingFramesDiffer) {
    const auto& bank = game_art().sprites;
    EXPECT_NE(bank.get(0)->frames[1].pixels, bank.get(4)->frames[1].pixels);  // down, up
    EXPECT_NE(bank.get(0)->frames[1].pixels, bank.get(6)->frames[1].pixels);  // down, side
    EXPECT_NE(bank.get(0)->frames[0].pixels, bank.get(0)->frames[1].pixels);  // step, stand
    EXPECT_NE(bank.get(0)->frames[2].pixels, bank.get(0)->frames[0].pixels);  // the other step
    EXPECT_NE(bank.get(4)->frames[0].pixels,
              bank.get(761)->frames[0].pixels);  // suit 5 in Hate's world
}

TEST(ArtGenerator, StatesOfAFixtureLookDifferent) {
    const auto& bank = game_art().sprites;
    for (const char* name :
         {"sp_cofre", "sp_interruptor", "sp_interruptor_viento", "sp_hud_orbe"}) {
        const engine::Sprite* s = bank.get(std::string(name));
        ASSERT_NE(s, nullptr) << name;
        EXPECT_NE(s->frames[0].pixels, s->frames[1].pixels) << name;
    }
    const engine::Sprite* orbs = bank.get(std::string("sp_hud_orbes"));
    for (int a = 0; a < orbs->frame_count(); ++a)
        for (int b = a + 1; b < orbs->frame_count(); ++b)
            EXPECT_NE(orbs->frames[a].pixels, orbs->frames[b].pixels) << a << " " << b;
}

TEST(ArtGenerator, EveryVisibleSpriteDrawsSomething) {
    for (const auto& [n, s] : game_art().sprites.all())
        for (int f = 0; f < s->frame_count(); ++f)
            EXPECT_GT(opaque_pixels(s->frames[f]), 0) << s->name << " frame " << f;
    // Every background is a solid floor or sky, but the cloud layers drifting over the logo's and
    // the title's skies and the regions' tile sets, whose last row holds the decorations laid
    // over the floor.
    for (const auto& [n, item] : game_art().backgrounds.all()) {
        const int all = item.second.width * item.second.height, drawn = opaque_pixels(item.second);
        if (item.first == "bg_logo_nubes" || item.first == "bg_titulo_nubes" ||
            item.first == "bg_titulo_bruma") {
            EXPECT_GT(drawn, all / 20) << item.first;
            EXPECT_LT(drawn, all / 2) << item.first;
        } else if (item.first.rfind("ts_zona_", 0) == 0) {
            EXPECT_GT(drawn, all * 3 / 4) << item.first;
            EXPECT_LT(drawn, all) << item.first;
        } else {
            EXPECT_EQ(drawn, all) << item.first;
        }
    }
}

int alpha_step(const engine::Image& img, int xa, int xb, int y) {
    return std::abs(engine::pixel_a(img.at(xa, y)) - engine::pixel_a(img.at(xb, y)));
}

// The logo screen scrolls the cloud layer and repeats it every picture width, so stepping from
// the last column to the first must be as smooth as any step inside the picture.
TEST(ArtGenerator, CloudLayerWrapsWithoutASeam) {
    const int n = game_art().backgrounds.number_of("bg_logo_nubes");
    ASSERT_GE(n, 0);
    const engine::Image& img = *game_art().backgrounds.get(n);
    int inside = 0, seam = 0, seam_cover = 0;
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x + 1 < img.width; ++x)
            inside = std::max(inside, alpha_step(img, x, x + 1, y));
        seam = std::max(seam, alpha_step(img, img.width - 1, 0, y));
        seam_cover += engine::pixel_a(img.at(0, y)) > 0;
    }
    EXPECT_GT(seam_cover, 0) << "no cloud crosses the edge, so the wrap is not being exercised";
    EXPECT_LE(seam, inside);
}

}  // namespace
