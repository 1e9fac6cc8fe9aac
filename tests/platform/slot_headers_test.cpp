// The slot-header cache: every slot shows as empty, the cache takes the same values, and the
// cached read gives the empty values for a slot the cache marks empty.
#include "platform/slot_headers.hpp"

#include <gtest/gtest.h>

#include "state/global.hpp"
#include "state/state_fixture.hpp"

namespace {

using game::global;

class SlotHeaders : public testing_support::StateTest {};

TEST_F(SlotHeaders, EverySlotShowsEmptyEvenWithFilesPresent) {
    ASSERT_TRUE(files().write_file("saved/slot1/header", "eyJwcm9ncmVzcyI6IDUwfQ=="));
    game::CamposCabecera campos;
    campos.cabe = {1, 1, 1};
    campos.cabe_lugar = {"a", "b", "c"};
    game::carga_cabeceras(campos);
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(campos.cabe[j], 0);
        EXPECT_EQ(campos.cabe_hp[j], 0);
        EXPECT_EQ(campos.cabe_lugar[j], "-");
        EXPECT_EQ(campos.cabe_tiempo[j], "00:00");
        EXPECT_EQ(campos.cabe_muertes[j], "000");
        EXPECT_EQ(campos.cabe_gameprogress[j], "0%");
        EXPECT_EQ(global.cached_cabe[j], 0);
        EXPECT_EQ(global.cached_cabe_lugar[j], "-");
        EXPECT_EQ(global.cached_cabe_gameprogress[j], "0%");
    }
    EXPECT_EQ(global.cached_cabe.size(), 3);
    EXPECT_EQ(global.cached_cabe_muertes.size(), 3);
}

TEST_F(SlotHeaders, CachedReadGivesTheCacheAndEmptyValuesForEmptySlots) {
    game::carga_cabeceras();
    global.cached_cabe[1] = 1;
    global.cached_cabe_hp[1] = 12;
    global.cached_cabe_lugar[1] = "Prado";
    global.cached_cabe_hp[2] = 99;  // a stale value under an empty mark is not shown
    game::CamposCabecera campos;
    game::carga_cabeceras_cached(campos);
    EXPECT_EQ(campos.cabe[1], 1);
    EXPECT_EQ(campos.cabe_hp[1], 12);
    EXPECT_EQ(campos.cabe_lugar[1], "Prado");
    EXPECT_EQ(campos.cabe_hp[2], 0);
    EXPECT_EQ(campos.cabe_lugar[0], "-");
}

TEST_F(SlotHeaders, CachedReadBeforeAnyHeaderReadShowsEmptySlots) {
    game::CamposCabecera campos;
    game::carga_cabeceras_cached(campos);
    const auto empty = game::cabeceras_vacias();
    EXPECT_EQ(campos.cabe_tiempo, empty.cabe_tiempo);
    EXPECT_EQ(campos.cabe, empty.cabe);
}

}  // namespace
