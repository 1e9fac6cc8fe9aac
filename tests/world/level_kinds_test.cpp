// The kinds the level data places: every one known by its name and, where the data names it by
// number, by its object number; each one's look as placed; the fields it lists by name; and the
// warps built from the warp table keeping their targets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/still_figures.hpp"
#include "engine/core/kinds.hpp"
#include "items/buried.hpp"
#include "puzzles/candles.hpp"
#include "world/exits.hpp"
#include "world/placed_fixture.hpp"

namespace {

using engine::kinds;
using engine::kUnknownKind;
using game::global;
using testing_support::FieldNames;

// One row of kPlaced, the list shared by three tests: that the name is registered, that name and
// number lead to each other, and that the kind can be placed with the art catalogue empty. A kind
// added to the list is checked by all three at once. The looks and the field lists further down
// have tables of their own, so a row here does not cover them. A number of -1 is also the value
// the registry itself must hold for that kind.
struct Named {
    const char* name;
    int number;  // -1: placed by name only
};

// clang-format off
const std::vector<Named> kPlaced = {
    {"CustomR", -1}, {"CustomR10", -1}, {"RCustom", -1}, {"Warp", -1},
    {"Bloqueo", 161}, {"Roca", -1}, {"Agujero", -1}, {"AgujeroTapado", -1},
    {"Cerradura", -1}, {"PuertaCasas", -1},
    {"PortalP", -1}, {"PortalD10", -1}, {"PortalG", -1},
    {"Cartel", -1}, {"Decorado", -1}, {"CambioPiso", -1}, {"BrilloTrufa", -1},
    {"Interruptor", -1}, {"InterruptorPuzzle", -1}, {"InterruptorPersistente", -1},
    {"InterruptorMultiple", -1}, {"InterruptorTiempo", -1}, {"InterruptorLlama", -1},
    {"EliminarBloqueo", 46}, {"CTRLEntradaBug", 47}, {"EliminarBloqueoMultiple", 48},
    {"EliminarBloqueoB1", 50}, {"CTRL_BloqueoDist", 51}, {"CTRL_BloqueoTorre", 52},
    {"CTRL_BloqueoCuevaAnil", 53}, {"CTRL_BloqueoOdioL", 54}, {"CTRL_BloqueoOdioL2", 55},
    {"CTRL_BloqueoOdioL3", 56}, {"CTRL_BloqueoCastillo", 57}, {"CTRL_BloqueoValor", 58},
    {"CTRL_Lab", 321}, {"CTRL_PuertaVolcan1", 322}, {"EliminarBloqueoTime", -1},
    {"objTargetView", 2}, {"Derribado", 573}, {"EstanteriaBloqueo", 456}, {"Mecha", 576},
    {"Puz_Enemigos", -1}, {"PuzRocas", -1}, {"CTRLPCambio", -1}, {"PantallaCambio", -1},
    {"TIMER", -1}, {"GloboP", -1},
    {"CandelaPuzzleL", -1}, {"CandelaEstatua", -1}, {"CandelaFoghost", -1}, {"LlamaCand", -1},
    {"Torreta", -1}, {"Grieta", -1}, {"PuzleRoca", -1},
    {"Cofre", -1}, {"OOculto", -1}, {"O_Cogido", -1}, {"THunter", -1},
    {"MuseoMons", -1}, {"MuseoKinds", -1}, {"MuseoBosses", -1},
    {"Maniquies", -1}, {"TrajeVenta", -1},
    {"GuardiaPortal", 554}, {"Gato", -1}, {"Cama", -1},
};
// clang-format on

TEST(LevelKinds, EveryPlacedKindIsRegisteredByName) {
    // EXPECT rather than ASSERT, so that one run reports each missing name instead of stopping at
    // the first.
    for (const Named& k : kPlaced) EXPECT_NE(kinds().find_if_any(k.name), kUnknownKind) << k.name;
}

// The lookup is tried in both directions. For Bloqueo the name gives an id whose object_number
// must be 161, and find_number(161) must give that same id back. If two listed kinds claimed one
// number, at least one of them would fail.
TEST(LevelKinds, ObjectNumbersNameTheirKinds) {
    for (const Named& k : kPlaced) {
        const engine::KindId id = kinds().find_if_any(k.name);
        // Stops the test on an unknown name, because the id is handed to info() next.
        ASSERT_NE(id, kUnknownKind) << k.name;
        EXPECT_EQ(kinds().info(id).object_number, k.number) << k.name;
        // Many kinds share -1, so it cannot lead back to a single kind and the reverse lookup is
        // left out for them.
        if (k.number >= 0) {
            EXPECT_EQ(kinds().find_number(k.number), id) << k.number;
        }
    }
}

TEST(LevelKinds, FamiliesOfKindsShareTheirBase) {
    struct Family {
        const char* kind;
        const char* base;
    };
    // The kind comes first and its base second, the order in which is_a takes them. Puzle is not
    // listed in kPlaced, so the last two rows also depend on that name being registered.
    for (const Family& f : std::vector<Family>{{"CustomR10", "CustomR"},
                                               {"Warp", "CustomR"},
                                               {"PortalD10", "PortalP"},
                                               {"InterruptorLlama", "Interruptor"},
                                               {"InterruptorTiempo", "Interruptor"},
                                               {"EliminarBloqueoMultiple", "EliminarBloqueo"},
                                               {"PuzleRoca", "Puzle"},
                                               {"PuzRocas", "Puzle"}})
        EXPECT_TRUE(kinds().is_a(kinds().find_if_any(f.kind), kinds().find_if_any(f.base)))
            << f.kind;
}

class PlacedLook : public testing_support::PlacedTest {};

// As placed, before any set-up: the picture, whether it shows and whether it blocks the way.
TEST_F(PlacedLook, EachKindTakesItsCataloguePictureAndVisibility) {
    // The picture is held by name, so the rows stay valid when the catalogue numbers its sprites
    // differently. image_speed is checked even for kinds with no picture: CustomR must have 1 and
    // Decorado 0.
    struct Look {
        const char* kind;
        const char* sprite;  // "" none of its own
        bool visible, solid;
        double image_speed;
    };
    // clang-format off
    const std::vector<Look> looks = {
        {"CustomR",        "",                  false, false, 1},
        {"RCustom",        "",                  false, false, 1},
        {"Bloqueo",        "sp_bloqueo",        true,  true,  0.15},
        {"Roca",           "sp_roca",           true,  true,  1},
        {"Cerradura",      "sp_cerradura",      true,  true,  1},
        {"PuertaCasas",    "sp_puerta_abre",    true,  false, 0},
        {"PortalP",        "sp_portal_p",       true,  false, 0.15},
        {"PortalD10",      "sp_portal_p",       true,  false, 0.15},
        {"PortalG",        "sp_portal_cerrado", true,  false, 0.15},
        {"Cartel",         "sp_cartel",         true,  false, 1},
        {"Decorado",       "",                  true,  false, 0},
        {"CambioPiso",     "",                  false, false, 1},
        {"BrilloTrufa",    "sp_brillo_trufa",   true,  false, 0.13},
        {"Interruptor",    "sp_interruptor",    true,  false, 0},
        {"InterruptorMultiple", "sp_interruptor", true, false, 0},
        {"InterruptorLlama", "sp_fx_llama",     true,  false, 0},
        {"EliminarBloqueo", "",                 false, false, 1},
        {"EliminarBloqueoMultiple", "",         false, false, 1},
        {"CTRL_Lab",       "",                  false, false, 1},
        {"objTargetView",  "",                  false, false, 1},
        {"Mecha",          "sp_mecha",          true,  false, 0},
        {"Derribado",      "sp_muro_derribado", true,  true,  1},
        {"EstanteriaBloqueo", "sp_estanteria_bloqueo", true, true, 1},
        {"Puz_Enemigos",   "",                  false, false, 1},
        {"PuzRocas",       "",                  false, false, 1},
        {"TIMER",          "",                  false, false, 1},
        {"GloboP",         "sp_globo",          true,  true,  0.05},
        {"LlamaCand",      "sp_fx_llama",       true,  false, 1},
        {"Torreta",        "",                  true,  false, 0},
        {"Grieta",         "sp_grieta",         true,  false, 1},
        {"PuzleRoca",      "",                  false, false, 1},
        {"Cofre",          "sp_cofre",          true,  false, 0},
        {"OOculto",        "",                  false, false, 1},
        {"THunter",        "sp_thunt",          true,  false, 1},
        {"MuseoBosses",    "sp_museo_bosses",   true,  false, 0},
        {"Maniquies",      "sp_maniquies",      true,  false, 0},
        {"TrajeVenta",     "sp_icono_traje",    true,  false, 0},
        {"GuardiaPortal",  "",                  true,  false, 0.025},
    };
    // clang-format on
    for (const Look& l : looks) {
        // The fields are read straight after placing, with no frame run here in between, so they
        // are the values the kind was created with.
        const engine::Instance& i = place(l.kind);
        const std::string want = l.sprite;
        // An empty name stands for -1, the index of an instance without a picture. CustomR must
        // therefore hold -1, while Roca must hold whatever number the catalogue gives sp_roca.
        EXPECT_EQ(int(i.sprite_index), want.empty() ? -1 : sprite(want)) << l.kind;
        EXPECT_EQ(i.visible, l.visible) << l.kind;
        EXPECT_EQ(i.solid, l.solid) << l.kind;
        // Speeds such as 0.15 have no exact binary form, so this comparison allows the last few
        // bits to differ.
        EXPECT_DOUBLE_EQ(i.image_speed, l.image_speed) << l.kind;
    }
}

TEST_F(PlacedLook, AnExitZoneTouchesWithAWholeCellButShowsNoArrowOfItsOwn) {
    // Neither coordinate is zero and the two differ, so a box that ignored the position or swapped
    // the axes would fail below.
    const engine::Instance& exit = place("CustomR", 96, 48);
    EXPECT_EQ(int(exit.mask_index), sprite("sp_roca"));
    // With the 48-pixel mask the box must run from 96 to 144 across and from 48 to 96 down.
    const engine::Box box = rt().box_of(exit);
    ASSERT_TRUE(box.valid) << "no sprite of its own, so the mask alone makes its box";
    EXPECT_EQ(box.x1, 96);
    EXPECT_EQ(box.y1, 48);
    EXPECT_EQ(box.x2 - box.x1, 48);
    EXPECT_EQ(box.y2 - box.y1, 48);
}

TEST_F(PlacedLook, TheWingExitLeadsWhereTheLastWingPadAimedIt) {
    // Set before the exit is placed, because rom is checked straight after creation and has to
    // have been taken from this global by then. Exits that already stand in the room are aimed by
    // the wing pad itself, which the pad tests cover.
    global.rportal_ = 212;
    // The cast is unchecked, so it relies on the kind name and the class belonging together.
    const auto& exit = static_cast<const game::CustomR10&>(place("CustomR10"));
    EXPECT_EQ(exit.rom, 212);
    EXPECT_EQ(exit.xx, -1);
    EXPECT_FALSE(exit.visible);
}

TEST_F(PlacedLook, AWarpOfTheWarpTableKeepsTheTargetItsKindWasMadeWith) {
    // The static initialiser runs once per process, so repeating the test within one process does
    // not add the name twice. The target travels in the factory: 41, 456 and -1 go into make() and
    // must come back as rom, xx and yy.
    static const engine::KindId warp = kinds().add("WarpDePrueba", game::Warp::static_kind(), -1,
                                                   [] { return game::Warp::make(41, 456, -1); });
    engine::Instance* i = rt().create_kind(warp, 48, 96);
    ASSERT_NE(i, nullptr);
    // The new kind was added under Warp, and Warp is itself a CustomR, so the ancestry has to hold
    // across two levels.
    EXPECT_TRUE(i->is<game::CustomR>());
    const auto& w = static_cast<const game::Warp&>(*i);
    EXPECT_EQ(w.rom, 41);
    EXPECT_EQ(w.xx, 456);
    EXPECT_EQ(w.yy, -1);
    EXPECT_EQ(w._checkpoint, 0);
    EXPECT_FALSE(w.visible) << "it is an exit zone: its own create ran";
    // The mask is not among the arguments of make(). Finding it set while rom, xx and yy still
    // hold their values shows that creation ran and did not overwrite the target.
    EXPECT_EQ(int(w.mask_index), sprite("sp_roca"));
}

// Without the art catalogue (a tool's or a test's room) a placed kind shows bare, with no miss:
// the fixture fails the test on any.
TEST_F(PlacedLook, WithoutTheCatalogueKindsArePlacedBareWithoutAMiss) {
    // Emptied before the first kind is placed, since a kind gets its picture at that moment.
    // Clearing it later would leave the earlier instances with valid indices.
    rt().sprites().clear();
    for (const Named& k : kPlaced) {
        // Held as a std::string so that the comparisons below look at the text; on the bare const
        // char* they would compare addresses.
        const std::string name = k.name;
        // The holes keep the creator's picture and ask for their own by name, as they always did.
        if (name == "Agujero" || name == "AgujeroTapado" || name == "O_Cogido") continue;
        // Kinds that have a picture in the table of looks, such as Roca, must come out with -1
        // here as well.
        EXPECT_EQ(int(place(name).sprite_index), -1) << name;
    }
}

class PlacedFields : public testing_support::PlacedTest {};

TEST_F(PlacedFields, EachKindListsItsFieldsByTheirGameNames) {
    // The names stand in the exact order in which visit_fields gives them, because the vectors are
    // compared element by element. PortalD10 lists the three fields of its base PortalP first and
    // then its own four. An extra name fails as surely as a missing one, so the empty list of
    // Decorado demands that it lists nothing.
    struct Listed {
        const char* kind;
        std::vector<std::string> fields;
    };
    // clang-format off
    const std::vector<Listed> listed = {
        {"CustomR",         {"rom", "xx", "yy", "_checkpoint"}},
        {"CustomR10",       {"rom", "xx", "yy", "_checkpoint"}},
        {"RCustom",         {"rom"}},
        {"Bloqueo",         {"pid", "a"}},
        {"Roca",            {"idp", "move", "ratiomove", "xorig", "yorig"}},
        {"Agujero",         {"idp"}},
        {"AgujeroTapado",   {"idp"}},
        {"Cerradura",       {"idc"}},
        {"PuertaCasas",     {"rom"}},
        {"PortalP",         {"origen", "destino", "ok"}},
        {"PortalD10",       {"origen", "destino", "ok", "myrom", "xx", "yy", "flo"}},
        {"PortalG",         {"pid", "ok"}},
        {"Cartel",          {"str"}},
        {"Decorado",        {}},
        {"CambioPiso",      {"myFloor", "myRoom"}},
        {"InterruptorTiempo", {"idp", "ctrl"}},
        {"EliminarBloqueo", {"target", "targetView"}},
        {"EliminarBloqueoMultiple", {"target", "targetView", "pid"}},
        {"CTRL_BloqueoDist", {"pid"}},
        {"EliminarBloqueoTime", {"pid", "target"}},
        {"Mecha",           {"ok"}},
        {"Puz_Enemigos",    {"pid"}},
        {"PuzRocas",        {"pid"}},
        {"CTRLPCambio",     {"pid"}},
        {"GloboP",          {"usable", "pid", "ok", "incx", "incy", "yext"}},
        {"CandelaPuzzleL",  {"pid", "ok"}},
        {"CandelaEstatua",  {"pid", "ok"}},
        {"CandelaFoghost",  {"pid", "ok", "auto", "myfog", "myflame", "ctime"}},
        {"Torreta",         {"meta", "pid"}},
        {"Grieta",          {"pid", "rom", "xx", "yy", "_checkpoint"}},
        {"PuzleRoca",       {"idp", "agujero_x", "agujero_y", "roca_x", "roca_y"}},
        {"Cofre",           {"mid"}},
        {"OOculto",         {"pid"}},
        {"THunter",         {"idplace", "idpuzzle", "idhacer", "idart"}},
        {"Maniquies",       {"id_maniqui"}},
        {"GuardiaPortal",   {"pid"}},
        {"Enemigo",         {"natural", "HP", "maxHP", "debil", "fuerte", "imu", "imu2", "ok", "sp"}},
    };
    // clang-format on
    for (const Listed& l : listed) {
        // Made anew for each row: the visitor gathers names as it goes, and one kept across rows
        // would carry the last kind's fields into the next comparison.
        FieldNames seen;
        place(l.kind).visit_fields(seen);
        EXPECT_EQ(seen.names, l.fields) << l.kind;
    }
}

// A field is reached through its name, not a copy of it: a keyword-named field included.
TEST_F(PlacedFields, AFieldWrittenByNameChangesTheInstance) {
    // A visitor that writes instead of reading. The field's type picks the overload and v is a
    // reference, so assigning to it changes the instance. One visitor serves both instances below:
    // the candle lists auto but neither xx nor rom, and the exit lists rom and xx but no auto.
    struct SetByName : engine::FieldVisitor {
        void field(std::string_view name, double& v) override {
            // xx is a double field, so it has to be matched here; the same test in the int
            // overload would not meet it.
            if (name == "xx") v = 312;
        }
        void field(std::string_view name, int& v) override {
            if (name == "auto" || name == "rom") v = 0;
        }
        // Text fields are left as they are.
        void field(std::string_view, std::string&) override {}
    } set;
    auto& candle = static_cast<game::CandelaFoghost&>(place("CandelaFoghost"));
    candle.visit_fields(set);
    // auto is a C++ keyword, so the member is spelled auto_ while the name it is listed under
    // stays auto.
    EXPECT_EQ(candle.auto_, 0);
    auto& exit = static_cast<game::CustomR&>(place("CustomR"));
    exit.visit_fields(set);
    EXPECT_EQ(exit.rom, 0);
    EXPECT_EQ(exit.xx, 312);
    // yy passes through the same overload as xx, so its -1 shows that the test on the name spares
    // the neighbouring field.
    EXPECT_EQ(exit.yy, -1);
}

}  // namespace
