// The place markers: music, the checkpoint commit, presence, and what coming from another place
// does (the current place, the statistics, discovery, the banner and its text), for the kinds
// whose rows differ; and every marker that the rooms hold is one of the kinds.
#include "rooms/place_markers.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio.hpp"
#include "platform/console_fake.hpp"
#include "state/global.hpp"
#include "state/sound.hpp"
#include "state/system.hpp"
#include "state/texts.hpp"
#include "world/intro_lugar.hpp"
#include "world/placed_fixture.hpp"

namespace {

using game::global;
using game::IntroLugar;

// fire_event stores these numbers in place of the event names, so a test can compare a whole
// sequence of ints. An event with another name leaves no entry.
constexpr int kPlaceChange = 12, kProgress = 2;

// The console events sent, with the place current when each was sent.
std::vector<std::pair<int, double>>& sent() {
    // The static list outlives each fixture and is shared by the tests in this file. The fixture
    // empties it when a test starts, and a test that makes several entries clears it again before
    // the one it checks.
    static std::vector<std::pair<int, double>> events;
    return events;
}

// The place change and the progress half of the progress-and-status pair, by their kinds.
class PlaceConsole : public testing_support::RecordingConsole {
  public:
    // The place is read from global at the moment of the call, which shows whether the marker had
    // already updated it. Entering L_Dunas from place 9 must record {12, -14}; {12, 9} would mean
    // that the event went out too early. The stat fields are ignored.
    void fire_event(const std::string& name, const std::vector<game::StatField>&) override {
        if (name == "PlaceChange") sent().emplace_back(kPlaceChange, global.lugar);
        if (name == "GameProgress") sent().emplace_back(kProgress, global.lugar);
    }
};

// A test sets the globals to the state before the entry, calls enter, and reads the outcome from
// the globals, the banners and sent(). No frame has to run in between, because the marker does its
// work while place() creates it.
class PlaceMarker : public testing_support::PlacedTest {
  protected:
    PlaceMarker() {
        speak("es", 0);
        global.musica = 1;
        // On the console with a signed-in user, where presence and statistics are told.
        console_.signed_in_users.insert(0);
        // Must be the same number as the one inserted above, so that the active user is one of
        // those signed in.
        global.active_user = 0;
        sent().clear();
    }
    PlaceConsole console_;

    // systext_load is given only the folder, so both language globals are set before the call.
    static void speak(const char* code, double lang) {
        global.lang = lang;
        global.st_lang = code;
        game::systext_load(ORVANE_SOURCE_DIR "/Lang");
    }
    // A room of the kind's place is entered: its marker is created.
    void enter(const std::string& kind) { place(kind); }
    int banners() { return count<IntroLugar>(); }
    std::string banner_text() {
        auto* b = rt().find<IntroLugar>();
        return b ? b->lugar : "(no banner)";
    }
    std::vector<int> kinds_sent() const {
        std::vector<int> k;
        for (const auto& [kind, place] : sent()) k.push_back(kind);
        return k;
    }
    void clear_banners() { rt().destroy_kind(IntroLugar::static_kind()); }
};

TEST_F(PlaceMarker, EachKindSetsItsPlaceAndRemovesItselfAtOnce) {
    for (const game::PlaceMarkerKind& row : game::place_marker_kinds()) {
        SCOPED_TRACE(std::string(row.name));
        // No kind sets place -1, so each pass of the loop counts as coming from another place and
        // must show a banner.
        global.lugar = -1;
        engine::Instance& m = place(std::string(row.name));
        EXPECT_TRUE(m.is<game::MarcaLugar>());
        EXPECT_FALSE(m.alive());
        EXPECT_EQ(global.lugar, row.lugar);
        EXPECT_EQ(banners(), 1);
        clear_banners();
        frames(1);
    }
}

TEST_F(PlaceMarker, EveryMarkerTheRoomsHoldIsAMarkerKind) {
    std::ifstream in(ORVANE_SOURCE_DIR "/data/rooms/places.txt");
    ASSERT_TRUE(in);
    // Many rooms share a marker; the set keeps each name once, so that its size can be compared
    // with the number of kinds.
    std::set<std::string> named;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string number, room, marker;
        words >> number >> room >> marker;
        named.insert(marker);
    }
    for (const std::string& marker : named) {
        // find_if_any answers an unknown name with a negative id, so k >= 0 is tested before is_a
        // uses it.
        const engine::KindId k = engine::kinds().find_if_any(marker);
        EXPECT_TRUE(k >= 0 && engine::kinds().is_a(k, game::MarcaLugar::static_kind())) << marker;
        EXPECT_NE(game::place_marker_kind(marker), nullptr) << marker;
    }
    // Each name was found to be a kind above, so equal sizes mean that no kind is left without a
    // room.
    EXPECT_EQ(named.size(), game::place_marker_kinds().size()) << "every kind stands somewhere";
}

TEST_F(PlaceMarker, StartsItsTrackOrLetsTheCurrentOneGoOn) {
    engine::SoundBuffer second;
    second.samples.assign(44100 * 2, 0);
    // Registers a silent M_Pelea, so that the play_music in the loop has a sound under that id.
    rt().audio().add_sound(game::M_Pelea, "M_Pelea", engine::SoundGroup::Music, second);
    struct Case {
        const char* kind;
        double hacer;
        int track;  // what plays afterwards
    };
    const Case cases[] = {
        {"Lugar_Colinas", 0, game::M_Colinas}, {"L_Dunas", 0, game::M_Mazmorra6},
        {"L_Sastre", 0, game::M_Sastre},       {"L_CriptaOdio", 40, game::M_Cripta},
        {"L_CriptaOdio", 41, game::M_Pelea},  // the crypt's scene keeps its own music
        {"L_CasaEncantada", 0, game::M_Pelea}, {"L_AlmacenSecreto", 0, game::M_Pelea},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " at step " + std::to_string(int(c.hacer)));
        // Each row starts with M_Pelea playing, whatever the row before left. A row that expects
        // M_Pelea therefore shows that the marker did not touch the music.
        game::stop_music_all();
        global._music = -1;
        game::play_music(game::M_Pelea);
        // Set before the entry because the marker reads it then: L_CriptaOdio changes to M_Cripta
        // at 40 but leaves M_Pelea playing at 41.
        global.hacer = c.hacer;
        enter(c.kind);
        EXPECT_EQ(global._music, c.track);
    }
}

TEST_F(PlaceMarker, WithinOnePlaceOnlyMusicCheckpointAndPresenceAreHandled) {
    for (const auto& [first, second] : {std::pair{"L_Dunas", "L_Dunas"},
                                        {"L_AlmacenS", "L_AlmacenSecreto"},
                                        {"LugarAnil", "LugarAzul"},
                                        {"L_Museo", "L_Museo"}}) {
        SCOPED_TRACE(std::string(first) + " then " + second);
        // Place 2 belongs to none of these pairs, so the first entry is a real change of place.
        // The second then finds its own place current: L_AlmacenS and L_AlmacenSecreto both set
        // -3, LugarAnil and LugarAzul both 13.
        global.lugar = 2;
        enter(first);
        clear_banners();
        sent().clear();
        // These values wipe what the first entry left, so whatever differs after the second entry
        // was done by the second marker.
        global.latest_rich = "";
        global._music = -1;
        global.checkpoint = 1;
        global.savedroom = -1;

        enter(second);
        EXPECT_EQ(banners(), 0);
        EXPECT_TRUE(sent().empty());
        EXPECT_EQ(global.checkpoint, 0);
        EXPECT_EQ(global.savedroom, rt().room());
        EXPECT_NE(global.latest_rich, "");
        // L_AlmacenSecreto lets the current track go on, so _music keeps the -1 set above; the
        // other second markers start a track of their own.
        if (std::string(second) != "L_AlmacenSecreto") {
            EXPECT_NE(global._music, -1);
        }
    }
}

TEST_F(PlaceMarker, FromAnotherPlaceTheBannerShowsAndThePlaceChangeIsSentButNotForTheShops) {
    struct Case {
        const char* kind;
        bool place_change;
    };
    const Case cases[] = {{"L_Dunas", true},  {"Lugar_Ciudad", true}, {"L_CasaBrujaRoja", true},
                          {"L_Museo", false}, {"L_Sastre", false},    {"L_Misterioso", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // None of the kinds listed sets place 9, so each entry is a change of place.
        global.lugar = 9;
        sent().clear();
        enter(c.kind);
        const double place = game::place_marker_kind(c.kind)->lugar;
        EXPECT_EQ(banners(), 1);
        // Looks at the first event alone, since a first discovery may send GameProgress after it.
        // For L_Dunas the pair must be {12, -14}.
        const bool change_sent =
            !sent().empty() && sent().front() == std::pair{kPlaceChange, place};
        EXPECT_EQ(change_sent, c.place_change) << "sent with the new place current";
        clear_banners();
        frames(1);
    }
}

TEST_F(PlaceMarker, FirstEntryIntoAnOverworldPlaceDiscoversItAndSendsProgressOnce) {
    enter("LugarPrado");
    EXPECT_EQ(global.descubierta[8], 1);
    EXPECT_EQ(kinds_sent(), (std::vector<int>{kPlaceChange, kProgress}));

    for (const char* away : {"Lugar_Ciudad", "L_Dunas"}) {
        // Leaving for another place makes the return a change again. Its own events are cleared,
        // so only those of the return are compared.
        enter(away);
        sent().clear();
        enter("LugarPrado");
        EXPECT_EQ(kinds_sent(), std::vector<int>{kPlaceChange}) << "back from " << away;
    }
    // The banners are not cleared in this test: three entries into LugarPrado and one into each of
    // the two other places make five.
    EXPECT_EQ(banners(), 5);
    // Place 2 is left out because Lugar_Ciudad was entered on the way. L_Dunas was entered too,
    // but its place is -14, and none of these entries may change for it.
    for (int n = 0; n < 14; ++n)
        if (n != 8 && n != 2) {
            EXPECT_EQ(global.descubierta[n], 0) << n;
        }
}

// The opening rooms stand in place 13 with LugarAzul, long before the indigo lands are found.
TEST_F(PlaceMarker, OnlyLugarAnilEnteredFromElsewhereDiscoversPlaceThirteen) {
    enter("LugarAzul");
    EXPECT_EQ(global.lugar, 13);
    EXPECT_EQ(banners(), 1);
    EXPECT_EQ(global.descubierta[13], 0);
    EXPECT_EQ(kinds_sent(), std::vector<int>{kPlaceChange});

    sent().clear();
    enter("LugarAnil");
    EXPECT_EQ(global.descubierta[13], 0) << "the same place: nothing changes";
    EXPECT_TRUE(sent().empty());

    // Goes away first, because LugarAnil discovers its place only on a change, and 13 is still
    // current from LugarAzul.
    enter("Lugar_Ciudad");
    sent().clear();
    enter("LugarAnil");
    EXPECT_EQ(global.descubierta[13], 1);
    EXPECT_EQ(kinds_sent(), (std::vector<int>{kPlaceChange, kProgress}));
}

TEST_F(PlaceMarker, AfterADeathTheBannerShowsAgainInTheSamePlace) {
    // This first entry discovers place 3, which is why the second one sends the place change
    // without progress.
    enter("LagoModoke");
    clear_banners();
    sent().clear();
    global.lugar = -1;  // what continuing from the game-over screen leaves
    enter("LagoModoke");
    EXPECT_EQ(banners(), 1);
    EXPECT_EQ(global.lugar, 3);
    EXPECT_EQ(kinds_sent(), std::vector<int>{kPlaceChange}) << "already discovered";
}

// A checkpoint exit raised global.checkpoint on the way in; the marker makes it the respawn point.
TEST_F(PlaceMarker, APendingCheckpointBecomesTheRespawnPointAndMonstersComeBack) {
    global.X = 264;
    global.Y = 312;
    global.monsterTree["CCastigo2_300_400"] = 1;
    enter("LugarOtedo");
    EXPECT_EQ(global.savedroom, -1) << "no checkpoint pending";
    EXPECT_EQ(global.monsterTree.size(), 1u);

    global.checkpoint = 1;
    // The same marker as before, so the place does not change: the commit depends on the pending
    // checkpoint alone.
    enter("LugarOtedo");
    EXPECT_EQ(global.savedroom, rt().room());
    EXPECT_EQ(global.savedX, 264);
    EXPECT_EQ(global.savedY, 312);
    EXPECT_EQ(global.checkpoint, 0);
    EXPECT_TRUE(global.monsterTree.empty());
}

TEST_F(PlaceMarker, PresenceFollowsTheKindAndTheOneiricObjectsFound) {
    struct Case {
        const char* kind;
        double lugar_before;
        double oniricos;
        const char* presence;  // after the entry; "before" when it was left alone
    };
    // The number of oniricos that ends the search differs by kind: L_Dunas still tells
    // OneiricSearch at 5 and DungeonExplore at 6, while L_AlmacenSecreto changes over at 1.
    // L_Dunas from -14 also shows that presence can be told without a change of place.
    const Case cases[] = {
        {"Lugar_Colinas", 0, 0, "before"},  // the hills tell it only on a change of place
        {"Lugar_Colinas", 2, 0, "OrvaneExploring"},
        {"L_Misterioso", 2, 0, "before"},
        {"L_Misterioso", -12, 0, "before"},
        {"LugarCabo", 1, 0, "OrvaneExploring"},
        {"L_PilarOnirico", 2, 0, "FeatherSearch"},
        {"L_Dunas", -14, 5, "OneiricSearch"},
        {"L_Dunas", 2, 6, "DungeonExplore"},
        {"L_AlmacenSecreto", -3, 0, "OneiricSearch"},
        {"L_AlmacenSecreto", -3, 1, "DungeonExplore"},
        {"L_Museo", 2, 0, "MuseumVisit"},
        {"L_Sastre", 1, 0, "TailorShop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " from " + std::to_string(int(c.lugar_before)));
        global.latest_rich = "before";
        global.lugar = c.lugar_before;
        global.oniricos = c.oniricos;
        enter(c.kind);
        EXPECT_EQ(global.latest_rich, c.presence);
    }
}

TEST_F(PlaceMarker, OffTheConsoleNothingIsToldAndTheRestStillHappens) {
    // The signed-in user from the fixture stays, so it is the system alone that silences events
    // and presence here.
    game::pretend_system_for_tests(game::OsKind::Linux, game::DeviceKind::Desktop);
    enter("LugarPrado");
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(global.latest_rich, "");
    EXPECT_EQ(global.descubierta[8], 1);
    EXPECT_EQ(banners(), 1);
}

TEST_F(PlaceMarker, TheBannerNamesThePlaceWithTheLevelLineOfAKeyedDungeon) {
    struct Case {
        const char* kind;
        const char* lang;
        const char* text;
    };
    // The level line goes with the kind and not with the place: L_AlmacenS and L_AlmacenSecreto
    // share place -3, yet only the first has one. The # parts the two lines of the banner.
    const Case cases[] = {
        {"L_Dunas", "en", "Level 6#White Dunes"},
        {"L_Dunas", "es", "Nivel 6#Dunas Blancas"},
        {"L_AlmacenS", "en", "Level 1#The Storehouse"},
        {"L_CastilloDeidad", "es", "Nivel 8#Castillo de la Deidad"},
        {"L_AlmacenSecreto", "es", "El Almacén"},
        {"L_CValor", "en", "Castle of Valour"},
        {"LugarOtedo", "en", "Otedo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " in " + c.lang);
        speak(c.lang, std::string(c.lang) == "es" ? 0 : 1);
        // A banner needs a change of place, and L_Dunas comes twice in a row; place 5 belongs to
        // none of the rows.
        global.lugar = 5;
        enter(c.kind);
        EXPECT_EQ(banner_text(), c.text);
        clear_banners();
        frames(1);
    }
}

TEST_F(PlaceMarker, TheBuggedMansionIsNamedOnlyOnceItsFlagIsSet) {
    enter("L_MansionBug");
    EXPECT_EQ(banner_text(), "????");
    clear_banners();
    frames(1);
    global.puzzle[291] = 1;
    // Without this the second entry would be within the same place and show no banner to read.
    global.lugar = -1;
    enter("L_MansionBug");
    EXPECT_EQ(banner_text(), game::systext_get("lugex30"));
}

}  // namespace
