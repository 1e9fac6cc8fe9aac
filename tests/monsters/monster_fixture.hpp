// Rooms for the monster template's tests: the player's contacts fixture (game names, a new
// game's tables, walls, holes, rocks) with small fixture monsters, one-pixel boxes where a test
// needs to say exactly which points are blocked, and rooms of placed monsters to leave and enter.
#pragma once

#include <string>
#include <vector>

#include "families/enemigo.hpp"
#include "monsters/vida_enemigo.hpp"
#include "player/contacts_fixture.hpp"

namespace testing_support {

// A plain monster of the template: its creation first, then a one-pixel box.
class MonstruoDePlantilla : public game::Enemigo {
    ENGINE_KIND(MonstruoDePlantilla, game::Enemigo)
  public:
    void on_create() override {
        Parent::on_create();
        mask_index = kMuroSprite;
    }
};

// A family that never drops and sets its own drawing order at creation.
class MonstruoSinBotin : public MonstruoDePlantilla {
    ENGINE_KIND(MonstruoSinBotin, MonstruoDePlantilla)
  public:
    void on_create() override {
        Parent::on_create();
        depth = -5000;
    }
    game::Botin botin() const override { return game::Botin::Nada; }
};

ENGINE_REGISTER(MonstruoDePlantilla);
ENGINE_REGISTER(MonstruoSinBotin);

inline engine::Placement placed_at(const std::string& kind, double x, double y) {
    engine::Placement p;
    p.kind = kind;
    p.x = x;
    p.y = y;
    return p;
}

class MonsterTest : public ContactsTest {
  protected:
    MonsterTest() { game::set_aura_posible(nullptr); }
    ~MonsterTest() override { game::set_aura_posible(nullptr); }

    // A one-pixel wall at (x, y).
    MuroPrueba& pixel_wall(double x, double y) { return wall(x, y, x + 1, y + 1); }
    // A hole whose box is the one pixel (x, y).
    game::Agujero& pixel_hole(double x, double y) {
        game::Agujero& h = rt().create<game::Agujero>(x, y);
        h.sprite_index = kMuroSprite;
        h.mask_index = kMuroSprite;
        h.x = x;
        h.y = y;
        return h;
    }
    MonstruoDePlantilla& monster_at(double x, double y) {
        return rt().create<MonstruoDePlantilla>(x, y);
    }

    // Room `number` holding the named kinds at (100 + 60 i, 100), and `made` more monsters that
    // its creation code makes; entering it runs the room start.
    void add_monster_room(int number, const std::vector<std::string>& placed, int made = 0) {
        engine::RoomDef r;
        r.number = number;
        r.name = "sala" + std::to_string(number);
        r.width = 960;
        r.height = 480;
        for (std::size_t i = 0; i < placed.size(); ++i)
            r.placements.push_back(placed_at(placed[i], 100.0 + 60 * double(i), 100));
        if (made > 0)
            r.creation_code = [this, made] {
                for (int i = 0; i < made; ++i) rt().create<MonstruoDePlantilla>(100 + 60 * i, 300);
            };
        rt().add_room(std::move(r));
    }
    void go(int room) {
        rt().goto_room(room);
        frames(1);
    }
    template <class T = game::Enemigo>
    std::vector<T*> alive() {
        std::vector<T*> out;
        rt().with<T>([&](T& m) { out.push_back(&m); });
        return out;
    }
};

}  // namespace testing_support
