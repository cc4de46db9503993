#include "game/stages/cube_dungeon/stage_cube_dungeon.h"

#include "game/common_lib/image/texture_atlas_loader.h"
#include "game/contents/cube_dungeon/logic/cube_dungeon_entry.h"
#include "game/contents/cube_dungeon/logic/cube_dungeon_manager.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/reward/ui/reward_list.h"
#include "game/stages/cube_dungeon/brain.h"
#include "game/stages/cube_dungeon/controller.h"
#include "game/stages/cube_dungeon/scene/cube_dungeon_scenery.h"
#include "game/stages/cube_dungeon/state/cube_dungeon_states.h"
#include "game/stages/game/bg/stacked_backdrop.h"
#include "game/stages/game/game_ui/gain_reward/gain_reward.h"
#include "game/stages/game/game_ui/hud/hud_btm.h"
#include "game/stages/game/game_ui/word/word.h"
#include "game/stages/game/scene/character_scene.h"
#include "game/stages/game/scene/scene.h"
#include "game/stages/ingame_abstract/stage_with_hud_impl.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::stages {
template class stage_with_hud<cube_dungeon::scene::ui_scene, hud_held_by_stage<cube_dungeon::scene::ui_scene>>;
}

namespace packbound::stages::cube_dungeon {
namespace {

/// The field settles behind the curtain before the run begins.
constexpr double SHOW_DELAY_MS = 1500;

logic::cube_dungeon::cube_dungeon_manager& rules() { return logic::cube_dungeon::cube_dungeon_manager::getInstance(); }

} // namespace

void stage_cube_dungeon::init_brain() {
    brain_ = engine::make<cube_dungeon::brain>(this);
    // Right after the brain is made: its report comes a turn later, whether or not the table could be read.
    brain_->add_event_listener(brain::EVENT_LOADED, this, [this] {
        is_loaded_brain_ = true;
        check_complete_load();
    });
}

void stage_cube_dungeon::init_controller() { controller_ = engine::make<cube_dungeon::controller>(this); }

void stage_cube_dungeon::init_atlas() {
    stage_ingame_abstract::init_atlas();
    // The stage owns the request, so that an answer after the visit reaches nobody.
    load_atlas_required(atlas_paths::of("ingame/cube_dungeon/cube_dungeon"),
                        {this, [this](engine::texture_atlas* in_atlas) {
                             atlas_dungeon_ = in_atlas;
                             check_complete_load_atlas();
                         }});
}

bool stage_cube_dungeon::init_contents() {
    stage_ingame_abstract::init_contents();
    bg_scene_ = make_in<cube_dungeon::scene::bg_scene>(*scene(), scene_enum::SCENE_BG);
    bg_scene_->add_event_listener(cube_dungeon::scene::bg_scene::EVENT_COMPLETE_LOAD, this, [this] {
        is_loaded_bg_scene_ = true;
        check_complete_load();
    });
    ui_scene_ = make_in<cube_dungeon::scene::ui_scene>(*scene(), scene_enum::SCENE_UI);
    ui_scene_->init(atlas_dungeon_.get());
    deco_btm_scene_ = make_in<cube_dungeon::scene::deco_btm_scene>(*scene(), scene_enum::SCENE_DECORATION_BTM);
    deco_scene_ =
        make_in<cube_dungeon::scene::deco_scene>(*scene(), scene_enum::SCENE_DECORATION, atlas_dungeon_.get());
    check_complete_load();
    return true;
}

cube_dungeon::bg::bg_list* stage_cube_dungeon::bg() const { return bg_scene_ ? bg_scene_->bg() : nullptr; }

bool stage_cube_dungeon::check_complete_load() {
    if (!report_load_when(*this, is_loaded_brain_ && is_loaded_bg_scene_)) return false;
    complete_load();
    timeout_obj_.set_timeout({this, &stage_cube_dungeon::show}, SHOW_DELAY_MS);
    return true;
}

void stage_cube_dungeon::clear_contents() {
    // Nothing is heard any more while the scenes go.
    remove_event();
    if (bg_scene_) bg_scene_->remove_event_listener(cube_dungeon::scene::bg_scene::EVENT_COMPLETE_LOAD, this);
    // The scenes go with what they hold here, before the mode lets go of its atlas and its popups.
    bg_scene_.dispose_and_reset();
    ui_scene_.dispose_and_reset();
    deco_btm_scene_.dispose_and_reset();
    deco_scene_.dispose_and_reset();
    rules().dungeon_index = -1;
    game_manager::getInstance().game_type(game_enum::GAME_TYPE_NORMAL);
    atlas_dungeon_.reset();
    is_loaded_bg_scene_ = false;
    is_loaded_brain_ = false;
    // A revival question left open would stand over the hub and spend rubies there for a run that is gone.
    close_revival_questions();
    remove_mode_popups({popup_enums::POPUP_CUBE_DUNGEON_LOBBY, popup_enums::POPUP_CUBE_DUNGEON_RESULT});
    stage_ingame_abstract::clear_contents();
}

bool stage_cube_dungeon::clear_brain() {
    if (brain()) brain()->remove_event_listeners(this);
    return stage_ingame_abstract::clear_brain();
}

void stage_cube_dungeon::reset() {
    if (!bg_scene_) return;
    stage_ingame_abstract::reset();
    bg_scene_->reset();
    ui_scene_->reset();
    deco_btm_scene_->reset();
    deco_scene_->reset();
    game_data()->set_cube_monster_index(rules().dungeon_index, static_cast<const cube_dungeon::brain*>(brain()));
}

bool stage_cube_dungeon::start_game_internal() {
    if (!stages::prepare_run(this)) return false;
    if (!brain()->set_start_game_state()) return false;
    // The run has begun, so the entry paid for it is spent.
    logic::cube_dungeon::settle_entry(rules().dungeon_index);
    return true;
}

stages::skill_bg_effect* stage_cube_dungeon::skill_bg_effect() const {
    return deco_btm_scene_ ? deco_btm_scene_->skill_bg_effect() : nullptr;
}

// The fallen team waits for a revival, which the shared controller grants only now.
bool stage_cube_dungeon::is_waiting_for_revival(const brain_abstract& in_brain) const {
    return in_brain.state_machine() && in_brain.state_machine()->current_state() ==
                                           &engine::instance<cube_dungeon::state::battle::state_revival_wait>();
}

} // namespace packbound::stages::cube_dungeon
