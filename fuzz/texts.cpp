// The language files: the input as a keyed file (system texts) and as a dialogue file read from
// a line the input's first byte picks; and as a platform user name made safe to draw.
#include "state/texts.hpp"

#include <fstream>
#include <map>
#include <string>

#include "fuzz_support.hpp"
#include "state/global.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = fuzz_support::as_text(data, size);
    const auto root = fuzz_support::scratch_dir() / "Lang";
    game::global.st_lang = "fz";
    std::filesystem::create_directories(root / "fz");
    {
        std::ofstream out(root / "fz" / "fzsys.txt", std::ios::binary | std::ios::trunc);
        out << text;
        std::ofstream dialogue(root / "fz" / "fz1.txt", std::ios::binary | std::ios::trunc);
        dialogue << text;
    }
    std::map<std::string, std::string> table;
    game::read_keyed_file(root / "fz" / "fzsys.txt", table);
    game::DialogCursor cur;
    game::dialog_init(cur, 1, size ? data[0] % 16 : 0, root);
    for (int i = 0; i < 64; ++i) (void)game::dialog_get(cur);
    game::dialog_close(cur);
    std::string sign;
    game::set_cartel(cur, sign, 1, size > 1 ? data[1] % 8 : 1, root);
    (void)game::playername_fix(text);
    return 0;
}
