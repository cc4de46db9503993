#include "game/stages/infinite_bridge/stage_infinite_bridge.h"

#include "game/common_lib/image/texture_atlas_loader.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/reward/ui/reward_list.h"
#include "game/stages/game/scene/character_scene.h"
#include "game/stages/game/scene/scene.h"
#include "game/stages/infinite_bridge/brain.h"
#include "game/stages/infinite_bridge/controller.h"
#include "game/stages/infinite_bridge/scene/ui_scene.h"
#include "game/stages/infinite_bridge/state/idle_states.h"
#include "game/stages/infinite_bridge/state/intro/intro_states.h"
#include "game/stages/ingame_abstract/stage_with_hud_impl.h"
#include "game/stages/ingame_abstract/state/battle_steps.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/theme.h"

namespace packbound::stages {
template class stage_with_hud<infinite_bridge::scene::ui_scene, hud_held_by_stage<infinite_bridge::scene::ui_scene>>;
}

namespace packbound::stages::infinite_bridge {
namespace {

using namespace scene_enum;

// The curtain stays a moment over the loaded stage, as over the other modes'.
constexpr double SHOW_DELAY_MS = 1500;

// The screens of the bridge that are built afresh on every visit.
constexpr int VISIT_POPUPS[] = {
    popup_enums::POPUP_INFINITE_BRIDGE_LOBBY.value, popup_enums::POPUP_INFINITE_BRIDGE_RESULT.value,
    popup_enums::POPUP_INFINITE_BRIDGE_REVIVAL.value, popup_enums::POPUP_INFINITE_BRIDGE_COMMON_POPUP.value,
    popup_enums::POPUP_INFINITE_BRIDGE_REBIRTH_REVIVAL.value};

} // namespace

infinite_bridge::brain& brain_of(const stage_infinite_bridge& in_stage) {
    return static_cast<infinite_bridge::brain&>(*in_stage.brain());
}

// The bridge names a wave's boss in red however it comes, says nothing else of the graves, shows the floor, and puts
// the boss on its panel.
mode_rules::appearance_telling stage_infinite_bridge::telling() const {
    return {.names_boss_always = true,
            .boss_notice_color = theme::NOTICE_ALERT,
            .is_talkative = false,
            .floor_label = std::to_string(game_data() ? game_data()->stage_level : 0) + "F",
            .shows_boss_panel = true,
            .shows_gauges_at_start_line = true};
}

bool is_bridge_stage(stage_ingame_abstract* in_stage) {
    return dynamic_cast<stage_infinite_bridge*>(in_stage) != nullptr;
}

// The brain tells a tick later that its reward table is in; the stage hears it from the brain's making.
void stage_infinite_bridge::init_brain() {
    brain_ = engine::make<infinite_bridge::brain>(this);
    brain_of(*this).add_event_listener(brain::EVENT_LOADED, this, [this] {
        is_loaded_brain_ = true;
        check_complete_load();
    });
}

void stage_infinite_bridge::init_controller() { controller_ = engine::make<infinite_bridge::controller>(this); }

void stage_infinite_bridge::init_atlas() {
    stage_ingame_abstract::init_atlas();
    // The stage owns the request, so that an answer after the visit reaches nobody.
    load_atlas_required(atlas_paths::of("ingame/infinite_bridge/infinite_bridge"),
                        {this, [this](engine::texture_atlas* in_atlas) {
                             if (!in_atlas) return;
                             atlas_dungeon_ = in_atlas;
                             check_complete_load_atlas();
                         }});
}

bool stage_infinite_bridge::init_contents() {
    stage_ingame_abstract::init_contents();
    // The ground builds as it joins the scene: listen before it joins.
    bg_scene_ = engine::make<infinite_bridge::bg_scene>();
    bg_scene_->add_event_listener(infinite_bridge::bg_scene::EVENT_COMPLETE_LOAD, this, [this] {
        is_loaded_bg_scene_ = true;
        check_complete_load();
    });
    scene()->add_child(SCENE_BG, bg_scene_.get());
    ui_scene_ = make_in<infinite_bridge::ui_scene>(*scene(), SCENE_UI, atlas_dungeon_.get());
    deco_btm_scene_ = make_in<infinite_bridge::deco_btm_scene>(*scene(), SCENE_DECORATION_BTM);
    deco_scene_ = make_in<infinite_bridge::deco_scene>(*scene(), SCENE_DECORATION);
    deco_top_scene_ = make_in<infinite_bridge::deco_top_scene>(*scene(), SCENE_DECORATION_TOP, atlas_dungeon_.get());
    ui_scene_->init_boss_info();
    check_complete_load();
    return true;
}

bool stage_infinite_bridge::clear_brain() {
    if (brain()) brain()->remove_event_listener(brain::EVENT_LOADED, this);
    return stage_ingame_abstract::clear_brain();
}

bool stage_infinite_bridge::check_complete_load() {
    if (!report_load_when(*this, is_loaded_bg_scene_ && is_loaded_brain_)) return false;
    ui_scene_->init_gold_ui();
    complete_load();
    timeout_obj_.set_timeout({this, &stage_infinite_bridge::show}, SHOW_DELAY_MS);
    return true;
}

void stage_infinite_bridge::clear_contents() {
    // Off the frame and the controller's events before the bridge lets its scenes go.
    remove_event();
    if (bg_scene_) bg_scene_->remove_event_listener(infinite_bridge::bg_scene::EVENT_COMPLETE_LOAD, this);
    bg_scene_.reset();
    ui_scene_.reset();
    deco_btm_scene_.reset();
    deco_scene_.reset();
    deco_top_scene_.reset();
    atlas_dungeon_.reset();
    is_loaded_bg_scene_ = is_loaded_brain_ = false;
    for (const int id : VISIT_POPUPS) popup_manager::getInstance().remove_item(id);
    stage_ingame_abstract::clear_contents();
}

infinite_bridge::bg_list* stage_infinite_bridge::bg() const { return bg_scene_ ? bg_scene_->bg() : nullptr; }

stages::skill_bg_effect* stage_infinite_bridge::skill_bg_effect() const {
    return deco_btm_scene_ ? deco_btm_scene_->skill_bg_effect() : nullptr;
}

// The sky beneath stays where it drifted to; the magic circles on the ground are left to end by themselves.
void stage_infinite_bridge::reset() {
    if (!bg_scene_) return;
    stage_ingame_abstract::reset();
    bg_scene_->reset();
    ui_scene_->reset();
    deco_scene_->reset();
    deco_top_scene_->reset();
}

bool stage_infinite_bridge::start_game_internal() {
    if (!stages::prepare_run(this)) return false;
    return brain()->set_start_game_state();
}

bool stage_infinite_bridge::start_game_consecutively() {
    if (!brain() || !brain()->is_idle_mode()) return false;
    reward_list()->reset();
    reward_list()->reset_item_vec();
    ui_scene_->reset();
    deco_scene_->reset();
    deco_top_scene_->reset();
    deco_btm_scene_->reset();
    character_scene()->start_game_consecutively();
    game_data()->reset();
    game_data()->set_reward_info(brain_of(*this).reward_data());
    obj::item_manager::getInstance().reset_use_revival_item();
    popup_manager::getInstance().hide(popup_enums::POPUP_STAT);
    state_machine()->change_state(&engine::instance<state_intro_run>());
    return true;
}

bool stage_infinite_bridge::onEnterFrame() {
    if (!stage_ingame_abstract::onEnterFrame() || !deco_top_scene_) return false;
    // The sky and the clouds keep their own pace, whatever the game speed; both are built once on the screen.
    if (infinite_bridge::cloud_list* const clouds = deco_top_scene_->cloud()) clouds->update(real_elapsed_time());
    if (infinite_bridge::bg_list* const sky = bg()) sky->move_btm(real_elapsed_time());
    return true;
}

bool stage_infinite_bridge::update_bg(double in_move, bool) {
    if (in_move == 0 || !bg()) return false;
    return bg()->move(in_move);
}

bool stage_infinite_bridge::move_result(double in_move) {
    if (!bg_scene_ || !bg_scene_->result_scene()) return false;
    for (engine::display_object* const piece : std::initializer_list<engine::display_object*>{
             bg_scene_->result_scene(), bg_scene_->gateway_scene(), deco_scene_->door()})
        piece->set_y(piece->y() + in_move);
    return true;
}

hand_over_state* stage_infinite_bridge::bridge_state() const { return &state::state_bridge::getInstance(); }

// A paid revival answers only in the fail states, and the team is left lying while the screens over it change it.
bool stage_infinite_bridge::is_waiting_for_revival(const brain_abstract& in_brain) const {
    const auto* const machine = in_brain.state_machine();
    if (!machine) return false;
    const auto* const current = machine->current_state();
    return current == &engine::instance<infinite_bridge::state_stage_fail>() ||
           current == &engine::instance<infinite_bridge::state_rebirth_fail>();
}

} // namespace packbound::stages::infinite_bridge
