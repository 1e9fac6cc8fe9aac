// A headless runtime in a fresh save area with the game state back at its declared values, a
// shipped-languages folder of the test's own (Spanish and English), helpers to lay down
// number-line files, and the globals list's checks: every global put at a value no line gives,
// and the dump compared with what the list's lines give.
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
#include "state/globals_game.hpp"
#include "state/globals_json.hpp"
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

inline void dirty(double& v) { v = 4242.5; }
inline void dirty(std::string& v) { v = "dirty"; }
inline void dirty(game::TextList& v) { v = {"dirty"}; }
inline void dirty(game::NumberMap& v) { v = {{"dirty", 4242.5}}; }
inline void dirty(game::TextMap& v) { v = {{"dirty", "dirty"}}; }
template <class T>
void dirty(game::Table<T>& table) {
    T cell;
    dirty(cell);
    table.assign(3, cell);
}

// Every global of the list at a value no line gives, so a reset that misses one shows.
inline void dirty_every_global() {
    game::GlobalsList::visit(game::global, game::PlainDesktop{},
                             [](const auto&, auto& field) { dirty(field); });
}

// Every line given at `moment` holds, in the dump, the value the list computes for it now.
inline void expect_list_values_given(game::globals::When moment) {
    const auto want =
        game::globals::values_json<game::GlobalsList>(game::global, game::RunningSystem{}, moment);
    const auto got = game::globals_json();
    ASSERT_FALSE(want.empty());
    for (const auto& [name, value] : want.items()) {
        ASSERT_TRUE(got.contains(name)) << name;
        EXPECT_EQ(got.at(name), value) << name;
    }
}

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
