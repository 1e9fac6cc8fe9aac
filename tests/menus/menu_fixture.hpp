// A game room with the room controller, the player in control with two orbs and a spell
// slot each, the shipped texts in English, and stand-ins of the healing rings by name; the menu
// opens as the menu key opens it, through the player's user event.
#pragma once

#include <filesystem>

#include "engine/audio/audio.hpp"
#include "frame/txt_ayuda.hpp"
#include "menus/menu.hpp"
#include "state/global.hpp"
#include "state/texts.hpp"
#include "world/examine_fixture.hpp"

namespace testing_support {

class MenuTest : public ExamineTest {
  protected:
    MenuTest() {
        game::global.st_lang = "en";
        const auto lang = std::filesystem::path(ORVANE_SOURCE_DIR) / "Lang";
        game::systext_load(lang);
        game::itemtext_load(lang);
        for (const char* name : {"sp_cura_hp", "sp_cura_mp", "sp_cura_todo"}) {
            engine::Sprite s;
            s.number = rt().sprites().next_free_number();
            s.name = name;
            s.width = s.height = 8;
            s.frames.emplace_back(8, 8, engine::rgba(255, 255, 255));
            rt().sprites().add(s);
        }
        game::global.maxMP = game::global.MP = 10;
        game::global.bt_gamepad = -1;  // the keyboard, chosen
        game::global.objeto[0] = 1;
        game::global.objeto[3] = 1;
        game::global.ataque_s[0] = 0;
        game::global.ataque_s[1] = 3;
    }
    // The menu key, as the translator sends it: the player's event, then the menu's.
    void menu_key() {
        rt().perform_user(hero(), game::Chara0::kOpenMenu);
        if (game::Menu* m = menu()) rt().perform_user(*m, game::Menu::kClose);
    }
    game::Menu* menu() { return rt().find<game::Menu>(); }
    // Opens the menu and waits for its fade-in.
    game::Menu& open() {
        menu_key();
        game::Menu* m = menu();
        EXPECT_NE(m, nullptr);
        EXPECT_TRUE(run_until([&] { return m->ok == 1; }, 30));
        rt().audio().clear_log();
        return *m;
    }
    void user(int n) { rt().perform_user(*menu(), n); }
};

}  // namespace testing_support
