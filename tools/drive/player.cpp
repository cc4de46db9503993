#include "tools/drive/player.h"

#include "engine/runtime/clock.h"
#include "game/common_lib/image/embed_image_names.h"
#include "game/common_lib/stage/stage_enum.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/logic/game/save_data.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/obj/hero/hero.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/pet/ui/pet.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/stages/game/stage_field.h"
#include "game/stages/ingame_abstract/brain_abstract.h"
#include "game/ui/popup/vexel/popup_enums.h"

#include <stdexcept>

namespace packbound::drive {
namespace {

using namespace popup_enums;
using logic::stage_data::stage_data_manager;

// How long the player takes to react.
constexpr double GLANCE_SECONDS = 0.25;
constexpr double FADE_SECONDS = 0.7;
constexpr double PATIENCE_SECONDS = 15;
constexpr double LONGEST_DETOUR_SECONDS = 300;
constexpr double LONGEST_RUN_SECONDS = 900;
constexpr int REPEATS_PER_DEFEAT = 2;
constexpr int MOST_REPEATS = 10;
constexpr double WOUNDED_HP_RATIO = 0.3;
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

// A boss that has been beaten stays away for a while, so it cannot be repeated.
campaign_step ordinary_step_before(campaign_step in_step) {
    const campaign_step before{std::max(1, in_step.number - 1)};
    return stage_data_manager::is_boss_stage(before.stage()) ? ordinary_step_before(before) : before;
}

// The currency bar and the passing notices cover nothing.
int top_popup(const game_state& in_state) {
    const auto top = std::find_if(in_state.popups.rbegin(), in_state.popups.rend(),
                                  [](int in_id) { return in_id != POPUP_STAT && in_id != POPUP_NOTICE; });
    return top == in_state.popups.rend() ? -1 : *top;
}

bool has_run_ended(const game_state& in_state) { return in_state.shows(POPUP_RESULT) || in_state.shows(POPUP_REVIVAL); }

} // namespace

player::player(driver& in_game, hands& in_hands) : game_(in_game), hands_(in_hands), start_seconds_(now()) {}

bool player::play_through(campaign_step in_goal, double in_limit_seconds) {
    const double end = now() + in_limit_seconds;
    settle();
    while (last_cleared() < in_goal && now() < end) {
        learn_from(fight(choose_step()));
        run_errands(hands_);
        settle();
    }
    return last_cleared() >= in_goal;
}

campaign_step player::choose_step() const {
    return repeats_left_ > 0 ? practice_ : campaign_step{last_cleared().number + 1};
}

void player::learn_from(const run_record& in_run) {
    if (repeats_left_ > 0) {
        --repeats_left_;
        if (!in_run.won) practice_ = ordinary_step_before(practice_);
    } else if (in_run.won) {
        defeats_ = 0;
    } else {
        repeats_left_ = std::min(++defeats_ * REPEATS_PER_DEFEAT, MOST_REPEATS);
        practice_ = ordinary_step_before(in_run.step);
    }
}

run_record player::fight(campaign_step in_step) {
    settle();
    set_out_for(in_step);
    game_.run(FADE_SECONDS);
    if (!game_.run_until([&] { return game_.state().stage != stage_enum::ID_WORLD; }, PATIENCE_SECONDS))
        give_up("the team did not set out");
    settle();

    const double start = now();
    game_state state = game_.state();
    for (; !has_run_ended(state); state = game_.state()) {
        if (now() > start + LONGEST_RUN_SECONDS) give_up("the run does not end");
        if (!clear_the_way() && field().brain() && field().brain()->is_battle_mode()) {
            choose_auto_control();
            use_potions();
        }
        game_.run(GLANCE_SECONDS);
    }
    if (field().run().stage_level != in_step.stage()) give_up("another stage was played");
    runs_.push_back({in_step, state.shows(POPUP_RESULT), now() - start, now() - start_seconds_, state.hero_level});
    // The rewards' popups and the tutorials follow the last of the buttons.
    game_.run_until([&] { return game_.state().shows(POPUP_STAT); }, PATIENCE_SECONDS);
    game_.run(FADE_SECONDS);
    settle();
    // Touching the hero stops the countdown to the next run.
    game_.press("hero");
    return runs_.back();
}

void player::settle() {
    if (!clear_the_way()) return;
    const double start = now();
    // One popup of a queue follows another after a moment.
    for (double busy = start; now() - busy < FADE_SECONDS; game_.run(GLANCE_SECONDS)) {
        if (clear_the_way()) busy = now();
        if (now() > start + LONGEST_DETOUR_SECONDS) give_up("there is no way on");
    }
}

bool player::clear_the_way() {
    const game_state state = game_.state();
    const int top = top_popup(state);
    if (top == POPUP_STORY) {
        if (!game_.press("next")) game_.press("start");
    } else if (state.tutorial != 0) {
        follow_tutorial();
    } else if (top == POPUP_COMMON || top == POPUP_REVIVAL_STONE_USE_CONFIRM) {
        game_.press(lang_text(lang_enum::TXT_CONFIRM));
    } else if (top >= 0 && top != POPUP_RESULT && top != POPUP_REVIVAL) {
        game_.run(FADE_SECONDS);
        if (top_popup(game_.state()) == top && game_.state().tutorial == 0) game_.back();
    } else {
        return state.loading || (state.stage != stage_enum::ID_WORLD && state.stage != stage_enum::ID_FIELD);
    }
    return true;
}

void player::follow_tutorial() {
    game_.back();
    game_.run(FADE_SECONDS);
    game_.press(lang_text(lang_enum::TXT_SKIP));
}

void player::set_out_for(campaign_step in_step) {
    if (game_.state().stage == stage_enum::ID_FIELD) {
        const int ahead =
            in_step.number - campaign_step::of(progress().current_level(), field().run().stage_level).number;
        if (ahead == 0) return press("arrow_down");
        if (ahead == 1 && in_step.stage() > 1 && game_.state().shows(POPUP_RESULT)) return press("arrow_up");
        press("btn_world");
        game_.run_until([&] { return game_.state().stage != stage_enum::ID_FIELD; }, PATIENCE_SECONDS);
        settle();
    }
    if (campaign_step::of(progress().current_level(), progress().current_stage()) != in_step) choose_on_map(in_step);
    press("start_btn");
}

void player::choose_on_map(campaign_step in_step) {
    press("menu/map");
    if (progress().current_level() != in_step.difficulty()) {
        press("menu_level");
        press(DIFFICULTY_ROWS[in_step.difficulty()]);
        game_.run(FADE_SECONDS);
        if (game_.state().shows(POPUP_LEVEL_SELECT)) game_.back();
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
    press(std::to_string(in_step.stage()));
    game_.press("menu_ok");
}

// In that mode the hero casts each skill as soon as it is ready.
void player::choose_auto_control() {
    if (logic::game::save_data::getInstance().control_type() == game_enum::CONTROL_TYPE_AUTO) return;
    press("hud/control/type2");
    press(lang_text(lang_enum::CONTROL_TYPE_AUTO));
    game_.back();
}

// Potions are scarce, so they are kept for a stage that has not been won yet.
void player::use_potions() {
    if (repeats_left_ > 0 || obj::item_manager::getInstance().get_count(obj::item_enum::TYPE_HP_POTION) == 0) return;
    std::vector<obj::unit*> team{field().hero()};
    for (obj::pet* pet : field().pet_list()->snapshot()) team.push_back(pet);
    std::erase_if(team, [](const obj::unit* in_unit) { return in_unit->is_dead(); });
    const auto weakest = std::ranges::min_element(team, {}, &obj::unit::hp_ratio);
    if (weakest == team.end() || (*weakest)->hp_ratio() > WOUNDED_HP_RATIO) return;

    // The hit points' potion stands first in its column, and the portraits are in the team's order.
    const auto tap_nth = [&](const std::string& in_name, std::ptrdiff_t in_place) {
        const std::vector<engine::shown_node> found = game_.find_all(in_name);
        if (in_place >= std::ssize(found) || !found[in_place].touchable) return false;
        game_.tap(found[in_place].box.center());
        return true;
    };
    if (tap_nth("hud/potion_bg", 0)) tap_nth(embed_image_ingame_name::potion_shape, weakest - team.begin());
}

void player::press(const std::string& in_text_or_name) {
    const double end = now() + PATIENCE_SECONDS;
    for (; !game_.press(in_text_or_name); game_.run(GLANCE_SECONDS))
        if (now() > end) give_up("nothing to press with " + in_text_or_name);
}

void player::give_up(const std::string& in_reason) const {
    throw std::runtime_error(in_reason + " on " + game_.state().describe() + ", with step " +
                             std::to_string(last_cleared().number) + " cleared");
}

} // namespace packbound::drive
