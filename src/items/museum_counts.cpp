// Counts over the museum's tables, the people met and the plaques' addresses.
#include "items/museum_counts.hpp"

#include <algorithm>
#include <string>

#include "engine/core/runtime.hpp"
#include "engine/data/sha1.hpp"
#include "platform/achievements.hpp"
#include "platform/console_services.hpp"
#include "state/global.hpp"

namespace game {

namespace {

// Counts the collection from the global tables and boss flags at each call, so no total is stored
// that could fall behind them. The talk functions grow a list of people met and, once it is long
// enough, pass their race to museo_raza, which records and reports it. The plaque functions are
// separate and only turn an exhibit number into a dialogue page and line.
constexpr int kStatueStat = 5, kStatueRaces = 1;
// Races are numbered from 0 here, so race 6 is shown by exhibit 7.
constexpr int kRazaHumanos = 6, kLogroHumanos = 7, kEventoHumanos = 1;
constexpr int kRazaVaraz = 8, kLogroVaraz = 8, kEventoVaraz = 0;

// The plaques of kind exhibits 24 to 28 follow no step: the lines left between them hold other
// talk of the same page.
constexpr std::array<int, 5> kUltimasPlacas{87, 90, 95, 98, 101};

// A cell counts once whatever its value, so a cell holding 3 adds one.
template <class Table>
int count_set(const Table& t) {
    const auto& cells = t.cells();
    return int(std::count_if(cells.begin(), cells.end(), [](double v) { return v != 0; }));
}

// Counts the person `talker` stands for in `list`; true when the list grew.
bool conocer(TextList& list, const engine::Instance& talker) {
    // Two talkers of one kind in the same room count as one person, while the same kind in another
    // room is a new one. Changing this format would make people already listed count again.
    const std::string who = talker.rt().room_info().name + "-" + talker.kind_name();
    const std::string key = engine::sha1_hex(who);
    if (std::find(list.begin(), list.end(), key) != list.end()) return false;
    list.push_back(key);
    return true;
}

void set(PlacaFields& caller, int page, int line) {
    caller.mu_page_ = page;
    caller.mu_index_ = line;
}

}  // namespace

int get_n_mus_monsters() { return count_set(global.mus_monster); }

int get_n_mus_razas() { return count_set(global.mus_raza); }

int get_n_mus_bosses() {
    return int(std::count_if(kMuseoBossFlag.begin(), kMuseoBossFlag.end(),
                             [](int flag) { return global.puzzle[flag] != 0; }));
}

bool museo_check() {
    global.mus_razas = kMuseoRazas;
    return get_n_mus_monsters() == kMuseoKinds && get_n_mus_razas() == kMuseoRazas &&
           get_n_mus_bosses() == kMuseoBosses;
}

// The cell is set before the counting, so the total sent includes the new race: with 5 kinds and a
// third race, it sends 5 and 8.
void museo_raza(int raza, int logro, int evento) {
    global.mus_raza[raza] = 1;
    const double kinds = get_n_mus_monsters();
    xbox_send_stat(kStatueStat, kStatueRaces, evento, kinds, kinds + get_n_mus_razas());
    achieve(logro);
}

// A repeated talk ends at the first test. Using >= with the unset race means a list already past
// 12 still earns the race at the next new person, and a recorded race is not awarded again.
void human_talk(const engine::Instance& talker) {
    if (!conocer(global.list_human, talker)) return;
    if (int(global.list_human.size()) >= kHumanos && global.mus_raza[kRazaHumanos] == 0)
        museo_raza(kRazaHumanos, kLogroHumanos, kEventoHumanos);
}

void varaz_talk(const engine::Instance& talker) {
    if (!conocer(global.list_varaz, talker)) return;
    if (int(global.list_varaz.size()) >= kVaraces && global.mus_raza[kRazaVaraz] == 0)
        museo_raza(kRazaVaraz, kLogroVaraz, kEventoVaraz);
}

void mus_get_monsterid(PlacaFields& caller, int n) {
    if (n >= 1 && n < 23)
        set(caller, 23, 63 + 3 * (n - 1));
    else if (n == 23)
        set(caller, 24, 43);
    else if (n >= 24 && n <= kMuseoKinds)
        set(caller, 25, kUltimasPlacas[std::size_t(n - 24)]);
}

void mus_get_historyid(PlacaFields& caller, int n) {
    if (n >= 1 && n <= kMuseoRazas) set(caller, 25, 7 + 3 * (n - 1));
}

void mus_get_bossid(PlacaFields& caller, int n) {
    if (n >= 1 && n <= kMuseoBosses) set(caller, 25, 37 + 3 * (n - 1));
}

}  // namespace game
