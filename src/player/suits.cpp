// The suit table and the suit grants. The table is data: one row per pose, one column per suit;
// suits 2 to 7 run through consecutive sprite numbers, suit 0 and 1 have their own.
#include "player/suits.hpp"

#include <cmath>
#include <cstdio>

#include "state/global.hpp"
#include "state/texts.hpp"

namespace game {

namespace {

struct PoseRow {
    std::string_view pose;
    std::array<int, 8> sprites;  // suit 0 .. 7
};

// clang-format off
constexpr std::array<PoseRow, 18> kTrajes = {{
    {"arriba",       {4,   634, 637, 640, 643, 646, 649, 652}},
    {"abajo",        {0,   633, 636, 639, 642, 645, 648, 651}},
    {"lado",         {6,   635, 638, 641, 644, 647, 650, 653}},
    {"muerto",       {2,   659, 728, 729, 730, 731, 732, 733}},
    {"pillado",      {9,   658, 692, 693, 694, 695, 696, 697}},
    {"escalando",    {8,   660, 746, 747, 748, 749, 750, 751}},
    {"magia_arriba", {5,   654, 680, 681, 682, 683, 684, 685}},
    {"magia_abajo",  {3,   655, 668, 669, 670, 671, 672, 673}},
    {"magia_lado",   {7,   656, 674, 675, 676, 677, 678, 679}},
    {"fanfare",      {529, 657, 686, 687, 688, 689, 690, 691}},
    {"tirando",      {540, 664, 698, 699, 700, 701, 702, 703}},
    {"recibe",       {541, 663, 716, 717, 718, 719, 720, 721}},
    {"igual",        {542, 661, 710, 711, 712, 713, 714, 715}},
    {"ein",          {544, 662, 704, 705, 706, 707, 708, 709}},
    {"odio_sentado", {547, 666, 734, 735, 736, 737, 738, 739}},
    {"odio_abajo",   {548, 667, 740, 741, 742, 743, 744, 745}},
    // Every suit walks up in this scene but suit 5, which has a look of its own.
    {"odio_arriba",  {4,   634, 637, 640, 643, 761, 649, 652}},
    {"llora",        {549, 665, 722, 723, 724, 725, 726, 727}},
}};
// clang-format on

// Only whole numbers name a suit; anything else finds no key and falls back to suit 0.
std::string suit_text(double n) {
    if (!std::isfinite(n) || n != std::floor(n) || std::fabs(n) > 1e9) return "x";
    return std::to_string(static_cast<long long>(n));
}

std::string traje_key(const std::string& suit, std::string_view pose) {
    return "c" + suit + "_" + std::string(pose);
}

std::string replace_all(std::string text, std::string_view from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

int trajes_encontrados() {
    int count = 0;
    for (int s = 1; s < int(global.trajesDadad); ++s)
        if (global.trajeDadad[s] == 1) ++count;
    return count;
}

void send_stat(int kind, double a, double b, double c, double d) {
    if (traje_stat_hook) traje_stat_hook(kind, a, b, c, d);
}

}  // namespace

void init_trajes() {
    global.suites_tree.clear();
    for (const PoseRow& row : kTrajes)
        for (int s = 0; s < 8; ++s)
            global.suites_tree[traje_key(std::to_string(s), row.pose)] = row.sprites[s];
}

int traje_get_sprite(double suit, std::string_view pose) {
    const auto& tree = global.suites_tree;
    auto it = tree.find(traje_key(suit_text(suit), pose));
    if (it == tree.end()) it = tree.find(traje_key("0", pose));
    if (it != tree.end()) return int(it->second);
    // No suit has this pose: her own down pose, so that she always has a sprite and a mask.
    std::fprintf(stderr, "suits: no pose '%.*s', using the down pose\n", int(pose.size()),
                 pose.data());
    it = tree.find(traje_key("0", "abajo"));
    return it == tree.end() ? kSpriteAbajoTraje0 : int(it->second);
}

void traje_anadir(double n, GrantFields& caller) {
    global.trajeDadad[n] = 1;
    const std::string name = itemtext_get("suit" + suit_text(n));
    caller._str = replace_all(systext_get("itemfind"), "%0%", name);
    caller._spr_ = kSpriteTrajeIcono;
    caller._sub_ = n;
    caller._res = 1;
    const int count = trajes_encontrados();
    send_stat(0, 3, n, count, count);
    send_stat(2, 0, 0, 0, 0);
}

void patch_anadir(GrantFields& caller) {
    global.parches += 1;
    caller._str = global.parches < 5 ? systext_get("patchget") : systext_get("patchgetall");
    caller._spr_ = kSpriteParche;
    caller._sub_ = 0;
    caller._res = 1;
}

int maniqui_frame(double n) {
    if (global.trajeDadad.in_range(n) && global.trajeDadad[n] == 1) return int(n);
    return (n == 1 || n == 3) ? 9 : 8;
}

}  // namespace game
