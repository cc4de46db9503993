/*
 * Runs a ten-act stage from loading to teardown, and gives the boss dungeon its row of rules, its
 * brain, its controller and its scenes. The mode's atlas comes first, then `init_contents` builds
 * the layers on it, and the stage is shown a little after the bridge has told that it is in. Each
 * run then goes through `reset`, `start_game_internal` and the scrolling calls on the same
 * contents. `clear_contents` undoes the visit, flags included, so that the next one loads from the
 * start.
 */
#include "game/stages/boss_dungeon/stage_boss_dungeon.h"

#include "game/common_lib/image/texture_atlas_loader.h"
#include "game/common_lib/stage/stage_enum.h"
#include "game/logic/boss_dungeon/boss_dungeon_connect_manager.h"
#include "game/logic/boss_dungeon/boss_dungeon_manager.h"
#include "game/logic/dungeon/dungeon_entry_credit.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/leaderboard/leaderboard_manager.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/reward/ui/reward_list.h"
#include "game/stages/boss_dungeon/brain.h"
#include "game/stages/boss_dungeon/controller.h"
#include "game/stages/boss_dungeon/game_data.h"
#include "game/stages/boss_dungeon/scene/scenes.h"
#include "game/stages/boss_dungeon/scene/ui_scene.h"
#include "game/stages/boss_dungeon/util/util_reward.h"
#include "game/stages/game/deco/magic_print.h"
#include "game/stages/game/deco/shadow/shadow_list.h"
#include "game/stages/game/deco/wall/wall_list.h"
#include "game/stages/game/effect/skill_bg_effect/skill_bg_effect.h"
#include "game/stages/game/scene/character_scene.h"
#include "game/stages/game/scene/scene.h"
#include "game/stages/ingame_abstract/stage_with_hud_impl.h"
#include "game/ui/popup/args/act_result_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::stages {
// The header declares this instantiation extern, so the base's members are compiled here, where
// the implementation header is included.
template class stage_with_hud<boss_dungeon::scene::act_ui_scene, hud_held_by_stage<boss_dungeon::scene::act_ui_scene>>;
}

namespace packbound::stages::boss_dungeon {
namespace {

constexpr double SHOW_DELAY_MS = 1500;
// The side shadows hang above the bridge, so they pass more slowly.
constexpr double SHADOW_PACE = 0.7;

bool show_boss_dungeon_result(const act_result_arg& in_arg) {
    return popup_manager::getInstance().show(popup_enums::POPUP_BOSS_DUNGEON_RESULT, boss_dungeon_result_arg{in_arg});
}

// The leaderboard's score and the server's report of the run.
void report_boss_dungeon_end(act_stage& in_stage, int in_clear_act, double in_gold, double in_ruby) {
    // The cast is not checked at run time: it holds because this function is reached through the
    // boss dungeon's row, which `stage_boss_dungeon` hands to its base. Without run data nothing
    // is reported.
    const boss_dungeon::game_data* const run = static_cast<stage_boss_dungeon&>(in_stage).game_data();
    if (!run) return;
    logic::leaderboard::leaderboard_manager::getInstance().boss_dungeon_end(run->current_index(), in_clear_act);
    logic::boss_dungeon::boss_dungeon_connect_manager::getInstance().game_end(run->current_index(), in_clear_act,
                                                                              in_gold, in_ruby);
}

int played_row(const act_stage& in_stage) {
    const boss_dungeon::game_data* const run = static_cast<const stage_boss_dungeon&>(in_stage).game_data();
    // Row 0 also stands for a stage that has no run data yet.
    return run ? run->current_index() : 0;
}

void record_boss_dungeon_clear() { logic::boss_dungeon::boss_dungeon_manager::getInstance().dungeon_clear(); }

} // namespace

// A stage keeps a reference to its row and no copy, so a row must outlive its stage, as an object
// at namespace scope does.
const act_mode BOSS_DUNGEON{
    .stage_id = stage_enum::ID_BOSS_DUNGEON,
    .game_type = game_enum::GAME_TYPE_BOSS_DUNGEON,
    .special_row = 0,
    .atlas = "ingame/boss_dungeon/boss_dungeon",
    .lobby_popup = popup_enums::POPUP_BOSS_DUNGEON_LOBBY,
    .result_popup = popup_enums::POPUP_BOSS_DUNGEON_RESULT,
    .show_result = show_boss_dungeon_result,
    .end_run = report_boss_dungeon_end,
    .gives_story_note = true,
    .deck_gift_place = {460, 850},
    .stage_row = played_row,
    .record_clear = record_boss_dungeon_clear,
    .shows_every_monster = true,
    .ends_run_on_popup = false,
};

act_stage* as_act_stage(stage_ingame_abstract* in_stage) { return dynamic_cast<act_stage*>(in_stage); }

void stage_boss_dungeon::init_brain() { brain_ = engine::make<boss_dungeon::brain>(this); }

void stage_boss_dungeon::init_controller() { controller_ = engine::make<boss_dungeon::controller>(this); }

boss_dungeon::game_data* stage_boss_dungeon::game_data() const {
    // Data of another type gives null as well as no data, so callers have to check the result.
    return dynamic_cast<boss_dungeon::game_data*>(game_data_abstract());
}

void act_stage::init_atlas() {
    stage_ingame_abstract::init_atlas();
    // The skeleton load is held back by `atlas_dungeon_`, so the atlas is stored before the check
    // is made. If none comes, the callback leaves without a check.
    load_atlas_required(atlas_paths::of(mode_.atlas), {this, [this](engine::texture_atlas* in_atlas) {
                                                           if (!in_atlas) return;
                                                           atlas_dungeon_ = in_atlas;
                                                           check_complete_load_atlas();
                                                       }});
}

engine::ref<boss_dungeon::scene::act_bg_scene> stage_boss_dungeon::make_bg_scene() const {
    return engine::make<boss_dungeon::scene::bg_scene>();
}

engine::ref<boss_dungeon::scene::act_ui_scene> stage_boss_dungeon::make_ui_scene() const {
    return engine::make<boss_dungeon::scene::ui_scene>();
}

engine::ref<boss_dungeon::scene::act_deco_btm_scene> stage_boss_dungeon::make_deco_btm_scene() const {
    return engine::make<boss_dungeon::scene::deco_btm_scene>();
}

engine::ref<boss_dungeon::scene::act_deco_scene> stage_boss_dungeon::make_deco_scene() const {
    // The atlas is handed on for the layer's constructor only; the layer neither keeps it nor
    // draws from it.
    return engine::make<boss_dungeon::scene::deco_scene>(atlas_dungeon());
}

bool act_stage::init_contents() {
    stage_ingame_abstract::init_contents();
    // Heard before it joins the scene, which starts the bridge pictures' load.
    bg_scene_ = make_bg_scene();
    bg_scene_->add_event_listener(boss_dungeon::scene::act_bg_scene::EVENT_COMPLETE_LOAD, this, [this] {
        is_loaded_bg_scene_ = true;
        check_complete_load();
    });
    scene()->add_child(scene_enum::SCENE_BG, bg_scene_.get());
    // The HUD builds its pieces on the mode's atlas as soon as it is made, then takes its layer.
    ui_scene_ = make_ui_scene();
    // The HUD's title and act words take their pictures from this atlas, so it has to be in before
    // the contents are built.
    ui_scene()->init(atlas_dungeon_.get());
    scene()->add_child(scene_enum::SCENE_UI, ui_scene_.get());
    deco_btm_scene_ = make_deco_btm_scene();
    scene()->add_child(scene_enum::SCENE_DECORATION_BTM, deco_btm_scene_.get());
    deco_scene_ = make_deco_scene();
    scene()->add_child(scene_enum::SCENE_DECORATION, deco_scene_.get());
    // Made after the words of `init`, the boss's banner and panel are drawn over them. The gold
    // display follows only when the load is complete.
    ui_scene()->init_boss_stage();
    ui_scene()->init_boss_info();
    // The bridge's listener makes the same check. This one covers a bridge that told of its load
    // before the layers were finished.
    check_complete_load();
    return true;
}

boss_dungeon::bg::bridge_list* act_stage::bg() const { return bg_scene_ ? bg_scene_->bg() : nullptr; }

stages::skill_bg_effect* act_stage::skill_bg_effect() const {
    return deco_btm_scene_ ? deco_btm_scene_->skill_bg_effect() : nullptr;
}

bool act_stage::check_complete_load() {
    // Nothing below runs until the bridge is in, so a call that comes too early does no harm and a
    // later one finishes the work.
    if (!report_load_when(*this, is_loaded_bg_scene_)) return false;
    ui_scene()->init_gold_ui();
    complete_load();
    // The stage is shown 1.5 seconds after the load is complete, not at once.
    timeout_obj_.set_timeout({this, &act_stage::show}, SHOW_DELAY_MS);
    return true;
}

bool act_stage::start_game_internal() {
    // The brain is checked first, since the next step calls it. `prepare_run` may still refuse the
    // run.
    if (!has_mode_brain() || !stages::prepare_run(this)) return false;
    brain()->set_start_game_state();
    // Settled only once the start state is set, so a refused start leaves the entry credit as it
    // was.
    logic::dungeon::dungeon_entry_credit::getInstance().settle(mode_.game_type);
    return true;
}

void act_stage::reset() {
    // The scenes are made together in `init_contents`, so the ground layer stands for them all
    // here. The layer under the fighters is left out because nothing of it changes between runs.
    if (!bg_scene_) return;
    stage_ingame_abstract::reset();
    bg_scene_->reset();
    ui_scene_->reset();
    deco_scene_->reset();
}

bool act_stage::update_bg(double in_move, bool in_need_make_new_item) {
    if (in_move == 0 || !bg_scene_) return false;
    bg_scene_->bg()->move(in_move);
    // For a move of 10 the bridge goes down 10 and the shadows 7.
    deco_scene_->shadow_list()->update(in_move * SHADOW_PACE, in_need_make_new_item);
    return true;
}

bool act_stage::move_result(double in_move) {
    if (!deco_scene_) return false;
    // The print lies on the ground, so it goes down with it.
    deco::act_magic_print* const sigil = deco_scene_->magic_print();
    // The moves add up: from its first place at 0, two moves of 5 leave the print at 10.
    sigil->set_y(sigil->y() + in_move);
    return true;
}

void act_stage::clear_contents() {
    // No frame and no controller heard from here on.
    remove_event();
    // The scenes, each with what it holds: the bridge unheard first, then the HUD and both decoration layers.
    if (bg_scene_) bg_scene_->remove_event_listeners(this);
    // The scenes go before the atlas is let go further down, since the HUD's words were built on
    // it.
    bg_scene_.dispose_and_reset();
    ui_scene_.dispose_and_reset();
    deco_btm_scene_.dispose_and_reset();
    deco_scene_.dispose_and_reset();
    // The game type is shared by the whole game, so it goes back to normal when the mode is left.
    game_manager::getInstance().game_type(game_enum::GAME_TYPE_NORMAL);
    atlas_dungeon_.reset();
    forget_loads();
    // The lobby and the result are built anew for the next visit.
    close_revival_questions();
    // The popups are named by the mode's row, so each ten-act mode removes its own pair.
    remove_mode_popups({mode_.lobby_popup, mode_.result_popup});
    stage_ingame_abstract::clear_contents();
}

// The fallen team waits for a revival, though the run's result is not a failure yet.
bool stage_boss_dungeon::is_waiting_for_revival(const brain_abstract& in_brain) const {
    // A brain of another type is left to the shared rule.
    if (!dynamic_cast<const boss_dungeon::brain*>(&in_brain)) return mode_rules::is_waiting_for_revival(in_brain);
    const auto* const machine = in_brain.state_machine();
    // States are single shared instances, so comparing addresses tells which one is current.
    // Without a state machine the answer is false.
    return machine && machine->current_state() == &engine::instance<states::state_revival_wait>();
}

} // namespace packbound::stages::boss_dungeon
