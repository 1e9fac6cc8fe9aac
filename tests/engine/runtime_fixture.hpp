// A headless runtime under the game's names in a fresh save area, with a few box sprites, for
// tests that run frames. A test fails on a miss it did not declare (engine/miss_guard.hpp).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/core/runtime.hpp"
#include "engine/miss_guard.hpp"
#include "startup/boot.hpp"

namespace testing_support {

// Sprite 0: 16x16 box, origin top-left. Sprite 1: 32x32 box, origin at its centre.
// Sprite 2: 16x16 with 4 frames.
inline void add_test_sprites(engine::SpriteBank& bank) {
    engine::Sprite a;
    a.number = 0;
    a.name = "box16";
    a.width = a.height = 16;
    a.frames.emplace_back(16, 16, engine::rgba(255, 0, 0));
    bank.add(a);
    engine::Sprite b;
    b.number = 1;
    b.name = "box32c";
    b.width = b.height = 32;
    b.xorigin = b.yorigin = 16;
    b.frames.emplace_back(32, 32, engine::rgba(0, 255, 0));
    bank.add(b);
    engine::Sprite c;
    c.number = 2;
    c.name = "anim4";
    c.width = c.height = 16;
    for (int i = 0; i < 4; ++i) c.frames.emplace_back(16, 16, engine::rgba(0, 0, 60 * i));
    bank.add(c);
}

class RuntimeTest : public MissGuardTest {
  protected:
    RuntimeTest() {
        dir_ = std::filesystem::temp_directory_path() /
               ("orvane-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        engine::RuntimeConfig cfg;
        cfg.identity = game::runtime_identity();
        cfg.headless = true;
        cfg.save_dir = dir_;
        cfg.bitmap_fonts_only = true;
        cfg.view_width = 480;
        rt_ = std::make_unique<engine::Runtime>(cfg);
        add_test_sprites(rt_->sprites());
    }
    ~RuntimeTest() override {
        rt_.reset();
        std::filesystem::remove_all(dir_);
    }
    engine::Runtime& rt() { return *rt_; }
    // A room of the given size with no placements; returns its number.
    int add_room(int number, int w = 960, int h = 480) {
        engine::RoomDef r;
        r.number = number;
        r.name = "room" + std::to_string(number);
        r.width = w;
        r.height = h;
        rt_->add_room(std::move(r));
        return number;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt_->frame();
    }
    // How many times sound n was started, from the audio log.
    int plays(int n) const {
        const auto& log = rt_->audio().log();
        const std::string line = "play " + std::to_string(n) + " ";
        return int(std::count_if(log.begin(), log.end(),
                                 [&](const std::string& l) { return l.rfind(line, 0) == 0; }));
    }

    std::filesystem::path dir_;
    std::unique_ptr<engine::Runtime> rt_;
};

}  // namespace testing_support
