// Reading the game's own sources for the tests that hold the names in the code against the data
// (sprite names against the catalogue, text keys and dialogue lines against Lang/): comments
// dropped, calls found by name with their arguments split, and an argument that names a constant
// resolved through the constants of its file and of the headers that file includes.
//
// This is a reader of our own code's plain forms, not a C++ parser: a constant is a `constexpr`
// whole number or string literal, or an enumerator; anything it cannot read (a variable, a
// concatenation, an expression) is left alone rather than guessed.
#pragma once

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace source_scan {

inline bool ident_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

inline std::string trim(std::string_view s) {
    auto ws = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    std::size_t b = 0, e = s.size();
    while (b < e && ws(s[b])) ++b;
    while (e > b && ws(s[e - 1])) --e;
    return std::string(s.substr(b, e - b));
}

// The index just past the string or character literal that opens at `i`.
inline std::size_t skip_literal(std::string_view src, std::size_t i) {
    const char quote = src[i];
    for (++i; i < src.size() && src[i] != quote; ++i)
        if (src[i] == '\\') ++i;
    return std::min(i + 1, src.size());
}

// The source with every comment turned into spaces (line breaks kept, so line numbers hold);
// literals are kept as they are, so a "//" inside a string stays.
inline std::string without_comments(std::string_view src) {
    std::string out(src);
    for (std::size_t i = 0; i < out.size();) {
        if (out[i] == '"' || out[i] == '\'') {
            // A digit separator (1'000) is no character literal.
            if (out[i] == '\'' && i > 0 && std::isalnum(static_cast<unsigned char>(out[i - 1]))) {
                ++i;
                continue;
            }
            i = skip_literal(out, i);
        } else if (out.compare(i, 2, "//") == 0) {
            for (; i < out.size() && out[i] != '\n'; ++i) out[i] = ' ';
        } else if (out.compare(i, 2, "/*") == 0) {
            const std::size_t end = std::min(out.find("*/", i + 2), out.size() - 2) + 2;
            for (; i < end; ++i)
                if (out[i] != '\n') out[i] = ' ';
        } else {
            ++i;
        }
    }
    return out;
}

// The arguments of the call whose "(" is at `open`, split at top-level commas and trimmed;
// empty when the parentheses do not close.
inline std::vector<std::string> call_arguments(std::string_view src, std::size_t open) {
    std::vector<std::string> args(1);
    int level = 0;
    for (std::size_t i = open + 1; i < src.size(); ++i) {
        const char c = src[i];
        if (c == '"' || c == '\'') {
            const std::size_t end = skip_literal(src, i);
            args.back() += src.substr(i, end - i);
            i = end - 1;
            continue;
        }
        if (c == ')' && level == 0) {
            for (auto& a : args) a = trim(a);
            if (args.size() == 1 && args[0].empty()) args.clear();
            return args;
        }
        if (c == '(' || c == '[' || c == '{') ++level;
        if (c == ')' || c == ']' || c == '}') --level;
        if (c == ',' && level == 0)
            args.emplace_back();
        else
            args.back() += c;
    }
    return {};
}

struct Call {
    int line = 0;  // counted from 1
    std::vector<std::string> args;
};

// Every call of `callee` in `src`: the callee, optional spaces, then "(". A callee is a name
// ("default_sprite", found after "fx::" too) or a member path ("sprites().number_of", found
// after "rt()." too). A plain name just after "." or "->" is another class's member and is not
// a call of it.
inline std::vector<Call> calls_of(std::string_view src, std::string_view callee) {
    std::vector<Call> out;
    const bool path = callee.find('.') != std::string_view::npos;
    std::size_t counted = 0;
    int line = 1;
    for (auto at = src.find(callee); at != std::string_view::npos; at = src.find(callee, at + 1)) {
        if (at > 0 && ident_char(src[at - 1])) continue;
        if (!path && at > 0 && (src[at - 1] == '.' || (at > 1 && src.substr(at - 2, 2) == "->")))
            continue;
        std::size_t open = at + callee.size();
        while (open < src.size() && std::isspace(static_cast<unsigned char>(src[open]))) ++open;
        if (open >= src.size() || src[open] != '(') continue;
        line += int(std::count(src.begin() + long(counted), src.begin() + long(at), '\n'));
        counted = at;
        out.push_back({line, call_arguments(src, open)});
    }
    return out;
}

// The body of a plain string literal ("sp_roca"), or nothing for anything else (escapes, raw
// strings and concatenations are not names).
inline std::optional<std::string> string_literal(std::string_view a) {
    const std::string t = trim(a);
    if (t.size() < 2 || t.front() != '"' || t.back() != '"') return std::nullopt;
    const std::string body = t.substr(1, t.size() - 2);
    if (body.find_first_of("\"\\") != std::string::npos) return std::nullopt;
    return body;
}

inline std::optional<long long> int_literal(std::string_view a) {
    std::string t = trim(a);
    bool negative = false;
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) {
        negative = t[0] == '-';
        t = trim(std::string_view(t).substr(1));
    }
    if (t.empty() || t.size() > 12) return std::nullopt;
    for (char c : t)
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    const long long v = std::stoll(t);
    return negative ? -v : v;
}

struct Constants {
    std::map<std::string, long long> ints;
    std::map<std::string, std::string> strings;

    // Takes the other's constants where this one has none of that name.
    void add(const Constants& other) {
        ints.insert(other.ints.begin(), other.ints.end());
        strings.insert(other.strings.begin(), other.strings.end());
    }
};

// The name declared on the left of "=" in `int kA`, `const char* kKey`, `char kKey[]`.
inline std::string declared_name(std::string_view left) {
    std::string t = trim(left);
    while (!t.empty() && (t.back() == ']' || t.back() == '[' || std::isspace(t.back())))
        t.pop_back();
    std::size_t b = t.size();
    while (b > 0 && ident_char(t[b - 1])) --b;
    const std::string name = t.substr(b);
    return !name.empty() && !std::isdigit(static_cast<unsigned char>(name[0])) ? name : "";
}

inline void add_constant(Constants& out, const std::string& name, std::string_view value) {
    if (name.empty()) return;
    if (auto i = int_literal(value))
        out.ints.emplace(name, *i);
    else if (auto s = string_literal(value))
        out.strings.emplace(name, *s);
}

// The pieces of a declaration or enumerator list split at top-level commas; with `angles`, a
// comma between "<" and ">" (a template's arguments) does not split.
inline std::vector<std::string> split_top_level(std::string_view s, bool angles) {
    std::vector<std::string> parts(1);
    int level = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"' || c == '\'') {
            const std::size_t end = skip_literal(s, i);
            parts.back() += s.substr(i, end - i);
            i = end - 1;
            continue;
        }
        const bool opens = c == '(' || c == '[' || c == '{' || (angles && c == '<');
        const bool closes = c == ')' || c == ']' || c == '}' || (angles && c == '>');
        if (opens) ++level;
        if (closes && level > 0) --level;
        if (c == ',' && level == 0)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

// Where the word `word` next stands alone in `src` at or after `from`; npos when nowhere.
inline std::size_t find_word(std::string_view src, std::string_view word, std::size_t from) {
    for (auto at = src.find(word, from); at != std::string_view::npos;
         at = src.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || !ident_char(src[at - 1])) && (end >= src.size() || !ident_char(src[end])))
            return at;
    }
    return std::string_view::npos;
}

// `constexpr int kEndingFile = 14, kEndingLine = 24;`, `static constexpr int kQuestionFile =
// 11;`, `inline constexpr const char* kKey = "press";` and `enum : int { kIn = 2, kOut };`.
inline Constants constants_in(std::string_view src_with_comments) {
    const std::string code = without_comments(src_with_comments);
    const std::string_view src = code;
    Constants out;
    for (auto at = find_word(src, "constexpr", 0); at != std::string_view::npos;
         at = find_word(src, "constexpr", at + 1)) {
        const std::size_t start = at + 9;
        const std::size_t stop = src.find_first_of(";{}", start);
        if (stop == std::string_view::npos || src[stop] != ';') continue;
        const std::string_view decl = src.substr(start, stop - start);
        const std::size_t eq = decl.find('=');
        if (eq == std::string_view::npos || decl.find('(') < eq) continue;  // a function
        for (const std::string& part : split_top_level(decl, true)) {
            const std::size_t e = part.find('=');
            if (e != std::string::npos)
                add_constant(out, declared_name(std::string_view(part).substr(0, e)),
                             std::string_view(part).substr(e + 1));
        }
    }
    for (auto at = find_word(src, "enum", 0); at != std::string_view::npos;
         at = find_word(src, "enum", at + 1)) {
        const std::size_t open = src.find_first_of("{};()", at);
        if (open == std::string_view::npos || src[open] != '{') continue;
        const std::size_t close = src.find_first_of("{}", open + 1);
        if (close == std::string_view::npos || src[close] != '}') continue;
        std::optional<long long> next = 0;
        for (const std::string& part :
             split_top_level(src.substr(open + 1, close - open - 1), false)) {
            const std::size_t e = part.find('=');
            const std::string name =
                declared_name(e == std::string::npos ? part : part.substr(0, e));
            if (name.empty()) continue;
            const std::optional<long long> v =
                e == std::string::npos ? next : int_literal(std::string_view(part).substr(e + 1));
            if (v) out.ints.emplace(name, *v);
            next = v ? std::optional<long long>(*v + 1) : std::nullopt;
        }
    }
    return out;
}

// The quoted includes of a source, as written ("startup/startup.hpp").
inline std::vector<std::string> quoted_includes(std::string_view src) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (pos < src.size()) {
        std::size_t end = src.find('\n', pos);
        if (end == std::string_view::npos) end = src.size();
        const std::string line = trim(src.substr(pos, end - pos));
        pos = end + 1;
        if (line.empty() || line[0] != '#') continue;
        const std::string rest = trim(std::string_view(line).substr(1));
        if (rest.rfind("include", 0) != 0) continue;
        const std::size_t q1 = rest.find('"');
        const std::size_t q2 = q1 == std::string::npos ? q1 : rest.find('"', q1 + 1);
        if (q2 != std::string::npos) out.push_back(rest.substr(q1 + 1, q2 - q1 - 1));
    }
    return out;
}

// The constants a source can name: its own, then those of the headers it includes directly
// (by include path, from `headers`, which holds each header's own constants; an include it does
// not hold is skipped).
inline Constants constants_for(std::string_view src,
                               const std::map<std::string, Constants>& headers) {
    Constants c = constants_in(src);
    for (const std::string& inc : quoted_includes(src))
        if (auto h = headers.find(inc); h != headers.end()) c.add(h->second);
    return c;
}

// A qualified name (CTRL_MODOPAINC::kQuestionFile) is looked up by its last part.
inline std::string last_part(std::string_view name) {
    const std::string t = trim(name);
    const std::size_t colons = t.rfind("::");
    return colons == std::string::npos ? t : t.substr(colons + 2);
}

inline std::optional<long long> int_value(std::string_view arg, const Constants& c) {
    if (auto v = int_literal(arg)) return v;
    if (auto it = c.ints.find(last_part(arg)); it != c.ints.end()) return it->second;
    return std::nullopt;
}

// A literal, `std::string("…")`, or a string constant's name.
inline std::optional<std::string> string_value(std::string_view arg, const Constants& c) {
    std::string t = trim(arg);
    for (std::string_view wrap : {"std::string(", "std::string_view("})
        if (t.rfind(wrap, 0) == 0 && t.back() == ')')
            t = trim(std::string_view(t).substr(wrap.size(), t.size() - wrap.size() - 1));
    if (auto s = string_literal(t)) return s;
    if (auto it = c.strings.find(last_part(t)); it != c.strings.end()) return it->second;
    return std::nullopt;
}

// The strings an argument can give: one value, or each branch of `cond ? a : b`.
inline std::vector<std::string> string_choices(std::string_view arg, const Constants& c) {
    if (auto s = string_value(arg, c)) return {*s};
    const std::string t = trim(arg);
    int level = 0;
    std::size_t q = std::string::npos, colon = std::string::npos;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char ch = t[i];
        if (ch == '"' || ch == '\'') {
            i = skip_literal(t, i) - 1;
            continue;
        }
        if (ch == '(' || ch == '[' || ch == '{') ++level;
        if (ch == ')' || ch == ']' || ch == '}') --level;
        if (level != 0) continue;
        if (ch == '?' && q == std::string::npos) q = i;
        if (ch == ':' && q != std::string::npos && (i + 1 >= t.size() || t[i + 1] != ':') &&
            (i == 0 || t[i - 1] != ':'))
            colon = i;
    }
    if (q == std::string::npos || colon == std::string::npos || colon < q) return {};
    auto a = string_value(std::string_view(t).substr(q + 1, colon - q - 1), c);
    auto b = string_value(std::string_view(t).substr(colon + 1), c);
    std::vector<std::string> out;
    if (a) out.push_back(*a);
    if (b) out.push_back(*b);
    return out;
}

struct Source {
    std::string path;  // relative to src/, as an include names it
    std::string text;  // as written, comments included
};

// Every .cpp and .hpp under the source tree's src/, in path order.
inline std::vector<Source> game_sources() {
    const std::filesystem::path root = std::filesystem::path(ORVANE_SOURCE_DIR) / "src";
    std::vector<Source> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
        const auto ext = e.path().extension();
        if (!e.is_regular_file() || (ext != ".cpp" && ext != ".hpp")) continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        out.push_back({std::filesystem::relative(e.path(), root).generic_string(), text.str()});
    }
    std::sort(out.begin(), out.end(),
              [](const Source& a, const Source& b) { return a.path < b.path; });
    return out;
}

// The constants of each header of `sources`, by include path, for constants_for.
inline std::map<std::string, Constants> header_constants(const std::vector<Source>& sources) {
    std::map<std::string, Constants> out;
    for (const Source& s : sources)
        if (s.path.ends_with(".hpp")) out.emplace(s.path, constants_in(s.text));
    return out;
}

// A header given as text, by include path (the scanners' own tests).
inline std::map<std::string, Constants> header_constants(
    const std::map<std::string, std::string>& headers) {
    std::map<std::string, Constants> out;
    for (const auto& [path, text] : headers) out.emplace(path, constants_in(text));
    return out;
}

// Every reference `scan(text, path, header constants)` finds in the game's sources, in order.
template <class Scan>
auto scan_game_sources(Scan scan) {
    const auto sources = game_sources();
    const auto headers = header_constants(sources);
    decltype(scan(sources.front().text, sources.front().path, headers)) out;
    for (const auto& s : sources) {
        auto found = scan(s.text, s.path, headers);
        out.insert(out.end(), found.begin(), found.end());
    }
    return out;
}

}  // namespace source_scan
