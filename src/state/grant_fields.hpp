// What a grant hands back to the instance that asked for it (a chest, a shop, an offer): the
// message `_str` (a system text with its placeholder filled; "#" breaks a line), the icon sprite
// `_spr_`, its frame `_sub_` (left as it was by the grants that do not set it) and `_res`, 1
// when the thing was given (0 only for an item at its stack limit).
#pragma once

#include <string>

namespace game {

struct GrantFields {
    std::string _str;
    double _spr_ = -1;
    double _sub_ = 0;
    double _res = 0;
};

}  // namespace game
