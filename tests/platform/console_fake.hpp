// A console for the tests: users on pads, who is signed in or a guest, the account picker's
// answers on request, and a record of every event, presence, picker and set-up the game asks
// for. Making one puts it in use and pretends the system is the console; it goes on destruction.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/console_services.hpp"
#include "state/system.hpp"

namespace testing_support {

class RecordingConsole : public game::ConsoleServices {
  public:
    struct Event {
        std::string name;
        std::vector<game::StatField> fields;  // after the user id
        std::string user;
    };

    std::map<int, double> pad_user;  // pad -> user
    std::set<double> signed_in_users, guests;
    std::map<double, std::string> names;
    std::vector<Event> events;
    std::vector<std::pair<double, std::string>> presences;
    std::vector<int> pickers_shown;           // the pads
    std::vector<game::PickerResult> answers;  // handed over at the next poll
    std::vector<double> statistics_users, save_owners;
    bool is_constrained = false;
    int sessions_made = 0;
    double last_request = 0;

    RecordingConsole() {
        game::pretend_system_for_tests(game::OsKind::XboxOne, game::DeviceKind::Console);
        game::set_console_services(this);
    }
    ~RecordingConsole() override {
        game::set_console_services(nullptr);
        game::stop_pretending_system();
    }
    RecordingConsole(const RecordingConsole&) = delete;
    RecordingConsole& operator=(const RecordingConsole&) = delete;

    // A signed-in user on a pad.
    void sign_in(double user, int pad) {
        pad_user[pad] = user;
        signed_in_users.insert(user);
    }
    // The picker's answer to the last request.
    void pick(double user, int pad) { answers.push_back({last_request, user, pad}); }

    std::vector<std::string> event_names() const {
        std::vector<std::string> out;
        for (const Event& e : events) out.push_back(e.name);
        return out;
    }

    double user_of_pad(int pad) const override {
        const auto it = pad_user.find(pad);
        return it == pad_user.end() ? game::kNoUser : it->second;
    }
    bool signed_in(double user) const override { return signed_in_users.contains(user); }
    bool guest(double user) const override { return guests.contains(user); }
    double show_account_picker(int pad) override {
        pickers_shown.push_back(pad);
        return ++last_request;
    }
    std::vector<game::PickerResult> picker_results() override { return std::exchange(answers, {}); }
    double gamer_picture(double user, int) override { return user == game::kNoUser ? -1 : 0; }
    std::string display_name(double user) const override {
        const auto it = names.find(user);
        return it == names.end() ? "" : it->second;
    }
    std::string new_session_id() override { return "session-" + std::to_string(++sessions_made); }
    std::string user_id(double user) const override { return "user-" + std::to_string(int(user)); }
    void set_up_statistics(double user) override { statistics_users.push_back(user); }
    void set_save_owner(double user) override { save_owners.push_back(user); }
    bool constrained() const override { return is_constrained; }
    void fire_event(const std::string& name, const std::vector<game::StatField>& fields) override {
        Event e{name, {fields.begin() + 1, fields.end()}, std::get<std::string>(fields.front())};
        events.push_back(std::move(e));
    }
    void set_presence(double user, const std::string& id) override {
        presences.emplace_back(user, id);
    }
};

}  // namespace testing_support
