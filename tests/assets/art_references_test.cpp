// Every sprite the game code names must be in the catalogue: the code is scanned for the call
// forms that take a sprite name, so a typo in a name fails here rather than drawing nothing in
// some room.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "assets/art_fixture.hpp"
#include "source/cpp_scan.hpp"

namespace {

using source_scan::Constants;

// The calls that take a sprite name, and which argument holds it.
struct SpriteForm {
    const char* callee;
    std::size_t arg;
};
constexpr SpriteForm kSpriteForms[] = {
    {"sprites().number_of", 0},  // the bank itself
    {"sprites().get", 0},
    {"default_sprite", 1},      // the effects' and the world stand-ins' "unless given one"
    {"show_sprite_if_any", 1},  // the placed kinds' pictures, bare without the catalogue
    {"sprite", 0},              // the effects', the display's and the question's own lookups
    {"icon", 0},                // the display's pictures
    {"shows", 1},               // the freeze's casting poses
};
// Asks whether a sprite exists yet: its names may be missing.
constexpr const char* kProbeForm = "sprites().has";

struct SpriteRef {
    std::string name;
    std::string where;
};

// The sprite names the call forms take in one source: literals, constants of the file or of
// `headers`, and each branch of a `cond ? "a" : "b"`. Anything else (a variable) is left alone.
std::vector<SpriteRef> sprite_names(
    std::string_view src, const std::string& where,
    const std::map<std::string, source_scan::Constants>& headers = {}) {
    const Constants constants = source_scan::constants_for(src, headers);
    const std::string code = source_scan::without_comments(src);
    std::vector<SpriteRef> out;
    for (const SpriteForm& form : kSpriteForms)
        for (const auto& call : source_scan::calls_of(code, form.callee)) {
            if (call.args.size() <= form.arg) continue;
            for (auto& name : source_scan::string_choices(call.args[form.arg], constants))
                out.push_back({name, where + ":" + std::to_string(call.line)});
        }
    return out;
}

std::vector<std::string> names_of(const std::vector<SpriteRef>& refs) {
    std::vector<std::string> out;
    for (const auto& r : refs) out.push_back(r.name);
    return out;
}

// The references the bank has no sprite for, one line each.
std::vector<std::string> missing_from(const engine::SpriteBank& bank,
                                      const std::vector<SpriteRef>& refs) {
    std::vector<std::string> out;
    for (const auto& r : refs)
        if (!bank.has(r.name)) out.push_back(r.where + " \"" + r.name + "\"");
    return out;
}

std::vector<SpriteRef> scan_game_sources() {
    return source_scan::scan_game_sources(
        [](const auto& text, const auto& path, const auto& headers) {
            return sprite_names(text, path, headers);
        });
}

using ArtReferences = art_test::ArtTest;

TEST_F(ArtReferences, ScannerReadsEveryCallFormAndSkipsOthers) {
    const std::string src = R"(
        sprite_index = rt().sprites().number_of("sp_roca");  // sprite("sp_in_a_comment")
        c.draw_sprite_ext(rt.sprites().number_of( "sp_luna" ), 0, x, y);
        fx::default_sprite(*this, "sp_fx_golpe");
        default_sprite(*this, lugar == kDesert ? "sp_hoja_des" : "sp_fx_hoja");
        c.draw_sprite_ext(sprite("sp_menusel"), 0, mitad, 0);
        icon("sp_hud_gema", 0, w - 40, 441, b);
        if (shows(s, "sp_magia_abajo", p.spdo_e_abajo)) {}
        const engine::Sprite* s = bank.sprites().get(std::string("sp_sombra"));
        /* sprite("sp_in_a_block") */ obj.sprite("sp_member_of_another"); draw_sprite(3, 0);
        rt().backgrounds().number_of("bg_madera"); rt().audio().number_of("S_Cierra");
        default_sprite(*this, name); sprite("sp_a" + suffix); rt().sprites().has("sp_probe");
        int sprite(const char* name) { return rt().sprites().number_of(name); }
    )";
    const auto refs = sprite_names(src, "x.cpp");
    const auto names = names_of(refs);
    const std::multiset<std::string> got(names.begin(), names.end());
    EXPECT_EQ(got, (std::multiset<std::string>{"sp_roca", "sp_luna", "sp_fx_golpe", "sp_hoja_des",
                                               "sp_fx_hoja", "sp_menusel", "sp_hud_gema",
                                               "sp_magia_abajo", "sp_sombra"}));
    ASSERT_FALSE(refs.empty());
    EXPECT_EQ(refs.front().where, "x.cpp:2");
}

TEST_F(ArtReferences, ScannerResolvesNamedConstantsOfTheFileAndItsHeaders) {
    const std::map<std::string, std::string> headers = {
        {"frame/pictures.hpp",
         "struct P { static constexpr const char* kShadow = \"sp_sombra\"; };"},
        {"frame/unrelated.hpp", "constexpr const char* kNever = \"sp_not_included\";"}};
    const auto refs = sprite_names(R"(
        #include "frame/pictures.hpp"
        constexpr const char* kRock = "sp_roca", *kMoon = "sp_luna";
        void f() {
            default_sprite(*this, kRock);
            c.draw_sprite_ext(rt().sprites().number_of(P::kShadow), 0, x, y);
            icon(kMoon, 0, 1, 2, 1); icon(kNever, 0, 1, 2, 1); icon(kUnknown, 0, 1, 2, 1);
        })",
                                   "y.cpp", source_scan::header_constants(headers));
    EXPECT_EQ(names_of(refs), (std::vector<std::string>{"sp_sombra", "sp_roca", "sp_luna"}));
}

TEST_F(ArtReferences, ScannerCatchesANameMissingFromTheCatalogue) {
    ASSERT_TRUE(art_test::game_art().ok);
    const auto refs = sprite_names(R"(
        constexpr const char* kTypo = "sp_rocca";
        default_sprite(*this, "sp_roca"); icon("sp_no_such_sprite", 0, 0, 0, 1);
        sprite_index = rt().sprites().number_of(kTypo);)",
                                   "z.cpp");
    EXPECT_EQ(missing_from(art_test::game_art().sprites, refs),
              (std::vector<std::string>{"z.cpp:4 \"sp_rocca\"", "z.cpp:3 \"sp_no_such_sprite\""}));
}

TEST_F(ArtReferences, EverySpriteNameInTheCodeIsInTheCatalogue) {
    ASSERT_TRUE(art_test::game_art().ok);
    const auto refs = scan_game_sources();
    // A scan that finds nothing reads none of the forms the code uses: it would pass on anything.
    ASSERT_FALSE(refs.empty()) << "no sprite name found in src/";
    std::string missing;
    for (const auto& line : missing_from(art_test::game_art().sprites, refs))
        missing += "\n  " + line;
    EXPECT_TRUE(missing.empty()) << "names the catalogue lacks:" << missing;
}

// A sprite name written anywhere but on a form above would go unchecked: such a name means a
// call form to add to kSpriteForms. The art generator's tables are the catalogue's own side.
TEST_F(ArtReferences, EverySpriteNameLiteralInTheCodeIsReadByTheScan) {
    const auto sources = source_scan::game_sources();
    std::set<std::string> read;
    for (const auto& r : scan_game_sources()) read.insert(r.name);
    for (const auto& s : sources)
        for (const auto& call :
             source_scan::calls_of(source_scan::without_comments(s.text), kProbeForm))
            if (auto n =
                    call.args.empty() ? std::nullopt : source_scan::string_literal(call.args[0]))
                read.insert(*n);
    std::string stray;
    for (const auto& s : sources) {
        if (s.path.starts_with("assets/")) continue;
        const std::string code = source_scan::without_comments(s.text);
        for (auto at = code.find("\"sp_"); at != std::string::npos;
             at = code.find("\"sp_", at + 1)) {
            std::size_t end = at + 1;
            while (end < code.size() && source_scan::ident_char(code[end])) ++end;
            if (end >= code.size() || code[end] != '"') continue;
            const std::string name = code.substr(at + 1, end - at - 1);
            if (!read.contains(name)) stray += "\n  " + s.path + " \"" + name + "\"";
        }
    }
    EXPECT_TRUE(stray.empty()) << "sprite names on a call the scan does not read:" << stray;
}

}  // namespace
