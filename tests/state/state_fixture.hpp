// A headless runtime in a fresh save area with the game state back at its declared values, a
// shipped-languages folder of the test's own (Spanish and English) and helpers to lay down
// number-line files.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "assets/art_fixture.hpp"
#include "engine/data/base64.hpp"
#include "engine/data/files.hpp"
#include "engine/runtime_fixture.hpp"
#include "state/global.hpp"
#include "state/settings.hpp"
#include "state/system.hpp"
#include "state/texts.hpp"

namespace testing_support {

// The names game code looks up, as the game has them: a blank stand-in of every catalogue sprite
// the test did not add itself, and the shipped keyed texts of the current language. Call it
// after adding the test's own sprites.
inline void use_game_names(engine::Runtime& rt) {
    art_test::add_stand_ins(rt.sprites());
    const std::filesystem::path lang = std::filesystem::path(ORVANE_SOURCE_DIR) / "Lang";
    game::systext_load(lang);
    game::itemtext_load(lang);
}

class StateTest : public RuntimeTest {
  protected:
    StateTest() : data_root_(dir_.string() + "-data") {
        game::global = game::Global{};
        std::filesystem::remove_all(data_root_);
        ship_languages({"es", "en"});
    }
    ~StateTest() override {
        game::stop_pretending_lang_root();
        game::stop_pretending_system();
        game::global = game::Global{};
        std::filesystem::remove_all(data_root_);
    }

    void ship_languages(const std::vector<std::string>& codes) {
        std::filesystem::remove_all(data_root_);
        for (const auto& c : codes) std::filesystem::create_directories(data_root_ / "Lang" / c);
        game::pretend_lang_root_for_tests(data_root_);
    }
    engine::SaveArea& files() { return rt().files(); }
    // Each text base64-encoded on its own line, as the settings file holds them.
    void write_number_lines(const std::string& rel, const std::vector<std::string>& texts) {
        std::vector<std::string> lines;
        for (const auto& t : texts) lines.push_back(engine::base64_encode(t));
        ASSERT_TRUE(files().write_lines(rel, lines));
    }

    std::filesystem::path data_root_;
};

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace testing_support
