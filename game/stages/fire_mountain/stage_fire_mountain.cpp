/*
 * Fits the fire mountain into the shared act stage by supplying its settings, brain, controller
 * and scenes. The brain starts reading the mode's table in init and sends EVENT_LOADED once an
 * answer is in, whether the read worked or not. The stage listens for that event, marks the brain
 * as loaded and checks whether loading is complete. prepare_run_data later hands the loaded row to
 * the run's game data.
 */
#include "game/stages/fire_mountain/stage_fire_mountain.h"

#include "engine/runtime/timer.h"
#include "game/common_lib/stage/stage_enum.h"
#include "game/contents/fire_mountain/logic/data/local_data.h"
#include "game/logic/game/game_enum.h"
#include "game/stages/boss_dungeon/controller.h"
#include "game/stages/fire_mountain/game_data.h"
#include "game/stages/fire_mountain/scene/scenes.h"
#include "game/stages/fire_mountain/util/util_reward.h"
#include "game/ui/popup/args/act_result_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::stages::fire_mountain {
namespace {

bool show_fire_mountain_result(const act_result_arg& in_arg) {
    return popup_manager::getInstance().show(popup_enums::POPUP_FIRE_MOUNTAIN_RESULT, fire_mountain_result_arg{in_arg});
}

// The cast relies on init_controller, which gives this stage the mode's own controller.
void end_fire_mountain_run(boss_dungeon::act_stage& in_stage, int in_clear_act, double in_gold, double in_ruby) {
    static_cast<controller*>(in_stage.controller())->game_end(in_clear_act, in_gold, in_ruby);
}

} // namespace

// stage_row and record_clear are null in this mode, so shared code has to test them before use.
// special_row holds the same 2 as FIRE_MOUNTAIN_ROW in game_data.cpp.
const boss_dungeon::act_mode FIRE_MOUNTAIN{
    .stage_id = stage_enum::ID_FIRE_MOUNTAIN,
    .game_type = game_enum::GAME_TYPE_FIRE_MOUNTAIN,
    .special_row = 2,
    .atlas = "ingame/fire_mountain/fire_mountain",
    .lobby_popup = popup_enums::POPUP_FIRE_MOUNTAIN_LOBBY,
    .result_popup = popup_enums::POPUP_FIRE_MOUNTAIN_RESULT,
    .show_result = show_fire_mountain_result,
    .end_run = end_fire_mountain_run,
    .gives_story_note = false,
    .deck_gift_place = {330, 850},
    .stage_row = nullptr,
    .record_clear = nullptr,
    .shows_every_monster = false,
    .ends_run_on_popup = true,
};

brain::brain(stage_ingame_abstract* in_stage) : act_brain(in_stage) {}

void brain::init_game_data() { game_data_ = engine::make<fire_mountain::game_data>(); }

void brain::init() {
    act_brain::init();
    dungeon_data_ = engine::make<contents::fire_mountain::logic::data::local_data>();
    dungeon_data_->add_event_listener(EventIDManager::EVENT_LOADED_DATA, this, &brain::on_table_answered);
    // A failure comes inside the read; it is told after the same wait as a success.
    dungeon_data_->add_event_listener(EventIDManager::EVENT_LOAD_DATA_FAIL, this, [this] {
        engine::set_timeout({this, &brain::on_table_answered}, table_reader_base::LATER_ANSWER_MS);
    });
    // Comes last because a failure is reported inside this call; a listener added afterwards would
    // miss it and the stage would go on waiting.
    dungeon_data_->load_data();
}

const fire_mountain_data* brain::dungeon_data() const { return dungeon_data_ ? dungeon_data_->data() : nullptr; }

// The event does not say whether the read succeeded, so users of the row have to check
// dungeon_data() for null.
void brain::on_table_answered() { dispatch_event(EVENT_LOADED); }

bool brain::clear() {
    // The listeners go before the reference does, so a late answer from the table cannot call into
    // a cleared brain. The test covers a clear without an init.
    if (dungeon_data_) dungeon_data_->remove_event_listeners(this);
    dungeon_data_.reset();
    return act_brain::clear();
}

// The unchecked cast holds because init_brain makes this mode's brain, whose init_game_data makes
// this type.
fire_mountain::game_data* stage_fire_mountain::game_data() const {
    return static_cast<fire_mountain::game_data*>(game_data_abstract());
}

void stage_fire_mountain::init_brain() {
    engine::ref<fire_mountain::brain> made = engine::make<fire_mountain::brain>(this);
    // The flag is set before the check, so that the check can count the brain as loaded.
    made->add_event_listener(brain::EVENT_LOADED, this, [this] {
        is_loaded_brain_ = true;
        check_complete_load();
    });
    brain_ = made;
}

void controller::init_util_reward() { util_reward_ = engine::make<fire_mountain::util::util_reward>(); }

void stage_fire_mountain::init_controller() { controller_ = engine::make<fire_mountain::controller>(this); }

engine::ref<boss_dungeon::scene::act_bg_scene> stage_fire_mountain::make_bg_scene() const {
    return engine::make<scene::bg_scene>();
}

engine::ref<boss_dungeon::scene::act_ui_scene> stage_fire_mountain::make_ui_scene() const {
    return engine::make<scene::ui_scene>();
}

engine::ref<boss_dungeon::scene::act_deco_btm_scene> stage_fire_mountain::make_deco_btm_scene() const {
    return engine::make<scene::deco_btm_scene>();
}

engine::ref<boss_dungeon::scene::act_deco_scene> stage_fire_mountain::make_deco_scene() const {
    return engine::make<scene::deco_scene>(atlas_dungeon());
}

// False for a null brain as well. prepare_run_data casts the brain without a test, so it needs
// this to be true.
bool stage_fire_mountain::has_mode_brain() const { return dynamic_cast<const fire_mountain::brain*>(brain()); }

void stage_fire_mountain::prepare_run_data() {
    fire_mountain::game_data& run = *game_data();
    // The reset comes first, since it would otherwise undo what the row sets. With a null row
    // set_dungeon_data changes nothing and the run stays as reset.
    run.reset();
    run.set_dungeon_data(static_cast<const fire_mountain::brain*>(brain())->dungeon_data());
}

bool stage_fire_mountain::clear_brain() {
    if (brain()) brain()->remove_event_listeners(this);
    return act_stage::clear_brain();
}

// The fallen team waits for a revival, though the run's result is not a failure yet.
bool stage_fire_mountain::is_waiting_for_revival(const brain_abstract& in_brain) const {
    if (!dynamic_cast<const fire_mountain::brain*>(&in_brain)) return mode_rules::is_waiting_for_revival(in_brain);
    const auto* const machine = in_brain.state_machine();
    // States are shared instances, so comparing addresses is enough to tell which one is current.
    // Without a state machine the answer is false.
    return machine && machine->current_state() == &engine::instance<states::state_revival_wait>();
}

} // namespace packbound::stages::fire_mountain
