/*
 * Runs the campaign stage from building its layers to leaving them, and starts one stage after
 * another in between. Two waits are kept apart. The ground's first load leads through
 * check_complete_load to showing the stage. Later, each start asks start_assets_ready for the
 * intro band, the ground and the boss pieces; while one is out, is_waiting_start_ is set, and the
 * reports of the band, the boss room and the boss atlas repeat the start through
 * check_complete_load_start. Boss pieces outlive a run and go when a stage without a boss starts
 * or the contents are cleared.
 */
#include "game/stages/game/stage_field.h"

#include "game/common_lib/image/texture_atlas_loader.h"
#include "game/loading/loading_manager.h"
#include "game/logic/achievement/achievement_enum.h"
#include "game/logic/achievement/achievement_manager.h"
#include "game/logic/stage_data/info/stage_data_info_manager.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/reward/ui/reward_list.h"
#include "game/stages/game/bg/bg_list.h"
#include "game/stages/game/brain.h"
#include "game/stages/game/controller.h"
#include "game/stages/game/game_ui/minimap/minimap.h"
#include "game/stages/game/intro/intro_list.h"
#include "game/stages/game/scene/boss_room_pieces.h"
#include "game/stages/game/scene/character_scene.h"
#include "game/stages/game/scene/field_layers.h"
#include "game/stages/game/scene/scene.h"
#include "game/stages/game/scene/ui_scene.h"
#include "game/stages/game/state/intro/intro_states.h"
#include "game/stages/game/state/state_run.h"
#include "game/stages/ingame_abstract/stage_with_hud_impl.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::stages {
namespace {

using logic::stage_data::stage_data_manager;

constexpr int FIRST_WORLD = 1;
// Shadows drift more slowly than the ground, as if they fell from high above.
constexpr double SHADOW_PACE = 0.7;

int current_stage() { return stage_data_manager::getInstance().current_stage(); }

} // namespace

template class stage_with_hud<stages::ui_scene, hud_held_by_stage<stages::ui_scene>>;

void stage_field::init_brain() { brain_ = engine::make<game::brain>(this); }

void stage_field::init_controller() { controller_ = engine::make<game::controller>(this); }

bool stage_field::init_contents() {
    stage_ingame_abstract::init_contents();
    // The ground builds as it joins the scene, and a cached picture reports at once: listen before it joins.
    bg_scene_ = engine::make<stages::bg_scene>(this);
    bg_scene_->add_event_listener(bg_scene::EVENT_COMPLETE_LOAD, this, [this] {
        is_loaded_bg_scene_ = true;
        check_complete_load();
    });
    scene()->add_child(scene_enum::SCENE_BG, bg_scene_.get());
    ui_scene_ = make_in<stages::ui_scene>(*scene(), scene_enum::SCENE_UI, this);
    deco_btm_scene_ = make_in<stages::deco_btm_scene>(*scene(), scene_enum::SCENE_DECORATION_BTM);
    deco_scene_ = make_in<stages::deco_scene>(*scene(), scene_enum::SCENE_DECORATION);
    // The strip lies above the ground on the same layer.
    intro_list_ = make_in<game::intro::intro_list>(*scene(), scene_enum::SCENE_BG, this);
    // Asked once more now that the HUD and decoration layers exist, for a ground that had already
    // reported while joining.
    check_complete_load();
    return true;
}

bg_list_abstract* stage_field::bg() const { return bg_scene_ ? bg_scene_->bg() : nullptr; }
game::intro::intro_list* stage_field::intro_list() const { return intro_list_; }
stages::bg_scene* stage_field::bg_scene() const { return bg_scene_; }
stages::deco_btm_scene* stage_field::deco_btm_scene() const { return deco_btm_scene_; }
stages::deco_scene* stage_field::deco_scene() const { return deco_scene_; }

// Can be called before the ground is in, as init_contents does; it then returns false and the
// ground's listener calls it again.
bool stage_field::check_complete_load() {
    if (!report_load_when(*this, is_loaded_bg_scene_)) return false;
    ui_scene()->init_gold_ui();
    complete_load();
    show();
    // The ground's own parts come last, once the stage has shown itself.
    if (bg_list_abstract* const list = bg()) list->init();
    return true;
}

// The boss pieces go first, because clear_boss_stage works through the HUD, the lower decoration
// and the ground without checking them. The three are made together in init_contents, so the check
// of the HUD stands for all of them.
void stage_field::clear_contents() {
    remove_event();
    if (intro_list_) intro_list_->dispose();
    if (ui_scene_) clear_boss_stage();
    for (engine::display_object* const layer : std::initializer_list<engine::display_object*>{
             bg_scene_.get(), ui_scene_.get(), deco_btm_scene_.get(), deco_scene_.get()})
        if (layer) layer->dispose();
    intro_list_.reset();
    bg_scene_.reset();
    deco_btm_scene_.reset();
    deco_scene_.reset();
    for (const int id : {int{popup_enums::POPUP_RESULT}, int{popup_enums::POPUP_REVIVAL}})
        popup_manager::getInstance().remove_item(id);
    // The stone's offer closes too: left open, it would stand over the hub and spend a stone there.
    close_revival_questions();
    // Both flags belong to one visit. Left set, the first would let the next visit count as loaded
    // before its own ground had reported.
    is_loaded_bg_scene_ = false;
    is_waiting_start_ = false;
    ui_scene_.reset();
    stage_ingame_abstract::clear_contents();
}

// The three conditions stop at the first that is not ready, so the later ones are not even asked
// until a repeated start gets past it. If the band is still loading, set_type gives false, the
// flag is set and neither the ground nor the boss pieces are requested yet. Once all three answer
// true, the same line clears the flag.
bool stage_field::start_assets_ready() {
    // The field always walks in past the first world's band.
    is_waiting_start_ = !intro_list_->set_type(FIRST_WORLD) || !bg()->set_bg(current_stage()) || !init_boss_stage();
    if (is_waiting_start_) return false;
    loading_manager::getInstance().hide_circle();
    return true;
}

// The waiting flag is only read here; start_assets_ready writes it anew on its next call, so a
// start that finds another load outstanding goes on waiting for that one.
bool stage_field::check_complete_load_start() {
    if (!is_waiting_start_ || !controller() || !game_data()) return false;
    if (game_data()->is_start_consecutively) {
        // init_controller makes a game::controller for this stage, which is what the cast relies
        // on.
        static_cast<game::controller*>(controller())->onNextStage();
        return true;
    }
    return controller()->start_game();
}

bool stage_field::complete_load_intro() { return check_complete_load_start(); }

bool stage_field::complete_load_bg_boss_stage() {
    // Set before the start is asked, since init_boss_stage reads it on the way back.
    is_loaded_boss_stage_bg_ = true;
    check_complete_load_start();
    return true;
}

// True only when both the atlas and the room are in; they load independently and may end in either
// order. On a first boss start both are requested and the answer is false. If the atlas comes
// first, its repeated start finds the room still out and gets false again; the room's report then
// finds both and gets true.
bool stage_field::init_boss_stage() {
    if (!stage_data_manager::is_boss_stage(current_stage())) return true;
    // A room that a reset took away has to be made and loaded again.
    if (!bg_scene_->bg_boss_stage()) is_loaded_boss_stage_bg_ = false;
    if (atlas_boss_stage_ && is_loaded_boss_stage_bg_) return true;
    loading_manager::getInstance().show_circle();
    // The layer that takes the gate owns the request, so that an answer after this visit reaches nobody. One request
    // at a time: a second answer would build a second gate.
    if (!atlas_boss_stage_ && !std::exchange(did_ask_boss_atlas_, true))
        load_atlas_required(atlas_paths::of("ingame/boss_stage/boss_stage"),
                            {deco_btm_scene_, [this](engine::texture_atlas* in_atlas) {
                                 // Nothing to build once the field has been left, or without the atlas.
                                 if (!in_atlas || !ui_scene_) return;
                                 // Kept before the start is repeated at the end of this callback,
                                 // because init_boss_stage looks for it to tell whether the atlas
                                 // is in.
                                 atlas_boss_stage_ = in_atlas;
                                 ui_scene()->init_boss_stage();
                                 ui_scene()->init_boss_info();
                                 deco_btm_scene_->init_boss_gate(in_atlas);
                                 check_complete_load_start();
                             }});
    if (!is_loaded_boss_stage_bg_) bg_scene_->init_bg_boss_stage();
    return false;
}

// Drops the flags together with the pieces they describe, so that the next boss stage requests its
// atlas and room afresh. It runs at each start of a stage without a boss, so also when there is
// nothing to let go, but it needs the three layers to exist.
void stage_field::clear_boss_stage() {
    is_loaded_boss_stage_bg_ = false;
    did_ask_boss_atlas_ = false;
    atlas_boss_stage_.reset();
    ui_scene()->clear_boss_stage();
    ui_scene()->clear_boss_info();
    deco_btm_scene_->clear_boss_gate();
    bg_scene_->clear_bg_boss_stage();
}

void stage_field::reset() {
    // The other layers are made along with the ground, so this one check covers them too.
    if (!bg_scene_) return;
    stage_ingame_abstract::reset();
    bg_scene_->reset();
    ui_scene_->reset();
    deco_scene_->reset();
    deco_btm_scene_->reset();
}

bool stage_field::start_game_internal() {
    if (!brain() || brain()->is_ready_mode()) return false;
    show_internal();
    reset();
    // The record can be asked here because the reset has been done; start_game_consecutively has
    // to ask the stage manager instead.
    if (!game_data()->is_boss_stage()) clear_boss_stage();
    // The HUD's own reset leaves the panels shown or hidden as they were, so hiding them takes
    // this call.
    controller()->set_visible_ui(false);
    bg()->show();
    character_scene()->start_game();
    reward_list()->reset_item_vec();
    obj::item_manager::getInstance().reset_use_revival_item();
    game_data()->set_start_time();
    // Only the full start refreshes a boss stage's cooldown and reports the stage start to the
    // achievements; start_game_consecutively does neither itself.
    if (game_data()->is_boss_stage())
        logic::stage_data::info::stage_data_info_manager::getInstance().refresh_cooltime(
            stage_data_manager::getInstance().current_level(), game_data()->stage_level);
    popup_manager::getInstance().hide(popup_enums::POPUP_STAT);
    logic::achievement::achievement_manager::getInstance().dispatch_complete(
        logic::achievement::achievement_enum::ID_STAGE_START);
    return brain()->set_start_game_state();
}

// Unlike the full start, this resets the HUD and the decorations but not the ground layer, as the
// team walks on over it. The run record describes the cleared stage until its own reset further
// down, so whatever needs to know the coming stage before that must use is_boss_ahead.
bool stage_field::start_game_consecutively() {
    if (!brain() || !brain()->is_idle_mode()) return false;
    // The result has already made the coming stage the current one.
    const bool is_boss_ahead = stage_data_manager::is_boss_stage(current_stage());
    reward_list()->reset();
    reward_list()->reset_item_vec();
    ui_scene_->reset();
    deco_scene_->reset();
    deco_btm_scene_->reset();
    character_scene()->start_game_consecutively();
    if (!is_boss_ahead) clear_boss_stage();
    bg()->set_visible_light(true);
    game_data()->reset();
    // The HUD was reset while the record still held the stage just cleared: mark a boss ahead now.
    if (ui_scene()->minimap()) ui_scene()->minimap()->reset(game_data()->is_boss_stage());
    obj::item_manager::getInstance().reset_use_revival_item();
    game_data()->set_start_time();
    state_machine()->change_state(&engine::instance<game::state::intro::state_intro_run>());
    popup_manager::getInstance().hide(popup_enums::POPUP_STAT);
    return true;
}

bool stage_field::onEnterFrame() {
    if (!stage_ingame_abstract::onEnterFrame()) return false;
    bg()->move_btm(real_elapsed_time());
    return true;
}

// A zero move changes nothing and gives false. Otherwise the ground and walls take the full step
// and the shadows a part of it: a move of 10 shifts the walls by 10 and the shadows by 7. The
// walls and shadows may be absent and are then skipped.
bool stage_field::update_bg(double in_move, bool in_need_make_new_item) {
    if (in_move == 0) return false;
    bg()->move(in_move);
    if (wall_list* const walls = deco_scene_->wall_list()) walls->update(in_move, in_need_make_new_item);
    if (shadow_list* const shadows = deco_scene_->shadow_list())
        shadows->update(in_move * SHADOW_PACE, in_need_make_new_item);
    return true;
}

// The door lies on the decoration layer and the gateway on the ground's, so they stay together
// only because both get the same step. All three pieces have to exist whenever the ground layer
// does.
bool stage_field::move_result(double in_move) {
    if (!bg_scene_) return false;
    for (engine::display_object* const piece : std::initializer_list<engine::display_object*>{
             bg_scene_->result_scene(), bg_scene_->gateway_scene(), deco_scene_->door()})
        piece->set_y(piece->y() + in_move);
    return true;
}

stages::skill_bg_effect* stage_field::skill_bg_effect() const {
    return deco_btm_scene_ ? deco_btm_scene_->skill_bg_effect() : nullptr;
}

mode_rules::appearance_telling stage_field::telling() const {
    return {.floor_label = std::to_string(game_data()->stage_level) + "F"};
}

// Empty before the contents are built. Afterwards the room can still be null, which
// init_boss_stage takes as a sign that it must be loaded again.
boss_room_pieces stage_field::boss_pieces() const {
    if (!bg_scene_) return {};
    return {.boss_room = bg_scene_->bg_boss_stage(),
            .gateway = bg_scene_->gateway_scene(),
            .gate = deco_btm_scene_->boss_gate(),
            .gateway_door = deco_scene_->door()};
}

bool stage_field::may_monsters_hide(const stages::game_data_abstract& in_run) const {
    return !game_data()->did_appear_special_type && mode_rules::may_monsters_hide(in_run);
}

// Kept in the run record, where may_monsters_hide looks first: once it is set, the shared rule is
// no longer asked.
void stage_field::mark_special_appearance() { game_data()->did_appear_special_type = true; }

hand_over_state* stage_field::bridge_state() const { return &game::state::state_bridge::getInstance(); }

} // namespace packbound::stages
