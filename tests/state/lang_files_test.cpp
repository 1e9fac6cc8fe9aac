// The shipped language files: every text the code asks for with a key, or a (file, line), written
// as a literal or a named constant exists in Spanish and in English, and the two languages match
// each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "source/cpp_scan.hpp"
#include "state/texts.hpp"

namespace fs = std::filesystem;

namespace {

// Calls to the text routines are scanned out of C++ source into TextRef records, and missing_in
// holds those records against one language's files as load_language reads them. The LangScanner
// tests run this chain on small made-up sources and languages, so that a clean result on the real
// tree means something. The LangFiles tests then apply it to the game's sources and compare the
// Spanish and English files with each other, both in layout and in content.
const fs::path kSource = ORVANE_SOURCE_DIR;
// File numbers run from 0 to 27. A file numbered 28 would not be loaded, so a reference to it
// would be reported missing even if it were on disk; raise this when adding one.
constexpr int kDialogueFiles = 28;

// A text the code refers to: a keyed text, or a dialogue line.
struct TextRef {
    // The kind decides which fields count: Sys and Item use `key`, Line uses `file` and `line`.
    // `where` is the source name and line, such as x.cpp:6, for the failure message.
    enum Kind { Sys, Item, Line } kind = Sys;
    std::string key;
    int file = 0, line = 0;
    std::string where;
};

// The calls that name a text, and which arguments hold the key or the (file, line).
struct TextForm {
    const char* callee;
    TextRef::Kind kind;
    // Argument positions counted from 0. For the keyed forms `line` is not read.
    std::size_t key_or_file, line;
};
// A text routine without a row here is not scanned, and its missing texts go unnoticed.
constexpr TextForm kTextForms[] = {
    {"systext_get", TextRef::Sys, 0, 0},
    {"itemtext_get", TextRef::Item, 0, 0},
    {"dialog_init", TextRef::Line, 1, 2},  // (cursor, file, line[, root])
    {"set_cartel", TextRef::Line, 2, 3},   // (cursor, str, file, line[, root])
};

// Every call of the text routines in one source whose key, or file and line, is a literal or a
// constant of the file or of the headers it includes (`headers`). Keys made at run time
// ("spell" + n) are left alone.
std::vector<TextRef> scan_text_refs(
    std::string_view src, const std::string& where,
    const std::map<std::string, source_scan::Constants>& headers = {}) {
    // Constants are collected from the raw source, while the calls are looked for in a copy
    // without comments, so a call that is commented out does not count as a reference.
    const source_scan::Constants constants = source_scan::constants_for(src, headers);
    const std::string code = source_scan::without_comments(src);
    std::vector<TextRef> refs;
    // References come out grouped by routine in table order, not in pure source order. The
    // expected lists in the tests below depend on that.
    for (const TextForm& form : kTextForms)
        for (const auto& call : source_scan::calls_of(code, form.callee)) {
            TextRef ref{form.kind, "", 0, 0, where + ":" + std::to_string(call.line)};
            if (form.kind != TextRef::Line) {
                if (call.args.size() != 1) continue;
                auto key = source_scan::string_value(call.args[0], constants);
                if (!key) continue;
                ref.key = *key;
            } else {
                // Needs the line argument to be present but allows more after it, which lets the
                // optional root through: dialog_init needs at least three arguments, set_cartel
                // four.
                if (call.args.size() <= form.line) continue;
                auto file = source_scan::int_value(call.args[form.key_or_file], constants);
                auto line = source_scan::int_value(call.args[form.line], constants);
                // This also drops declarations such as dialog_init(DialogCursor& cur, int file,
                // int line), whose parameters have no integer value.
                if (!file || !line) continue;
                ref.file = int(*file);
                ref.line = int(*line);
            }
            refs.push_back(ref);
        }
    return refs;
}

// One language's texts as the game reads them.
struct Language {
    std::map<std::string, std::string> sys, items;
    std::map<int, std::vector<std::string>> dialogue;  // file number -> lines
};

// Opens in binary and strips a trailing '\r' itself, so CRLF and LF files give the same lines on
// any platform. A final line break adds no empty line, and a file that cannot be opened gives an
// empty list.
std::vector<std::string> read_lines(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lines.push_back(l);
    }
    return lines;
}

Language load_language(const std::string& code) {
    const fs::path dir = kSource / "Lang" / code;
    Language lang;
    game::read_keyed_file(dir / (code + "sys.txt"), lang.sys);
    game::read_keyed_file(dir / (code + "items.txt"), lang.items);
    for (int n = 0; n < kDialogueFiles; ++n) {
        const fs::path p = dir / (code + std::to_string(n) + ".txt");
        // A file that is absent gets no entry, which missing_in can tell from a file that is there
        // but too short.
        if (fs::exists(p)) lang.dialogue[n] = read_lines(p);
    }
    return lang;
}

// What the language lacks of the references, one line each.
std::vector<std::string> missing_in(const Language& lang, const std::vector<TextRef>& refs) {
    std::vector<std::string> out;
    for (const auto& r : refs) {
        if (r.kind == TextRef::Sys && !lang.sys.contains(r.key))
            out.push_back(r.where + " systext_get(\"" + r.key + "\")");
        if (r.kind == TextRef::Item && !lang.items.contains(r.key))
            out.push_back(r.where + " itemtext_get(\"" + r.key + "\")");
        if (r.kind != TextRef::Line) continue;
        const int line = std::max(r.line, 1);  // line 0 reads the first line too
        auto f = lang.dialogue.find(r.file);
        if (f == lang.dialogue.end() || int(f->second.size()) < line ||
            f->second[std::size_t(line - 1)].empty())
            out.push_back(r.where + " dialogue " + std::to_string(r.file) + ":" +
                          std::to_string(r.line));
    }
    return out;
}

std::vector<TextRef> scan_sources() {
    return source_scan::scan_game_sources(
        [](const auto& text, const auto& path, const auto& headers) {
            return scan_text_refs(text, path, headers);
        });
}

std::string joined(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& x : v) s += "\n  " + x;
    return s;
}

TEST(LangScanner, FindsLiteralCallsAndSkipsOthers) {
    // The near misses are a longer name ending in a routine's name, a variable key, a key joined
    // at run time, a declaration, and a nested call whose inner comma must not split the argument.
    const std::string src = R"(
        auto a = game::systext_get("press") + systext_get ( "tap" );
        my_systext_get("no"); systext_get(key); systext_get("a" + b);
        itemtext_get("item1");
        dialog_init(cursor, 11, 83);
        set_cartel(*this_cursor(), str, 14, 24);
        dialog_init(cursor, file, 2);
        dialog_init(DialogCursor& cur, int file, int line);
        set_cartel(cur, str, f(1, 2), 7);
    )";
    const auto refs = scan_text_refs(src, "x.cpp");
    std::vector<std::string> seen;
    for (const auto& r : refs)
        seen.push_back(r.kind == TextRef::Line
                           ? std::to_string(r.file) + ":" + std::to_string(r.line)
                           : r.key);
    EXPECT_EQ(seen, (std::vector<std::string>{"press", "tap", "item1", "11:83", "14:24"}));
    EXPECT_EQ(refs[4].where, "x.cpp:6");
}

TEST(LangScanner, ReportsMissingKeysAndLines) {
    Language lang;
    lang.sys = {{"press", "Pulsa %0%"}};
    lang.dialogue[11] = {"", "dos", ""};
    const auto refs = scan_text_refs(
        R"(systext_get("press"); systext_get("tap"); itemtext_get("item1");
           dialog_init(c, 11, 2); dialog_init(c, 11, 0); dialog_init(c, 11, 3);
           dialog_init(c, 11, 4); set_cartel(c, s, 9, 1);)",
        "y.cpp");
    EXPECT_EQ(
        missing_in(lang, refs),
        (std::vector<std::string>{"y.cpp:1 systext_get(\"tap\")", "y.cpp:1 itemtext_get(\"item1\")",
                                  "y.cpp:2 dialogue 11:0", "y.cpp:2 dialogue 11:3",
                                  "y.cpp:3 dialogue 11:4", "y.cpp:3 dialogue 9:1"}));
}

TEST(LangScanner, ResolvesNamedConstantsOfTheFileAndOfTheHeadersItIncludes) {
    // Two headers are known but the source includes just the first, so kElsewhere must stay
    // unresolved although its value is available. kSignLine has no value written and must count on
    // from kSignFile, giving 6.
    const auto headers = source_scan::header_constants(std::map<std::string, std::string>{
        {"startup/startup.hpp",
         "struct CTRL_MODOPAINC { static constexpr int kQuestionFile = 11;\n"
         "                        static constexpr int kQuestionLine = 83; };"},
        {"frame/other.hpp", "constexpr int kElsewhere = 3;"}});
    const auto refs = scan_text_refs(R"(
        #include "startup/startup.hpp"
        constexpr int kEndingFile = 14, kEndingLine = 24;
        constexpr const char* kPressKey = "press";
        enum : int { kSignFile = 5, kSignLine };
        void f() {
            systext_get(kPressKey);
            dialog_init(dialog, CTRL_MODOPAINC::kQuestionFile, kQuestionLine);
            set_cartel(cur, str, kEndingFile, kEndingLine);
            set_cartel(cur, str, kSignFile, kSignLine);
            dialog_init(dialog, kElsewhere, 1);  // not included here: not resolved
            dialog_init(dialog, file, line);
        })",
                                     "w.cpp", headers);
    std::vector<std::string> seen;
    for (const auto& r : refs)
        seen.push_back(r.kind == TextRef::Line
                           ? std::to_string(r.file) + ":" + std::to_string(r.line)
                           : r.key);
    EXPECT_EQ(seen, (std::vector<std::string>{"press", "11:83", "14:24", "5:6"}));

    // A reference through a constant is held against the files like a literal one.
    Language lang;
    lang.sys = {{"press", "Pulsa %0%"}};
    lang.dialogue[11] = std::vector<std::string>(83, "pregunta");
    lang.dialogue[14] = {"solo una"};
    EXPECT_EQ(missing_in(lang, refs),
              (std::vector<std::string>{"w.cpp:9 dialogue 14:24", "w.cpp:10 dialogue 5:6"}));
}

TEST(LangFiles, EveryTextTheCodeNamesExistsInBothLanguages) {
    const auto refs = scan_sources();
    // A scan that finds nothing reads none of the forms the code uses: it would pass on anything.
    ASSERT_FALSE(refs.empty()) << "no text reference found in src/";
    for (const std::string code : {"es", "en"}) {
        const auto missing = missing_in(load_language(code), refs);
        EXPECT_TRUE(missing.empty()) << "Lang/" << code << " lacks:" << joined(missing);
    }
}

// load_language passes over an absent dialogue file in silence, so existence is checked directly
// here.
TEST(LangFiles, EveryFileOfBothLanguagesExists) {
    for (const std::string code : {"es", "en"}) {
        const fs::path dir = kSource / "Lang" / code;
        EXPECT_TRUE(fs::exists(dir / (code + "sys.txt"))) << code;
        EXPECT_TRUE(fs::exists(dir / (code + "items.txt"))) << code;
        for (int n = 0; n < kDialogueFiles; ++n)
            EXPECT_TRUE(fs::exists(dir / (code + std::to_string(n) + ".txt"))) << code << n;
    }
}

// A keyed file out of step (a missing separator line) would shift every later key into a text.
TEST(LangFiles, KeyedFilesAreWellFormedRecords) {
    for (const std::string code : {"es", "en"})
        for (const std::string kind : {"sys", "items"}) {
            const auto lines = read_lines(kSource / "Lang" / code / (code + kind + ".txt"));
            ASSERT_FALSE(lines.empty()) << code << kind;
            for (std::size_t i = 0; i < lines.size(); i += 3) {
                const std::string& key = lines[i];
                EXPECT_TRUE(key.size() > 2 && key.front() == '<' && key.back() == '>')
                    << code << kind << " line " << i + 1 << ": " << key;
                EXPECT_TRUE(i + 1 < lines.size() && !lines[i + 1].empty())
                    << code << kind << " line " << i + 2;
                // The last record may end the file without its blank line.
                if (i + 2 < lines.size()) {
                    EXPECT_EQ(lines[i + 2], "") << code << kind << " line " << i + 3;
                }
            }
        }
}

TEST(LangFiles, BothLanguagesHaveTheSameKeysAndLines) {
    const Language es = load_language("es"), en = load_language("en");
    auto keys = [](const std::map<std::string, std::string>& m) {
        std::set<std::string> s;
        for (const auto& [k, v] : m) s.insert(k);
        return s;
    };
    EXPECT_EQ(keys(es.sys), keys(en.sys));
    EXPECT_EQ(keys(es.items), keys(en.items));
    for (int n = 0; n < kDialogueFiles; ++n) {
        // at() throws if a dialogue file was not loaded, which fails the test instead of comparing
        // against nothing.
        const auto& a = es.dialogue.at(n);
        const auto& b = en.dialogue.at(n);
        // Runs to the longer file and treats lines past the end as empty, so extra blank lines at
        // the end of one language are no difference, but an extra text is.
        const std::size_t size = std::max(a.size(), b.size());
        for (std::size_t i = 0; i < size; ++i) {
            const bool in_es = i < a.size() && !a[i].empty();
            const bool in_en = i < b.size() && !b[i].empty();
            EXPECT_EQ(in_es, in_en) << "dialogue " << n << " line " << i + 1;
        }
    }
}

TEST(LangFiles, PlaceholdersMatchAcrossLanguages) {
    const Language es = load_language("es"), en = load_language("en");
    // Notes whether each mark occurs, not how often or where, since a translation may order its
    // words differently.
    auto marks = [](const std::string& s) {
        return std::make_pair(s.find("%0%") != std::string::npos,
                              s.find("%d%") != std::string::npos);
    };
    for (const auto* pair : {&es.sys, &es.items}) {
        const auto& other = pair == &es.sys ? en.sys : en.items;
        for (const auto& [key, text] : *pair) {
            // A key that English lacks is passed over here; the test of equal keys reports it.
            if (other.contains(key)) {
                EXPECT_EQ(marks(text), marks(other.at(key))) << key;
            }
        }
    }
}

}  // namespace
