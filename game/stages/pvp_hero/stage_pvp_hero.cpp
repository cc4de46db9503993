/*
 * Fits the duel's own brain, controller, atlas and four scenes into the shared in-game stage. The
 * duel's atlas has to be in before the skeleton load may start; later the background scene's event
 * lets the stage report itself loaded, and the showing follows after a delay. Teardown goes the
 * other way: listeners first, then the scenes, then the atlas the HUD draws from.
 */
#include "game/stages/pvp_hero/stage_pvp_hero.h"

#include "game/common_lib/image/texture_atlas_loader.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/reward/ui/reward_list.h"
#include "game/stages/game/effect/skill_bg_effect/skill_bg_effect.h"
#include "game/stages/game/scene/character_scene.h"
#include "game/stages/game/scene/scene.h"
#include "game/stages/ingame_abstract/mode_rules.h"
#include "game/stages/pvp_hero/brain.h"
#include "game/stages/pvp_hero/controller.h"
#include "game/stages/pvp_hero/scene/deco_scene.h"
#include "game/stages/pvp_hero/scene/ui_scene.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::stages::pvp_hero {
namespace {

/// The field settles behind the curtain before the duel begins.
constexpr double SHOW_DELAY_MS = 1500;

} // namespace

void stage_pvp_hero::init_brain() { brain_ = engine::make<pvp_hero::brain>(this); }

void stage_pvp_hero::init_controller() { controller_ = engine::make<pvp_hero::controller>(this); }

stages::game_ui::skill* stage_pvp_hero::skill() const { return ui_scene_ ? ui_scene_->skill() : nullptr; }

bool stage_pvp_hero::update_ui_scene(double in_elapsed_time, bool in_need_update_cooltime) {
    // The HUD's answer is dropped, so a frame that comes before the HUD is built still counts as
    // updated.
    if (ui_scene_) ui_scene_->update(in_elapsed_time, in_need_update_cooltime);
    return true;
}

void stage_pvp_hero::init_atlas() {
    stage_ingame_abstract::init_atlas();
    load_atlas_required(atlas_paths::of("ingame/pvp_hero/pvp_hero"), {this, [this](engine::texture_atlas* in_atlas) {
                                                                          // Set before the check, which takes a non-null atlas
                                                                          // as the sign that the duel's own load is done.
                                                                          atlas_ = in_atlas;
                                                                          check_complete_load_atlas();
                                                                      }});
}

bool stage_pvp_hero::init_contents() {
    stage_ingame_abstract::init_contents();
    bg_scene_ = make_in<pvp_hero::scene::bg_scene>(*scene(), scene_enum::SCENE_BG);
    is_loaded_bg_scene_ = false;
    bg_scene_->add_event_listener(pvp_hero::scene::bg_scene::EVENT_COMPLETE_LOAD, this, [this] {
        is_loaded_bg_scene_ = true;
        check_complete_load();
    });
    ui_scene_ = make_in<pvp_hero::scene::ui_scene>(*scene(), scene_enum::SCENE_UI, atlas_.get());
    deco_btm_scene_ = make_in<pvp_hero::scene::deco_btm_scene>(*scene(), scene_enum::SCENE_DECORATION_BTM);
    deco_scene_ = make_in<pvp_hero::scene::deco_scene>(*scene(), scene_enum::SCENE_DECORATION);
    // While the backdrop is still loading this answers false and does nothing more; the listener
    // above asks again when the pictures are in.
    check_complete_load();
    return true;
}

stages::skill_bg_effect* stage_pvp_hero::skill_bg_effect() const {
    // Null also while the decoration exists but has not joined the field, since it makes the
    // effect only then.
    return deco_btm_scene_ ? deco_btm_scene_->skill_bg_effect() : nullptr;
}

pvp_hero::bg::bg_list* stage_pvp_hero::bg() const { return bg_scene_ ? bg_scene_->bg() : nullptr; }

bool stage_pvp_hero::check_complete_load() {
    if (!report_load_when(*this, is_loaded_bg_scene_)) return false;
    complete_load();
    timeout_obj_.set_timeout({this, &stage_pvp_hero::show}, SHOW_DELAY_MS);
    return true;
}

void stage_pvp_hero::clear_contents() {
    // Nothing is heard any more while the scenes go.
    remove_event();
    if (bg_scene_) bg_scene_->remove_event_listener(pvp_hero::scene::bg_scene::EVENT_COMPLETE_LOAD, this);
    // The four scenes go with what they hold before the popups and the shared parts.
    bg_scene_.dispose_and_reset();
    deco_btm_scene_.dispose_and_reset();
    deco_scene_.dispose_and_reset();
    ui_scene_.dispose_and_reset();
    // Released after the HUD, which holds only a plain pointer to it.
    atlas_.reset();
    is_loaded_bg_scene_ = false;
    // The game type is the hub's to set back.
    remove_mode_popups({popup_enums::POPUP_PVP_HERO_LOBBY, popup_enums::POPUP_PVP_HERO_PAUSE});
    stage_ingame_abstract::clear_contents();
}

void stage_pvp_hero::reset() {
    // The background scene stands for all four: `init_contents` makes them in one go and
    // `clear_contents` drops them together, so the calls below need no tests of their own.
    if (!bg_scene_) return;
    stage_ingame_abstract::reset();
    bg_scene_->reset();
    ui_scene_->reset();
    deco_scene_->reset();
}

bool stage_pvp_hero::start_game_internal() {
    // A refused run leaves the brain in the state it was in.
    if (!stages::prepare_run(this)) return false;
    brain()->set_start_game_state();
    return true;
}

} // namespace packbound::stages::pvp_hero
