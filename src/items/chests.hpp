// Chests: chest `mid` shows closed (frame 0) or, once opened in this game, open (frame 1). The
// action key beside a closed one opens it: she turns to it, the prize's icon rises from it and,
// 30 frames later, the notice says what she got. A chest whose prize found no room closes again
// once the notice is gone, so that she can come back for it.
#pragma once

#include <span>
#include <string_view>

#include "engine/core/instance.hpp"
#include "items/grants.hpp"

namespace game {

class Chara0;

// The chest's square: its position is the top-left corner.
inline constexpr double kCofreSize = 48;

class Cofre : public engine::Instance, public GrantFields {
    ENGINE_KIND(Cofre, engine::Instance)
  public:
    // Alarms.
    enum : int {
        kNotice = 9,    // the notice of what was given, 30 frames after the opening
        kReclose = 10,  // nothing was given: closed again once no notice is up
    };
    static constexpr int kNoticeDelay = 30;
    static constexpr int kRecloseWait = 5;

    int mid = -1;

    void on_create() override;
    void on_key_press(int key) override;
    void on_alarm(int n) override;
    void visit_fields(engine::FieldVisitor& v) override;

    // Whether the action key pressed now would open this chest, she being `p`: it is closed,
    // she has control, stands within reach and in line with its square and, for the placed
    // chest, no wall stands between its centre and her feet and she is not teetering on a hole.
    bool may_open(const Chara0& p) const;

  protected:
    // The numbered chests open from across a wall and from a hole's edge.
    virtual bool tests_wall_and_hole() const { return true; }
    // She has been turned to the chest in her worn suit's poses; a chest may pose her otherwise.
    virtual void pose_hero(Chara0& /*p*/) {}
    // The notice plays the discovery jingle instead of the plain fanfare.
    virtual bool jingle() const { return false; }

  private:
    // Set by the opening, until control comes back: no other chest opens meanwhile.
    bool latched_ = false;

    // Whether a chest holds the latch; a latch whose chest sees control back is let go.
    static bool any_latched();
    // The chest a press opens now: the nearest that would open, nullptr for none.
    static Cofre* chosen(const Chara0& p);
    void open();
    void show_notice();
    void reclose();
};

// Makes `c` chest n, closed or open as global.cofre[n] says.
void check_cofre(Cofre& c, int n);

// The chests that stand in rooms without set-up code or that scenes make at run time: each is a
// kind named "Cofre" and its number (Cofre17), which takes `mid` from the digits of its name.
class CofreNumerado : public Cofre {
    ENGINE_KIND(CofreNumerado, Cofre)
  public:
    void on_create() override;

  protected:
    bool tests_wall_and_hole() const override { return false; }
    void pose_hero(Chara0& p) override;
    bool jingle() const override;
};

// The numbers of the numbered chest kinds.
std::span<const int> cofres_numerados();

// The chest number in a kind's name ("Cofre17" gives 17), -1 when the name ends in no digits.
int cofre_number_of(std::string_view kind_name);

}  // namespace game
