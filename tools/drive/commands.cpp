#include "tools/drive/commands.h"

#include "tools/drive/staged_fight.h"

#include "engine/runtime/log.h"
#include "engine/runtime/numbers.h"
#include "engine/vexel/texture.h"
#include "tools/drive/monkey.h"
#include "tools/drive/player.h"
#include "tools/drive/profiles.h"
#include "tools/drive/side_mode.h"

#include <sstream>
#include <stdexcept>

namespace packbound::drive {
namespace {

using engine::json;

// A command's arguments, taken from left to right.
class arguments {
public:
    explicit arguments(const std::string& in_line) : words_(in_line) {}

    std::string word() {
        std::string next;
        words_ >> next;
        return next;
    }
    double number() {
        const double value = engine::parse_number(word(), NAN);
        if (std::isnan(value)) throw std::runtime_error("a number is missing");
        return value;
    }
    int whole() { return engine::to_int(number()); }
    engine::point place() { return {number(), number()}; }
    campaign_step step() {
        const int difficulty = whole();
        return campaign_step::of(difficulty, whole());
    }
    // The next word, or nothing at the end of the line.
    std::optional<std::string> next_word() {
        std::string next = word();
        if (next.empty()) return std::nullopt;
        return next;
    }
    std::string rest() {
        std::string all;
        std::getline(words_ >> std::ws, all);
        if (all.empty()) throw std::runtime_error("an argument is missing");
        return all;
    }

private:
    std::istringstream words_;
};

template <class Items> json array_of(const Items& in_items) {
    json list = json::array();
    for (const auto& item : in_items) list.push(item);
    return list;
}

json describe_state(const game_state& in_state) {
    return json::object({{"stage", in_state.stage},
                         {"popups", array_of(in_state.popups)},
                         {"loading", in_state.loading},
                         {"tutorial", in_state.tutorial},
                         {"online", in_state.online},
                         {"gold", in_state.gold},
                         {"ruby", in_state.ruby},
                         {"hero_level", in_state.hero_level},
                         {"difficulty", in_state.difficulty},
                         {"cleared", in_state.cleared},
                         {"game_type", in_state.game_type},
                         {"floor", in_state.floor},
                         {"act", in_state.act},
                         {"keys", in_state.keys},
                         {"live_nodes", engine::display_object::live_count()},
                         {"texture_bytes", engine::texture::live_bytes()},
                         {"problems", array_of(engine::problems())}});
}

json describe_nodes(const std::vector<engine::shown_node>& in_nodes) {
    constexpr const char* KINDS[] = {"other", "button", "image", "text", "skeleton"};
    json list = json::array();
    for (const engine::shown_node& shown : in_nodes) {
        json box = json::array();
        for (const double side : {shown.box.x, shown.box.y, shown.box.width, shown.box.height})
            box.push(engine::round(side * 10) / 10);
        list.push(json::object({{"kind", KINDS[static_cast<int>(shown.description.kind)]},
                                {"name", shown.description.name},
                                {"text", shown.description.text},
                                {"box", box},
                                {"touchable", shown.touchable}}));
    }
    return json::object({{"nodes", list}});
}

json describe_cost(const frame_cost& in_cost) {
    return json::object({{"cpu_ms_mean", in_cost.cpu_ms_mean},
                         {"cpu_ms_p99", in_cost.cpu_ms_p99},
                         {"draw_calls_max", in_cost.draw_calls_max}});
}

json let_monkey_play(driver& in_game, arguments& in_words) {
    const int actions = in_words.whole();
    monkey player(in_game, in_words.whole());
    if (const std::optional<std::string> stuck = player.play(actions)) throw std::runtime_error(*stuck);
    return json::object({{"stages", array_of(player.stages_seen)},
                         {"popups", array_of(player.popups_seen)},
                         {"problems", array_of(player.problems)}});
}

json describe_run(const run_record& in_run) {
    return json::object({{"difficulty", in_run.step.difficulty()},
                         {"stage", in_run.step.stage()},
                         {"won", in_run.won},
                         {"seconds", engine::round(in_run.seconds)},
                         {"played_seconds", engine::round(in_run.played_seconds)},
                         {"hero_level", in_run.hero_level}});
}

json let_player_play(driver& in_game, arguments& in_words) {
    constexpr double HOUR = 3600;
    rule_hands by_rules;
    player someone(in_game, by_rules);
    const campaign_step goal = in_words.step();
    const double hours = in_words.number();
    someone.set_climbs_bridge(in_words.next_word() == "bridge");
    const bool cleared = someone.play_through(goal, hours * HOUR);
    json runs = json::array();
    for (const run_record& run : someone.runs()) runs.push(describe_run(run));
    json outings = json::array();
    for (const outing_record& outing : someone.outings())
        outings.push(json::object({{"mode", outing.mode},
                                   {"index", outing.index},
                                   {"won", outing.won},
                                   {"cleared", outing.cleared},
                                   {"seconds", engine::round(outing.seconds)},
                                   {"played_seconds", engine::round(outing.played_seconds)}}));
    return json::object({{"cleared", cleared}, {"runs", runs}, {"outings", outings}});
}

json let_player_fight_campaign(driver& in_game, campaign_step in_step) {
    open_stage(in_step.difficulty(), in_step.stage());
    rule_hands by_rules;
    return describe_run(player(in_game, by_rules).fight(in_step));
}

// A side mode's name and, where it takes one, its index.
struct mode_choice {
    std::string name;
    int index = 0;
};

mode_choice read_mode(const std::string& in_name, arguments& in_words) {
    const side_mode_row* row = find_side_mode(in_name);
    if (!row) throw std::runtime_error("there is no mode " + in_name);
    const std::optional<std::string> index = in_words.next_word();
    if (row->takes_index && !index) throw std::runtime_error(in_name + " needs an index");
    const double number = index ? engine::parse_number(*index, NAN) : 0;
    if (std::isnan(number)) throw std::runtime_error("the index is no number");
    return {in_name, engine::to_int(number)};
}

json let_player_fight(driver& in_game, arguments& in_words) {
    const std::string first = in_words.word();
    // A number first is a stage of the campaign: its difficulty, then the stage.
    if (const double difficulty = engine::parse_number(first, NAN); !std::isnan(difficulty))
        return let_player_fight_campaign(in_game, campaign_step::of(engine::to_int(difficulty), in_words.whole()));
    const mode_choice choice = read_mode(first, in_words);
    const side_run run = fight_side_mode(in_game, choice.name, choice.index);
    return json::object({{"won", run.won}, {"seconds", engine::round(run.seconds)}, {run.cleared_unit, run.cleared}});
}

json enter_mode(driver& in_game, arguments& in_words) {
    const mode_choice choice = read_mode(in_words.word(), in_words);
    enter_side_mode(in_game, choice.name, choice.index);
    return json::object({{"game_type", in_game.state().game_type}});
}

void require(bool in_done, const char* in_otherwise) {
    if (!in_done) throw std::runtime_error(in_otherwise);
}

// The pets' indexes, then -1, then the monsters'.
fight_plan read_fight_plan(arguments& in_words) {
    fight_plan plan;
    plan.speed_type = in_words.whole();
    plan.level = in_words.whole();
    std::istringstream indexes(in_words.rest());
    for (int index = 0; indexes >> index && index != -1;) plan.pets.push_back(index);
    for (int index = 0; indexes >> index;) plan.monsters.push_back(index);
    return plan;
}

json carry_out(driver& in_game, arguments& in_words) {
    const std::string command = in_words.word();
    if (command == "state") {
        in_game.check_screen();
        return describe_state(in_game.state());
    }
    if (command == "nodes") return describe_nodes(in_game.nodes());
    if (command == "monkey") return let_monkey_play(in_game, in_words);
    if (command == "play") return let_player_play(in_game, in_words);
    if (command == "fight") return let_player_fight(in_game, in_words);
    if (command == "mode") return enter_mode(in_game, in_words);
    if (command == "measure") return describe_cost(in_game.measure(in_words.number()));

    if (command == "run") {
        in_game.run(in_words.number());
    } else if (command == "watch") {
        const double every = in_words.number();
        const std::string folder = in_words.next_word().value_or("");
        in_game.watch_screen(every, folder, in_words.next_word() == "all");
    } else if (command == "tap") {
        in_game.tap(in_words.place());
    } else if (command == "drag") {
        const engine::point from = in_words.place();
        const engine::point to = in_words.place();
        in_game.drag(from, to, in_words.number());
    } else if (command == "press") {
        require(in_game.press(in_words.rest()), "nothing touchable has that text or name");
    } else if (command == "back") {
        in_game.back();
    } else if (command == "deactivate") {
        in_game.deactivate();
    } else if (command == "activate") {
        in_game.activate();
    } else if (command == "shot") {
        require(in_game.shot(in_words.rest()), "the picture could not be written");
    } else if (command == "login") {
        require(in_game.log_in(), "the login did not end");
    } else if (command == "follow") {
        require(in_game.follow_tutorial(), "the tutorial got stuck");
    } else if (command == "popup") {
        const int id = in_words.whole();
        require(in_game.has_entered(), "log in first: popups open only past the title screen");
        require(in_game.popup(id), "that popup cannot be opened");
    } else if (command == "close") {
        require(in_game.close(in_words.whole()), "that popup is not open");
    } else if (command == "battle") {
        const int difficulty = in_words.whole();
        require(in_game.battle(difficulty, in_words.whole()), "that stage cannot be started from here");
    } else if (command == "wave") {
        require(start_staged_fight(in_game, read_fight_plan(in_words)), "that fight did not begin");
    } else {
        require(command == "quit", "unknown command");
    }
    return json::object();
}

} // namespace

json run_command(driver& in_game, const std::string& in_line) {
    try {
        arguments words(in_line);
        const json details = carry_out(in_game, words);
        json answer = json::object({{"ok", true}});
        for (const json::member& detail : details.members()) answer.set(detail.key, detail.value);
        return answer;
    } catch (const std::exception& error) {
        return json::object({{"ok", false}, {"error", error.what()}});
    }
}

} // namespace packbound::drive
