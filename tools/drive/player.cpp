#include "tools/drive/player.h"

#include "engine/runtime/clock.h"
#include "game/common_lib/image/embed_image_names.h"
#include "game/common_lib/stage/stage_enum.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/logic/dungeon/data/local_data.h"
#include "game/logic/dungeon/dungeon_cooltime_manager.h"
#include "game/logic/dungeon/dungeon_entry.h"
#include "game/logic/dungeon/dungeon_manager.h"
#include "game/logic/dungeon_special/data/local_data.h"
#include "game/logic/dungeon_special/dungeon_special_enum.h"
#include "game/logic/dungeon_special/dungeon_special_manager.h"
#include "game/logic/game/save_data.h"
#include "game/logic/infinite_bridge/infinite_bridge_enum.h"
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/logic/user/user_data.h"
#include "game/obj/hero/hero.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/pet/ui/pet.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/stages/game/game_ui/potion/potion.h"
#include "game/stages/game/stage_field.h"
#include "game/stages/ingame_abstract/brain_abstract.h"
#include "game/ui/popup/args/dungeon_ready_arg.h"
#include "game/ui/popup/vexel/popup_enums.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "tools/drive/side_mode.h"

#include <algorithm>

namespace packbound::drive {
namespace {

using logic::stage_data::stage_data_manager;

constexpr double FADE_SECONDS = wayfinder::FADE_SECONDS;
constexpr double LONGEST_RUN_SECONDS = 900;
constexpr int REPEATS_PER_DEFEAT = 2;
constexpr int MOST_REPEATS = 10;
constexpr int RETREAT_STAGES = 2;
constexpr int MOST_DUNGEON_RUNS_AN_OUTING = 5;
constexpr double WOUNDED_HP_RATIO = 0.3;
// A floor of the bridge gives less than a stage of the campaign, so an outing climbs only a few, for the pieces.
constexpr int BRIDGE_FLOORS_AN_OUTING = 3;
constexpr int FLOORS_A_HUNDRED = 100;
// The bridge's index for the keeper's battle.
constexpr int REBIRTH_BATTLE = 1;
constexpr const char* DIFFICULTY_ROWS[] = {"lv_normal/normal", "lv_difficult/normal", "lv_grimveil/normal",
                                           "lv_blood/normal"};

double now() { return engine::wall_clock_ms() / 1000; }

stage_data_manager& progress() { return stage_data_manager::getInstance(); }

stages::stage_field& field() {
    return static_cast<stages::stage_field&>(*stage_manager::getInstance().get_stage(stage_enum::ID_FIELD));
}

campaign_step last_cleared() {
    for (int difficulty = campaign_step::LAST_DIFFICULTY; difficulty >= 0; --difficulty) {
        if (const int stage = progress().get_last_clear_stage_using_level(difficulty))
            return campaign_step::of(difficulty, stage);
    }
    return {};
}

bool has_run_ended(const game_state& in_state) {
    return in_state.shows(popup_enums::POPUP_RESULT) || in_state.shows(popup_enums::POPUP_REVIVAL);
}

// A reward taken as the team fell can open its detail over the run's end; that detail is put away first.
bool is_run_end_on_top(const game_state& in_state) {
    const auto top = std::find_if(in_state.popups.rbegin(), in_state.popups.rend(), [](unsigned in_id) {
        return in_id != popup_enums::POPUP_STAT && in_id != popup_enums::POPUP_NOTICE;
    });
    return top != in_state.popups.rend() && (*top == popup_enums::POPUP_RESULT || *top == popup_enums::POPUP_REVIVAL);
}

namespace special = logic::dungeon_special;

bool is_special_open(int in_row) {
    const auto* row = special::data::local_data::getInstance().get_data_using_index(in_row);
    return row && !special::dungeon_special_manager::getInstance().is_locked(row);
}

// A sensible player pays for a dungeon with its free entries, keys or gold, never with ruby.
bool is_affordable(const logic::dungeon::data::dungeon_entry_data& in_row) {
    using logic::dungeon::dungeon_entry::payment;
    const payment pay = logic::dungeon::dungeon_entry::payment_of(logic::dungeon::dungeon_entry::DUNGEON, in_row);
    return pay == payment::free || pay == payment::keys ||
           (pay == payment::gold && logic::user::user_data::getInstance().gold() >= in_row.cost());
}

} // namespace

player::player(driver& in_game, hands& in_hands)
    : game_(in_game), way_(in_game), hands_(in_hands), start_seconds_(now()) {}

bool player::play_through(campaign_step in_goal, double in_limit_seconds) {
    const double end = now() + in_limit_seconds;
    way_.settle();
    while (last_cleared() < in_goal && now() < end) {
        learn_from(fight(choose_step()));
        run_errands(hands_);
        if (defeats_ > 0 && ++runs_since_outing_ >= RUNS_BETWEEN_OUTINGS) go_out();
        game_.run(wayfinder::GLANCE_SECONDS); // a deck's prize takes a moment to show
        way_.settle();
    }
    return last_cleared() >= in_goal;
}

campaign_step player::choose_step() const {
    const campaign_step next{last_cleared().number + 1};
    if (repeats_left_ == 0) return next;
    const campaign_step practice{std::max(1, next.number - practice_distance_)};
    // A boss that has been beaten stays away for a while.
    return {practice.number - stage_data_manager::is_boss_stage(practice.stage())};
}

void player::learn_from(const run_record& in_run) {
    if (repeats_left_ > 0) {
        --repeats_left_;
        if (!in_run.won) practice_distance_ += RETREAT_STAGES;
    } else if (in_run.won) {
        defeats_ = 0;
        practice_distance_ = std::max(1, practice_distance_ - 1);
    } else {
        repeats_left_ = std::min(++defeats_ * REPEATS_PER_DEFEAT, MOST_REPEATS);
    }
}

run_record player::fight(campaign_step in_step) {
    way_.settle();
    // An ending of the story leads back to the hub.
    do {
        set_out_for(in_step);
        game_.run(FADE_SECONDS);
        way_.await([&] { return game_.state().stage != stage_enum::ID_WORLD; }, "the team to set out");
        way_.settle();
    } while (game_.state().stage == stage_enum::ID_WORLD);
    // A retry that the game refuses, of a boss still at rest, leaves the last run's result showing: that is no new run.
    way_.await([&] { return !has_run_ended(game_.state()); }, "the run to begin");

    const double start = now();
    game_state state = game_.state();
    for (; !has_run_ended(state); state = game_.state()) {
        if (now() > start + LONGEST_RUN_SECONDS) way_.give_up("the run does not end");
        if (!way_.clear_the_way() && field().brain() && field().brain()->is_battle_mode()) {
            choose_auto_control(game_, way_);
            use_potions();
        }
        game_.run(wayfinder::GLANCE_SECONDS);
    }
    if (field().game_data()->stage_level != in_step.stage()) way_.give_up("another stage was played");
    runs_.push_back(
        {in_step, state.shows(popup_enums::POPUP_RESULT), now() - start, now() - start_seconds_, state.hero_level});
    // The rewards' popups and the tutorials follow the last of the buttons.
    way_.await_popup(popup_enums::POPUP_STAT);
    way_.settle();
    // Touching the hero stops the countdown to the next run.
    if (game_.state().shows(popup_enums::POPUP_RESULT)) game_.press("hero");
    return runs_.back();
}

void player::set_out_for(campaign_step in_step) {
    if (game_.state().stage == stage_enum::ID_FIELD) {
        const int ahead =
            in_step.number - campaign_step::of(progress().current_level(), field().game_data()->stage_level).number;
        if (ahead == 0) return way_.press("arrow_down");
        if (ahead == 1 && in_step.stage() > 1 && game_.state().shows(popup_enums::POPUP_RESULT))
            return way_.press("arrow_up");
        way_.press("btn_world");
        way_.await([&] { return game_.state().stage != stage_enum::ID_FIELD; }, "the hub");
        way_.settle();
    }
    if (campaign_step::of(progress().current_level(), progress().current_stage()) != in_step) choose_on_map(in_step);
    way_.press("start_btn");
}

void player::choose_on_map(campaign_step in_step) {
    way_.press("menu/map");
    if (progress().current_level() != in_step.difficulty()) {
        way_.press("menu_level");
        way_.press(DIFFICULTY_ROWS[in_step.difficulty()]);
        game_.run(FADE_SECONDS);
        if (game_.state().shows(popup_enums::POPUP_LEVEL_SELECT)) game_.back();
    }
    const int floors_ahead = (stage_data_manager::get_stage_lv_floor_start(in_step.stage()) -
                              stage_data_manager::get_stage_lv_floor_start(progress().current_stage())) /
                             logic::stage_data::stage_data_enum::MAX_STAGE_IN_FLOOR;
    game_.run(FADE_SECONDS);
    for (int left = std::abs(floors_ahead); left > 0; --left) {
        // The first and the last floor show only the arrow that leads away from them.
        const std::vector<engine::shown_node> arrows = game_.find_all(embed_image_common_name::btn_arrow_left);
        if (!arrows.empty()) game_.tap((floors_ahead < 0 ? arrows.front() : arrows.back()).box.center());
    }
    // A tap on the stage that is marked already confirms it.
    way_.press(std::to_string(in_step.stage()));
    game_.press("OK");
}

void player::go_out() {
    runs_since_outing_ = 0;
    leave_for_hub();
    // A stuck player spends what pays for the dungeons, until a loss sends it back to the campaign. The entrance tells
    // it of its free entries, and its special tab of the boss dungeon's tokens.
    look_in_at_entrance(game_, dungeon_ready_arg::TAB_DUNGEON);
    for (int run = 0; run < MOST_DUNGEON_RUNS_AN_OUTING; ++run) {
        const std::optional<int> dungeon = choose_dungeon();
        if (!dungeon || !play_side_run("dungeon", *dungeon)) break;
    }
    look_in_at_entrance(game_, dungeon_ready_arg::TAB_SPECIAL_DUNGEON);
    if (is_special_open(special::dungeon_special_enum::INDEX_BOSS_DUNGEON) &&
        logic::dungeon::dungeon_cooltime_manager::getInstance().count() >= 1 && is_worth_trying("boss_dungeon", 0))
        play_side_run("boss_dungeon", 0);
    if (climbs_bridge_ && is_special_open(special::dungeon_special_enum::INDEX_INFINITE_BRIDGE) &&
        is_worth_trying("bridge", 0))
        climb_bridge();
    run_errands(hands_);
}

// The hardest open dungeon that the team has not lost at its level, if it can be paid for.
std::optional<int> player::choose_dungeon() const {
    std::vector<const logic::dungeon::data::dungeon_data*> rows;
    for (const auto& row : logic::dungeon::data::local_data::getInstance().data()) {
        if (!logic::dungeon::dungeon_manager::getInstance().is_locked(&row)) rows.push_back(&row);
    }
    std::ranges::sort(rows, std::greater(), &logic::dungeon::data::dungeon_data::start_level);
    for (const auto* row : rows) {
        if (!is_worth_trying("dungeon", row->index())) continue;
        if (!is_affordable(*row)) return std::nullopt;
        return row->index();
    }
    return std::nullopt;
}

bool player::is_worth_trying(const char* in_mode, int in_index) const {
    const auto lost = lost_at_level_.find({in_mode, in_index});
    return lost == lost_at_level_.end() || game_.state().hero_level > lost->second;
}

bool player::play_side_run(const char* in_mode, int in_index) {
    const double start = now();
    const side_run run = fight_side_mode(game_, in_mode, in_index);
    outings_.push_back({in_mode, in_index, run.won, run.cleared, now() - start, now() - start_seconds_});
    if (!run.won) lost_at_level_[{in_mode, in_index}] = game_.state().hero_level;
    leave_for_hub();
    return run.won;
}

// Floor after floor, as the bridge goes on by itself, until a defeat, the outing's floors or the end of a hundred.
// The keeper's rebirth follows a defeat from floor 100 on, and the end of each hundred from 200, where it gives most.
void player::climb_bridge() {
    const auto& progress = logic::infinite_bridge::infinite_bridge_info_manager::getInstance();
    const auto is_hundred = [&] {
        return progress.current_stage() >= 2 * FLOORS_A_HUNDRED && progress.current_stage() % FLOORS_A_HUNDRED == 0;
    };
    if (!is_hundred()) {
        const double start = now();
        std::unique_ptr<side_mode> bridge = enter_side_mode(game_, "bridge", 0);
        const auto has_lost = [&] { return bridge->has_ended() && !bridge->has_won(); };
        play_side_mode_until(game_, *bridge, [&] {
            return has_lost() || (bridge->has_won() && (bridge->cleared() >= BRIDGE_FLOORS_AN_OUTING || is_hundred()));
        });
        const bool lost = has_lost();
        outings_.push_back({"bridge", 0, !lost, bridge->cleared(), now() - start, now() - start_seconds_});
        leave_for_hub();
        if (lost) lost_at_level_[{"bridge", 0}] = game_.state().hero_level;
        if (!lost && !is_hundred()) return close_bridge_gate();
    }
    // After a rebirth the bridge starts over at its easiest.
    if (progress.current_stage() >= logic::infinite_bridge::infinite_bridge_enum::REBIRTH_ENABLE_STAGE &&
        is_worth_trying("bridge", REBIRTH_BATTLE) && play_side_run("bridge", REBIRTH_BATTLE))
        lost_at_level_.erase({"bridge", 0});
    close_bridge_gate();
}

// The hub's gate leads to the campaign again.
void player::close_bridge_gate() {
    if (logic::infinite_bridge::infinite_bridge_info_manager::getInstance().is_mode())
        way_.press("infinite_bridge/btn");
    way_.settle();
}

// Past what a run's end opens over its result, to the result's way home.
void player::leave_for_hub() {
    const double end = now() + LONGEST_RUN_SECONDS;
    while (game_.state().stage != stage_enum::ID_WORLD || game_.state().loading) {
        if (now() > end) way_.give_up("no way to the hub");
        const game_state state = game_.state();
        if (!state.loading && !game_.press("btn_world") && !game_.press(lang_text(lang_enum::TXT_GO_TO_WORLD)) &&
            !state.popups.empty() && !is_run_end_on_top(state) && !way_.clear_the_way())
            game_.back();
        game_.run(wayfinder::FADE_SECONDS);
    }
    // A popup of the run's end can outlast the trip home beyond the back key's reach (it would ask to quit the game),
    // so the player touches it away as a person would.
    for (const unsigned id : game_.state().popups) {
        if (id != popup_enums::POPUP_STAT && id != popup_enums::POPUP_NOTICE) popup_manager::getInstance().hide(id);
    }
    game_.run(wayfinder::FADE_SECONDS);
    way_.settle();
}

void choose_auto_control(driver& in_game, wayfinder& in_way) {
    if (logic::game::save_data::getInstance().control_type() == game_enum::CONTROL_TYPE_AUTO) return;
    in_way.press("hud/control/type2");
    in_way.press(lang_text(lang_enum::CONTROL_TYPE_AUTO));
    in_game.back();
}

// Potions are scarce, so they are kept for a stage that has not been won yet.
void player::use_potions() {
    if (repeats_left_ > 0 || obj::item_manager::getInstance().get_count(obj::item_enum::TYPE_HP_POTION) == 0) return;
    std::vector<obj::unit::unit*> team{field().hero()};
    for (obj::pet::pet* pet : units_of(*field().pet_list())) team.push_back(pet);
    std::erase_if(team, [](const obj::unit::unit* in_unit) { return in_unit->is_dead(); });
    const auto weakest =
        std::ranges::min_element(team, {}, [](const auto& in_fighter) { return hp_ratio(*in_fighter); });
    if (weakest == team.end() || hp_ratio(**weakest) > WOUNDED_HP_RATIO) return;

    // The hit points' potion stands first in its column, and the portraits are in the team's order.
    const auto tap_nth = [&](const std::string& in_name, std::ptrdiff_t in_place) {
        const std::vector<engine::shown_node> found = game_.find_all(in_name);
        if (in_place >= std::ssize(found) || !found[in_place].touchable) return false;
        game_.tap(found[in_place].box.center());
        return true;
    };
    // The slots' touch areas are unseen, so the first slot is found in its row.
    const stages::game_ui::potion* const row = field().potion();
    if (!row || !row->visible() || row->num_children() == 0) return;
    game_.tap(row->local_to_global(row->child_at(0)->bounds().center()));
    tap_nth(embed_image_ingame_name::potion_shape, weakest - team.begin());
}

} // namespace packbound::drive
