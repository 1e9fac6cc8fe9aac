// The darkness of dark rooms: its opacity from the candles, what each light takes out of its
// layer, the layer made again when lost, the glows' growth and the lava background's swing.
#include "puzzles/darkness.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/runtime.hpp"
#include "engine/gfx/canvas.hpp"
#include "families/jugador.hpp"
#include "player/ataque.hpp"
#include "puzzles/candles.hpp"
#include "world/barriers.hpp"
#include "world/placed_fixture.hpp"

namespace {

using engine::Instance;
using game::Oscuridad;

// Tests read the darkness either through frames run by the runtime or by painting its layer by
// hand, which keeps every other step of the frame out of the result.
class Darkness : public testing_support::PlacedTest {
  protected:
    Oscuridad& darkness() { return rt().create<Oscuridad>(0, 0); }
    // Empties the room between the cases of one test, so that candles, lights and the darkness of
    // one case don't count in the next.
    void clear() {
        for (Instance* i : rt().all_of(engine::kNoKind, true)) rt().destroy(*i);
        frames(1);
    }

    // The named sprite replaced by frames of one flat alpha, big enough that a light anywhere
    // in the view covers the whole of a small layer.
    void flat_sprite(const std::string& name, int alpha) {
        // Added under the number the name already has, so whatever draws that sprite gets the flat
        // one. With the origin at its centre, a light at (240, 240) covers -120 to 600 on both
        // axes at scale 1. The two frames are alike, so image index 0 or 1 gives the same alpha.
        engine::Sprite s;
        s.number = rt().sprites().number_of(name);
        s.name = name;
        s.width = s.height = 720;
        s.xorigin = s.yorigin = 360;
        for (int i = 0; i < 2; ++i)
            s.frames.emplace_back(720, 720, engine::rgba(255, 255, 255, alpha));
        rt().sprites().add(std::move(s));
    }

    // The darkness on a 4 x 4 layer, drawn once: the opacity left at the layer's pixel (1, 2).
    double left_at_4x4(Oscuridad& d) {
        engine::Canvas& c = rt().canvas();
        // The darkness already holds a layer from its creation. It has to be freed before the size
        // changes, so that preparar_capa makes a new one of 4 x 4; the width check below confirms
        // that it did.
        c.surface_free(d.surf);
        d.surf_w = d.surf_h = 4;
        EXPECT_TRUE(d.preparar_capa());
        EXPECT_TRUE(c.surface_set_target(d.surf));
        d.pintar_capa();
        c.surface_reset_target();
        const engine::Image* img = c.surface_image(d.surf);
        EXPECT_NE(img, nullptr);
        // No opacity is negative, so -1 also fails the caller's comparison.
        if (!img) return -1;
        EXPECT_EQ(img->width, 4);
        return engine::pixel_a(img->at(1, 2)) / 255.0;
    }
};

// The opacity falls from 1 by half the lit share: 2 of 4 gives 1 - 0.5 * 2/4 = 0.75, and 1 of 3
// gives 5/6. A room without candles stays at 1.
struct CandleCase {
    int candles, lit;
    double opacity;
};

TEST_F(Darkness, TheLitShareOfTheCandlesSetsTheOpacityAtTheNextUpdate) {
    const CandleCase cases[] = {{4, 0, 1}, {4, 2, 0.75}, {4, 4, 0.5}, {0, 0, 1}, {3, 1, 5.0 / 6}};
    for (const CandleCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.lit) + " of " + std::to_string(c.candles));
        Oscuridad& d = darkness();
        for (int i = 0; i < c.candles; ++i) {
            auto& candle = rt().create<game::Candela>(48.0 * i, 0);
            if (i < c.lit) candle.prender();
        }
        frames(1);
        EXPECT_EQ(d.a, 1);  // the first update comes at its second frame
        frames(1);
        EXPECT_NEAR(d.a, c.opacity, 1e-9);
        clear();
    }
}

// Updates fall on frames 2 and 7. The flames go after frame 2, frames 3 to 6 keep the old 0.5, and
// frame 7 brings 1. Only the flames are destroyed here, so a candle without its flame no longer
// counts as lit.
TEST_F(Darkness, ACandlePutOutDarkensTheRoomOnlyAtTheNextFiveFrameUpdate) {
    Oscuridad& d = darkness();
    auto& a = rt().create<game::Candela>(0, 0);
    rt().create<game::Candela>(48, 0).prender();
    a.prender();
    frames(2);
    ASSERT_DOUBLE_EQ(d.a, 0.5);
    rt().destroy_kind(game::LlamaCand::static_kind());
    frames(4);
    EXPECT_DOUBLE_EQ(d.a, 0.5);
    frames(1);
    EXPECT_DOUBLE_EQ(d.a, 1);
}

struct LightCase {
    const char* what;
    std::vector<double> strengths;  // the strength of each light the case makes
};

// No frame runs between making the lights and painting, so the alphas set by hand are the ones
// drawn. With s = 128/255, about 0.502, one flame leaves 1 - 0.502 * 0.8 = 0.598, and the player
// with a flame leaves 0.598 squared, about 0.358.
TEST_F(Darkness, EachLightLeavesOneMinusItsAlphaTimesItsStrengthAndLightsMultiply) {
    constexpr int kAlpha = 128;
    const double s = kAlpha / 255.0;
    flat_sprite("sp_brillo", kAlpha);
    flat_sprite("sp_bloquluz", kAlpha);
    flat_sprite("sp_at_fuego", kAlpha);
    flat_sprite("sp_at_viento", kAlpha);
    struct Case {
        const char* what;
        void (*make)(engine::Runtime&);
        std::vector<double> strengths;
    };
    const Case cases[] = {
        {"no light", [](engine::Runtime&) {}, {}},
        {"a candle flame", [](engine::Runtime& r) { r.create<game::LlamaCand>(240, 240); }, {0.8}},
        {"the player and a flame",
         [](engine::Runtime& r) {
             r.create<game::Jugador>(240, 240);
             r.create<game::LlamaCand>(200, 260);
         },
         {0.8, 0.8}},
        {"a barrier at half its opacity",
         [](engine::Runtime& r) { r.create<game::Bloqueo>(240, 240).a = 0.5; },
         {0.25}},
        {"a fire shot fading",
         [](engine::Runtime& r) {
             auto& shot = r.create<game::Ataque>(240, 240);
             shot.sprite_index = r.sprites().number_of("sp_at_fuego");
             shot.a = 0.5;
         },
         {0.5}},
        {"a wind shot",
         [](engine::Runtime& r) {
             // The wind sprite is made flat as well, so a wind shot that lit anything would show
             // up here.
             r.create<game::Ataque>(240, 240).sprite_index = r.sprites().number_of("sp_at_viento");
         },
         {}},
        {"a growing glow",
         [](engine::Runtime& r) {
             auto& g = r.create<game::Brillobeta>(240, 240);
             g.image_alpha = 0.3;
             // A glow starts at scale 0.01, where the 720 pixel sprite would be only about 7
             // pixels wide and could miss the pixel that is read.
             g.image_xscale = 1;
         },
         {0.3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Oscuridad& d = darkness();
        c.make(rt());
        double want = 1;
        for (double k : c.strengths) want *= 1 - s * k;
        // The layer keeps 8-bit alpha, so each light drawn can add a rounding error; the margin is
        // two and a half steps of 1/255.
        EXPECT_NEAR(left_at_4x4(d), want, 2.5 / 255);
        clear();
    }
}

TEST_F(Darkness, ALostLayerIsMadeAgainOnTheNextDraw) {
    Oscuridad& d = darkness();
    frames(1);
    engine::Canvas& c = rt().canvas();
    ASSERT_TRUE(c.surface_exists(d.surf));
    EXPECT_EQ(d.surf_h, engine::kOverlayHeight);
    EXPECT_EQ(d.surf_w, rt().view().width);
    c.surface_free(d.surf);
    frames(1);
    EXPECT_TRUE(c.surface_exists(d.surf));
    EXPECT_EQ(c.surface_width(d.surf), d.surf_w);
    EXPECT_EQ(d.usaSurf, 1);
    // Opaque where no light stands, whatever the room shows under it.
    EXPECT_EQ(rt().screen().at(5, 5), engine::rgba(0, 0, 0));
}

TEST_F(Darkness, TheLayerGoesWithTheRoom) {
    Oscuridad& d = darkness();
    // Copied first, because d must not be read once it is destroyed.
    const int surf = d.surf;
    ASSERT_TRUE(rt().canvas().surface_exists(surf));
    rt().destroy(d);
    EXPECT_FALSE(rt().canvas().surface_exists(surf));
}

// Opacity rises 0.05 a frame, so it is 0.5 after ten frames and 1 after twenty. Both kinds answer
// to the same alarm index.
TEST_F(Darkness, TheGlowsGrowInTwentyFramesAndShrinkAwayOnTheirAlarm) {
    for (bool witch : {false, true}) {
        SCOPED_TRACE(witch ? "LuzBruja" : "Brillobeta");
        Instance& g = witch ? static_cast<Instance&>(rt().create<game::LuzBruja>(0, 0))
                            : rt().create<game::Brillobeta>(0, 0);
        EXPECT_EQ(g.image_alpha, 0);
        EXPECT_EQ(double(g.image_xscale), 0.01);
        frames(10);
        EXPECT_NEAR(g.image_alpha, 0.5, 1e-9);
        frames(10);
        EXPECT_NEAR(g.image_alpha, 1, 1e-9);
        EXPECT_EQ(double(g.image_xscale), 1);
        // Further frames must not push the scale past 1.
        frames(5);
        EXPECT_EQ(double(g.image_xscale), 1);
        // The alarm goes off in the next frame, which already takes the first 0.045 off the scale.
        // After 19 frames 0.145 is left, and the twentieth removes the glow. The id is kept
        // because g is no longer valid by then.
        g.alarm[game::Brillobeta::kMenguar] = 1;
        const engine::InstanceId id = g.id();
        frames(19);
        ASSERT_TRUE(rt().exists(id));
        EXPECT_NEAR(double(g.image_xscale), 1 - 19 * 0.045, 1e-9);
        frames(1);
        EXPECT_FALSE(rt().exists(id));
    }
}

TEST_F(Darkness, TheLavaBackgroundSwingsThroughItsFiveImagesAndSways) {
    engine::RoomDef& room = rt().room_info();
    room.backgrounds.assign(1, engine::BackgroundLayer{});
    std::vector<int> numbers;
    for (int i = 1; i <= 5; ++i) {
        rt().backgrounds().add(9000 + i, "bg_lava" + std::to_string(i), engine::Image(1, 1));
        numbers.push_back(9000 + i);
    }
    room.backgrounds[0].image = numbers[0];
    rt().create<game::FX_BGLava>(0, 0);
    // The image is read at frames 10, 30 and so on to 170, the offset at every tenth frame. The
    // images turn back at 5 and at 1 without showing either end twice in a row; the offset moves
    // one pixel between readings, turns at 6 on frame 60 and runs on below zero.
    std::vector<int> shown, offsets;
    for (int f = 1; f <= 170; ++f) {
        frames(1);
        if (f % 20 == 10) shown.push_back(room.backgrounds[0].image - 9000);
        if (f % 10 == 0) offsets.push_back(int(room.backgrounds[0].x));
    }
    EXPECT_EQ(shown, (std::vector<int>{2, 3, 4, 5, 4, 3, 2, 1, 2}));
    EXPECT_EQ(offsets, (std::vector<int>{1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1, 0, -1, -2, -3, -4, -5}));
}

}  // namespace
