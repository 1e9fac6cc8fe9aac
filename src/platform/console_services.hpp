// What the game asks of a games console: its users and their pads, the account picker, gamer
// pictures and names, play-session ids, statistics events, presence and constrained mode; and
// the console routines game code calls everywhere (xbox_send_stat, xbox_set_string,
// xbox_get_id, normalize_freeze). This build reaches no console: the default services answer
// that nobody is signed in, so every routine does nothing even where the system says console.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace engine {
class Instance;
}

namespace game {

// A user as the game keeps it in global.active_user: a number, -1 for none.
inline constexpr double kNoUser = -1;

// One field of a statistics event: a number or a text.
using StatField = std::variant<double, std::string>;

struct PickerResult {
    double request = -1;    // the identifier show_account_picker gave
    double user = kNoUser;  // the picked user, or none when the picker was cancelled
    int pad = -1;           // the pad the picker was shown for
};

class ConsoleServices {
  public:
    virtual ~ConsoleServices() = default;

    virtual double user_of_pad(int /*pad*/) const { return kNoUser; }
    virtual bool signed_in(double /*user*/) const { return false; }
    virtual bool guest(double /*user*/) const { return false; }
    // Shows the account picker for a pad; the answer comes later through picker_results.
    // Gives the request's identifier.
    virtual double show_account_picker(int /*pad*/) { return -1; }
    // Answers that arrived since the last call, oldest first.
    virtual std::vector<PickerResult> picker_results() { return {}; }
    // A sprite of the user's gamer picture at that size, or -1.
    virtual double gamer_picture(double /*user*/, int /*size*/) { return -1; }
    virtual std::string display_name(double /*user*/) const { return {}; }
    virtual std::string new_session_id() { return {}; }
    // The user's id as the statistics service knows it, carried first by every event.
    virtual std::string user_id(double /*user*/) const { return {}; }
    virtual void set_up_statistics(double /*user*/) {}
    virtual void set_save_owner(double /*user*/) {}
    virtual bool constrained() const { return false; }
    virtual void fire_event(const std::string& /*name*/, const std::vector<StatField>& /*fields*/) {
    }
    virtual void set_presence(double /*user*/, const std::string& /*id*/) {}
};

// The services in use; the no-console default unless a console build or a test puts others in.
ConsoleServices& console_services();
// nullptr goes back to the default. The caller keeps `services` alive while it is in use.
void set_console_services(ConsoleServices* services);

// A statistics event of `kind` 0..13 for the active user, on the console only and only while
// that user is signed in; kind 1 with section 0 counts the room's monsters instead, for the
// Resizer to send as kind 13 when the room ends.
void xbox_send_stat(int kind, double section = 0, double item = 0, double amount = 0,
                    double total = 0);
// The active user's presence, on the console only and only when it differs from the last one
// set (global.latest_rich); an empty id is remembered but not sent.
void xbox_set_string(const std::string& id);
// A new play-session id on the console, "" elsewhere.
std::string xbox_get_id();
// After constrained mode: drops a user change that can no longer be answered, keeps the one
// that can.
void normalize_freeze();

// The completion figures "GameProgress" and "GameStatus" carry.
double get_gameprogress();
double vip_progress();

// The freeze and the two-option question live in layers above; they hand these in.
struct ConsoleLinks {
    std::function<void()> freeze_game, unfreeze_game;
    // A question in front of everything, answered on the asker's alarm 5.
    std::function<void(engine::Instance& asker, const std::string& question,
                       const std::string& first, const std::string& second)>
        ask;
    // The answer under the cursor of the question `asker` opened: 0 the first option, 1 the
    // second; -1 when it has none.
    std::function<double(const engine::Instance& asker)> answer_of;
};
ConsoleLinks& console_links();

}  // namespace game
