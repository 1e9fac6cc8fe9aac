// STAND-IN, to be dropped when the saved-games bodies (platform/saved_games.cpp,
// platform/slot_headers.cpp, items/game_progress.cpp) arrive: just enough of the calls in
// platform/saved_games.hpp and platform/slot_headers.hpp for the save and load screens to run.
// Nothing here touches a file: the saver reports a failure (nothing was written), the loader
// reports a failure (nothing can be read), a deletion succeeds at once.
#include <cmath>
#include <cstdio>

#include "engine/core/runtime.hpp"
#include "items/game_progress.hpp"
#include "platform/saved_games.hpp"
#include "platform/slot_headers.hpp"
#include "state/global.hpp"
#include "world/places.hpp"

namespace game {

// Creating a GameSaver or a GameLoader writes one number into the screens of the matching kind,
// arms their report alarm and destroys the object again, all within on_create. The other functions
// turn raw numbers into the short texts of a slot card. cabecera_guardada puts those texts and the
// hero's current values into one slot of a screen's fields, then copies the slot into the cached
// arrays of global when those have their full size.
ENGINE_REGISTER(GameSaver);
ENGINE_REGISTER(GameLoader);

namespace {

// Writes a number field by name, as the real saver and loader reach the screens.
class SetNumber : public engine::FieldVisitor {
  public:
    // The name is kept as a view, so its text must outlive the visitor; report_to uses each
    // visitor for a single call.
    SetNumber(std::string_view name, double value) : name_(name), value_(value) {}
    void field(std::string_view n, double& v) override {
        // Fields with another name keep their value, so a name the screen does not offer changes
        // nothing and raises no error.
        if (n == name_) v = value_;
    }
    void field(std::string_view n, int& v) override {
        if (n == name_) v = int(value_);
    }
    void field(std::string_view, std::string&) override {}

  private:
    std::string_view name_;
    double value_;
};

// The field is written before the alarm is armed, so the alarm's handler finds the result in
// place. With no screen of that kind the loop does nothing.
void report_to(const char* kind, std::string_view field, double value) {
    engine::Runtime& rt = engine::rt();
    for (engine::Instance* screen : rt.all_of(engine::kinds().find(kind))) {
        SetNumber set(field, value);
        screen->visit_fields(set);
        screen->alarm[kAlarmaInforme] = kFramesInforme;
    }
}

}  // namespace

void GameSaver::on_create() {
    report_to("MenuGuardado", "errsv", 1);
    rt().destroy(*this);
}
void GameSaver::on_async(const engine::AsyncResult&) {}
void GameSaver::visit_fields(engine::FieldVisitor& v) { v.field("paso", paso); }

void GameLoader::on_create() {
    report_to("MenuCarga", "loado", 0);
    rt().destroy(*this);
}
void GameLoader::on_async(const engine::AsyncResult&) {}
void GameLoader::visit_fields(engine::FieldVisitor& v) { v.field("paso", paso); }

// True from 0 up to, but not including, kSaveSlots; a negative number or NaN gives false.
bool borrar_partida(double slot) { return slot >= 0 && slot < kSaveSlots; }

double get_gameprogress_session(double) { return 0; }

// Hours and minutes, with the seconds dropped: 3725 seconds are 62 whole minutes, shown as
// "01:02". Zero, negative and NaN times give "00:00", and from 100 hours on the first part simply
// grows wider.
std::string cabe_tiempo_texto(double seconds) {
    const long long m = seconds > 0 ? static_cast<long long>(std::floor(seconds / 60)) : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", m / 60, m % 60);
    return text;
}

std::string cabe_muertes_texto(double deaths) {
    // Written as a negated test so that NaN also ends here and never reaches the cast to int.
    if (!(deaths > 0)) return "000";
    // The cap keeps the number within three digits, so it fits the small buffer: 7 gives "007",
    // 999 gives "999", 1000 gives "999+".
    if (deaths > 999) return "999+";
    char text[8];
    std::snprintf(text, sizeof text, "%03d", int(deaths));
    return text;
}

// Rounded down, so 99.9 still reads "99%"; zero and below give "0%", and there is no upper cap.
std::string cabe_progreso_texto(double progress) {
    return std::to_string(progress > 0 ? static_cast<long long>(std::floor(progress)) : 0) + "%";
}

std::string cabe_lugar_texto(double place) {
    LugarFields f;
    get_lugar(f, place);
    return f.l_nombre.empty() ? "-" : f.l_nombre;
}

// The slot j indexes every array unchecked, so the caller must pass a valid one.
void cabecera_guardada(CamposCabecera& c, int j) {
    const auto k = std::size_t(j);
    c.cabe[k] = 1;
    // Zero makes the card show the place name instead of the "nosummary" text.
    c.cabe_nosummary[k] = 0;
    c.cabe_hp[k] = global.HP;
    c.cabe_mhp[k] = global.maxHP;
    c.cabe_mp[k] = global.MP;
    c.cabe_mmp[k] = global.maxMP;
    c.cabe_lugar[k] = cabe_lugar_texto(global.lugar);
    c.cabe_oniricos[k] = global.oniricos;
    c.cabe_brazalete[k] = global.brazalete;
    c.cabe_pain[k] = global.modopain;
    c.cabe_tiempo[k] = cabe_tiempo_texto(global.tiempo_jugado);
    c.cabe_muertes[k] = cabe_muertes_texto(global.nmuertes);
    c.cabe_gameprogress[k] = cabe_progreso_texto(get_gameprogress_session(0));
    auto& g = global;
    // Without a full-size cache only the screen's fields are updated. The test looks at
    // cached_cabe alone, so the other cached arrays must be sized together with it.
    if (g.cached_cabe.size() != kSaveSlots) return;
    g.cached_cabe[k] = 1;
    g.cached_cabe_hp[k] = c.cabe_hp[k];
    g.cached_cabe_mhp[k] = c.cabe_mhp[k];
    g.cached_cabe_mp[k] = c.cabe_mp[k];
    g.cached_cabe_mmp[k] = c.cabe_mmp[k];
    g.cached_cabe_lugar[k] = c.cabe_lugar[k];
    g.cached_cabe_oniricos[k] = c.cabe_oniricos[k];
    g.cached_cabe_brazalete[k] = c.cabe_brazalete[k];
    g.cached_cabe_pain[k] = c.cabe_pain[k];
    g.cached_cabe_tiempo[k] = c.cabe_tiempo[k];
    g.cached_cabe_muertes[k] = c.cabe_muertes[k];
    g.cached_cabe_gameprogress[k] = c.cabe_gameprogress[k];
}

}  // namespace game
