// The place markers: one unseen instance in every game room, of one of 47 kinds (one a place,
// a second for places 13 and -3), that does its whole work as it is created. It starts the
// place's music, commits a pending checkpoint, tells the console where the player is and, when
// she comes from another place, makes its place the current one, marks an overworld place
// discovered and shows the place's name banner; then it removes itself.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/instance.hpp"

namespace game {

// When a kind sets its console presence text.
enum class Presence {
    EveryEntry,    // on every entry into one of its rooms
    PlaceChanges,  // only when the player comes from another place
    Never,
};

// One marker kind: a row of the table in place_markers.cpp.
struct PlaceMarkerKind {
    std::string_view name;
    int lugar;    // the place it makes current
    int music;    // the track it starts; -1 lets the current one go on
    int hush_at;  // no music while global.hacer is this story step; -1 none
    Presence presence;
    std::string_view presence_text;
    int oneiric_below;  // > 0: "OneiricSearch" while fewer oneiric objects are found
    int level;          // > 0: the banner puts the dungeon's level line above the name
    int name_flag;      // >= 0: the name reads "????" until this puzzle flag is set
    bool place_stat;    // sends the place-change statistic
    bool discovers;     // an overworld place it marks discovered
};

// The 47 kinds, in the table's order.
std::span<const PlaceMarkerKind> place_marker_kinds();
// The row of a marker kind by name, nullptr for any other name.
const PlaceMarkerKind* place_marker_kind(std::string_view name);

// The base of the 47 kinds; each kind is this one made with its row.
class MarcaLugar : public engine::Instance {
    ENGINE_KIND(MarcaLugar, engine::Instance)
  public:
    int lugar = -1;

    static std::unique_ptr<engine::Instance> make(const PlaceMarkerKind& row);
    void on_create() override;
    void visit_fields(engine::FieldVisitor& v) override;

  private:
    const PlaceMarkerKind* row_ = nullptr;
};

// The text of the banner for a kind's place, as the marker would show it now.
std::string banner_text(const PlaceMarkerKind& row);

}  // namespace game
