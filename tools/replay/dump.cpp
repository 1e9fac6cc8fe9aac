#include "dump.hpp"

#include <map>
#include <string>

#include "platform/buttons.hpp"
#include "platform/gamepad_maper.hpp"
#include "player/chara0.hpp"
#include "state/globals_json.hpp"

namespace replay {

namespace {

// A kind's own fields, by the names it lists them under.
class FieldsJson : public engine::FieldVisitor {
  public:
    nlohmann::json out = nlohmann::json::object();
    void field(std::string_view name, double& v) override { out[std::string(name)] = v; }
    void field(std::string_view name, int& v) override { out[std::string(name)] = v; }
    void field(std::string_view name, std::string& v) override { out[std::string(name)] = v; }
};

nlohmann::json instance_entry(engine::Runtime& rt, engine::Instance& i) {
    const engine::Sprite* sprite = rt.sprites().get(i.sprite_index.get());
    FieldsJson fields;
    i.visit_fields(fields);
    nlohmann::json entry = {{"id", i.id()},
                            {"kind", i.kind_name()},
                            {"x", i.x.get()},
                            {"y", i.y.get()},
                            {"depth", i.depth},
                            {"sprite", i.sprite_index.get()},
                            {"sprite_name", sprite ? sprite->name : std::string()},
                            {"image_index", i.image_index},
                            {"visible", i.visible},
                            {"active", i.active()}};
    if (!fields.out.empty()) entry["fields"] = std::move(fields.out);
    return entry;
}

// Frozen or not: the pause freeze takes her out of the frame loop, and that is worth seeing.
nlohmann::json player_entry(engine::Runtime& rt) {
    for (engine::Instance* i : rt.all_of(game::Chara0::static_kind(), true)) {
        nlohmann::json p = instance_entry(rt, *i);
        const auto& chara = static_cast<const game::Chara0&>(*i);
        p["xs"] = chara.xs;
        p["alpha"] = chara.a;
        p["imu"] = chara.imu;
        return p;
    }
    return nullptr;
}

// The input device the prompts name and what they say for it: the accept key's name, the message
// boxes' prompt line, and the translator's active pad.
nlohmann::json buttons_entry(engine::Runtime& rt) {
    const game::GamePadMaper* pad = rt.find<game::GamePadMaper>();
    return {{"accept", game::button_names()._bt_aceptar},
            {"prompt", game::prompt_text()},
            {"gamepad", pad ? pad->_gamepad : 0.0},
            {"gpagn", pad ? pad->gpagn : -1.0}};
}

}  // namespace

nlohmann::json state_dump(engine::Runtime& rt, long frame) {
    nlohmann::json d;
    d["frame"] = frame;
    d["room"] = {{"number", rt.room()}, {"name", rt.room_info().name}};
    const engine::View& v = rt.view();
    d["view"] = {{"x", v.x}, {"y", v.y}, {"width", v.width}, {"height", v.height}};
    d["globals"] = game::globals_json();
    d["player"] = player_entry(rt);
    d["buttons"] = buttons_entry(rt);
    std::map<std::string, int> kinds;
    auto& list = d["instances"] = nlohmann::json::array();
    for (engine::Instance* i : rt.all_of(engine::kNoKind, true)) {
        list.push_back(instance_entry(rt, *i));
        kinds[i->kind_name()] += 1;
    }
    d["kinds"] = kinds;
    return d;
}

}  // namespace replay
