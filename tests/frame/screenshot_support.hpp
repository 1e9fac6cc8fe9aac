// What the screenshot tests share: the game's own art loaded once, a runtime on a 960-by-480
// room holding the sprites a test draws (blank stand-ins for the rest of the game's names), and
// the picture kept when ORVANE_SHOT_DIR is set.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "assets/art/art.hpp"
#include "engine/core/runtime.hpp"
#include "engine/gfx/png.hpp"
#include "engine/miss_guard.hpp"
#include "startup/boot.hpp"
#include "state/state_fixture.hpp"

namespace testing_support {

// The sprites from the game's art, drawn once for the whole run.
inline const engine::SpriteBank& game_art() {
    static const engine::SpriteBank bank = [] {
        engine::SpriteBank s;
        engine::BackgroundBank b;
        art::load_art(s, b, ORVANE_SOURCE_DIR);
        return s;
    }();
    return bank;
}

// Writes the picture as `file` in ORVANE_SHOT_DIR; nothing when that is not set.
inline void keep_shot(const engine::Image& screen, const std::string& file) {
    if (const char* dir = std::getenv("ORVANE_SHOT_DIR"))
        engine::save_png(screen, std::string(dir) + "/" + file);
}

// The room is added but not started: the test sets up its globals first, then starts room 0.
class ScreenshotTest : public MissGuardTest {
  protected:
    ScreenshotTest(const char* save_dir, const char* room_name,
                   std::initializer_list<const char*> sprites) {
        engine::RuntimeConfig cfg;
        cfg.identity = game::runtime_identity();
        cfg.save_dir = std::filesystem::temp_directory_path() / save_dir;
        cfg.bitmap_fonts_only = true;
        rt_ = std::make_unique<engine::Runtime>(cfg);
        for (const char* name : sprites)
            if (const engine::Sprite* s = game_art().get(game_art().number_of(name)))
                rt_->sprites().add(*s);
        use_game_names(*rt_);
        engine::RoomDef room;
        room.number = 0;
        room.name = room_name;
        room.width = 960;
        room.height = 480;
        rt_->add_room(room);
    }

    void shot(const std::string& file) const { keep_shot(rt_->screen(), file); }
    // Does anything but the black background show inside the box?
    bool drawn_in(int x1, int y1, int x2, int y2) const {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if ((rt_->screen().get(x, y) & 0xFFFFFF) != 0) return true;
        return false;
    }

    std::unique_ptr<engine::Runtime> rt_;
};

}  // namespace testing_support
