// A slot's "dm" and "header" files as the loader and the slot list read them: any bytes in
// either, and the card must keep to its display forms.
#include <cstdlib>

#include "engine/data/files.hpp"
#include "fuzz_support.hpp"
#include "platform/slot_headers.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& rt = fuzz_support::runtime();
    const auto text = fuzz_support::as_text(data, size);
    rt.files().remove("saved/slot1/header_backup");
    if (!rt.files().write_file("saved/slot1/header", text)) return 0;
    game::CamposCabecera c;
    game::carga_cabeceras(c);
    if (c.cabe[0] != 1) std::abort();  // the header file exists: the slot is used
    const auto& t = c.cabe_tiempo[0];
    if (t.size() < 5 || t[t.size() - 3] != ':') std::abort();
    if (c.cabe_muertes[0].size() < 3 || c.cabe_muertes[0].size() > 4) std::abort();
    if (c.cabe_gameprogress[0].empty() || c.cabe_gameprogress[0].back() != '%') std::abort();
    if (c.cabe_hp[0] < 0 || c.cabe_mhp[0] < 0) std::abort();
    return 0;
}
