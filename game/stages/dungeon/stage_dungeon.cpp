/*
 * Runs the dungeon stage from loading to clearing. Two atlases come first, then the scenes are
 * built from them, and the stage shows itself once the entrance picture and the background have
 * both reported. A run then starts through the brain, while the movement calls shift ground,
 * shadows and gateway pieces by the distance they are given. The scenes are made together and
 * dropped together, so a check of the background scene stands for the others once building is
 * done.
 */
#include "game/stages/dungeon/stage_dungeon.h"

#include "game/common_lib/image/texture_atlas_loader.h"
#include "game/logic/dungeon/dungeon_entry_credit.h"
#include "game/logic/dungeon/dungeon_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/util/text_format.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/reward/ui/reward_list.h"
#include "game/stages/dungeon/brain.h"
#include "game/stages/dungeon/controller.h"
#include "game/stages/dungeon/scene/ui_scene.h"
#include "game/stages/game/scene/boss_room_pieces.h"
#include "game/stages/game/scene/character_scene.h"
#include "game/stages/game/scene/scene.h"
#include "game/stages/ingame_abstract/stage_with_hud_impl.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::stages {
// The header declares this instantiation extern and knows the HUD only by a forward declaration;
// here its full type is included, so the template's code is produced in this file.
template class stage_with_hud<dungeon::ui_scene, hud_held_by_stage<dungeon::ui_scene>>;
}

namespace packbound::stages::dungeon {
namespace {

// The stage shows itself a moment after it has loaded, so that the curtain can settle.
constexpr double START_DELAY_MS = 1500;
constexpr double SHADOW_PACE = 0.7;

} // namespace

void stage_dungeon::init_brain() { brain_ = engine::make<dungeon::brain>(this); }

void stage_dungeon::init_controller() { controller_ = engine::make<dungeon::controller>(this); }

void stage_dungeon::init_atlas() {
    stage_ingame_abstract::init_atlas();
    // The loader answers on a later turn; a failure offers a retry, so each arrives in the end.
    const auto keep = [this](engine::ref<engine::texture_atlas>& out_atlas) {
        // The inner callback refers to the stage's own member, not to a local of this method, so
        // it can still be filled after the method has returned. Either atlas may come first, since
        // the check passes only with both.
        return [this, &out_atlas](engine::texture_atlas* in_atlas) {
            out_atlas = in_atlas;
            check_complete_load_atlas();
        };
    };
    load_atlas_required(atlas_paths::of("ingame/dungeon/dungeon"), {this, keep(atlas_dungeon_)});
    load_atlas_required(atlas_paths::of("ingame/boss_stage/boss_stage"), {this, keep(atlas_boss_stage_)});
}

bool stage_dungeon::init_contents() {
    stage_ingame_abstract::init_contents();
    using namespace scene_enum;
    // Both are listened to before they join the scene; the ground builds as it joins.
    intro_list_ = engine::make<dungeon::intro_list>();
    intro_list_->add_event_listener(intro_list::EVENT_COMPLETE_LOAD, this, [this] {
        is_loaded_intro_ = true;
        check_complete_load();
    });
    scene()->add_child(SCENE_BG, intro_list_.get());
    bg_scene_ = engine::make<dungeon::bg_scene>();
    bg_scene_->add_event_listener(dungeon::bg_scene::EVENT_COMPLETE_LOAD, this, [this] {
        is_loaded_bg_scene_ = true;
        check_complete_load();
    });
    scene()->add_child(SCENE_BG, bg_scene_.get());
    ui_scene_ = make_in<dungeon::ui_scene>(*scene(), SCENE_UI);
    // The title and the act words take their pictures from the atlas here, which is why the
    // contents may be built only after the atlases are in.
    ui_scene_->init(atlas_dungeon_.get());
    deco_btm_scene_ = make_in<dungeon::deco_btm_scene>(*scene(), SCENE_DECORATION_BTM);
    deco_scene_ = make_in<dungeon::deco_scene>(*scene(), SCENE_DECORATION, atlas_dungeon_.get());
    // The boss words and panel are added after the widgets of init, and so are drawn over them.
    ui_scene_->init_boss_stage();
    ui_scene_->init_boss_info();
    deco_btm_scene_->init_boss_gate(atlas_boss_stage_.get());
    // Both flags may already be up, with no further event to come, so the check is made once more
    // after the last piece exists.
    check_complete_load();
    return true;
}

bool stage_dungeon::check_complete_load() {
    if (!report_load_when(*this, is_loaded_intro_ && is_loaded_bg_scene_)) return false;
    // The gold widget joins last of all, over the other widgets; until then the HUD's reset passes
    // it by.
    ui_scene_->init_gold_ui();
    complete_load();
    timeout_obj_.set_timeout({this, [this] { show(); }}, START_DELAY_MS);
    return true;
}

void stage_dungeon::clear_contents() {
    // No frame and no controller heard from here on, nor the pieces' loads.
    remove_event();
    // The visit can end before the contents were built, hence the null checks here and in the loop
    // below.
    if (intro_list_) intro_list_->remove_event_listener(intro_list::EVENT_COMPLETE_LOAD, this);
    if (bg_scene_) bg_scene_->remove_event_listener(dungeon::bg_scene::EVENT_COMPLETE_LOAD, this);
    for (engine::display_object* const piece : std::initializer_list<engine::display_object*>{
             intro_list_.get(), bg_scene_.get(), ui_scene_.get(), deco_btm_scene_.get(), deco_scene_.get()})
        if (piece) piece->dispose();
    intro_list_.reset();
    bg_scene_.reset();
    ui_scene_.reset();
    deco_btm_scene_.reset();
    deco_scene_.reset();
    // The manager is shared and outlives the stage, so the visit's choice has to be put back by
    // hand.
    logic::dungeon::dungeon_manager::getInstance().reset();
    // The hub composes its stats by the game type, so it goes back to the campaign's.
    game_manager::getInstance().game_type(game_enum::GAME_TYPE_NORMAL);
    // The atlases are let go after the pieces that were drawn from them.
    atlas_dungeon_.reset();
    atlas_boss_stage_.reset();
    // Lowered again, so that another load waits for its own two reports.
    is_loaded_intro_ = is_loaded_bg_scene_ = false;
    close_revival_questions();
    remove_mode_popups({popup_enums::POPUP_DUNGEON_RESULT});
    stage_ingame_abstract::clear_contents();
}

bool stage_dungeon::start_game_internal() {
    // A refused start leaves both the brain's state and the entry credit untouched; the credit is
    // settled only once the run has entered its starting state.
    if (!stages::prepare_run(this)) return false;
    brain()->set_start_game_state();
    logic::dungeon::dungeon_entry_credit::getInstance().settle(game_enum::GAME_TYPE_DUNGEON);
    return true;
}

// The lower decorations are left as they are.
void stage_dungeon::reset() {
    if (!bg_scene_) return;
    stage_ingame_abstract::reset();
    bg_scene_->reset();
    ui_scene_->reset();
    deco_scene_->reset();
}

dungeon::bg_list* stage_dungeon::bg() const { return bg_scene_ ? bg_scene_->bg() : nullptr; }

// Shadows drift more slowly than the ground, as if they fell from high above.
bool stage_dungeon::update_bg(double in_move, bool in_need_make_new_item) {
    // A move of 0 counts as no update, so the shadows are not asked for new items either.
    if (in_move == 0 || !bg_scene_) return false;
    bg()->move(in_move);
    // For a ground move of 10 the shadows move 7.
    deco_scene_->shadow_list()->update(in_move * SHADOW_PACE, in_need_make_new_item);
    return true;
}

void stage_dungeon::update_intro(double in_move) {
    if (in_move != 0 && intro_list_ && intro_list_->visible()) intro_list_->move(in_move);
}

void stage_dungeon::move_result(double in_move) {
    // The ground and the shadows stay where they are; only the pieces around the gateway shift,
    // all by the same distance, so their spacing holds.
    if (in_move == 0 || !bg_scene_) return;
    for (engine::display_object* const piece : std::initializer_list<engine::display_object*>{
             bg_scene_->gateway_scene(), deco_scene_->door(), deco_scene_->magic_print()})
        piece->set_y(piece->y() + in_move);
}

stages::skill_bg_effect* stage_dungeon::skill_bg_effect() const {
    return deco_btm_scene_ ? deco_btm_scene_->skill_bg_effect() : nullptr;
}

boss_room_pieces stage_dungeon::boss_pieces() const {
    // Before the contents are built and after they are cleared, the answer is an empty set of
    // pieces.
    if (!bg_scene_) return {};
    return {.boss_room = bg_scene_->bg_boss_stage(),
            .gateway = bg_scene_->gateway_scene(),
            .gate = deco_btm_scene_->boss_gate(),
            .gateway_door = deco_scene_->door(),
            .rider = deco_scene_->magic_print()};
}

// The fallen team waits for a revival, which the shared controller grants only now.
bool stage_dungeon::is_waiting_for_revival(const brain_abstract& in_brain) const {
    return is_in<state_revival_wait>(in_brain);
}

} // namespace packbound::stages::dungeon
