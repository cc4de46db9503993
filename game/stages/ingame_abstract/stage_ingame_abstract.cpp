/*
 * Carries a battle stage through a visit: loading, building its parts, stepping the fight each
 * frame and letting everything go. Loading runs in a chain, atlases first, then skeletons, then
 * init_contents, which builds the brain, controller, helpers and scenes; the loaded flags tell
 * which links are done. While shown, onEnterFrame drives the brain's state machine, and
 * update_game and its parts pass the elapsed time on to the character scene. leave_battle settles
 * the timers and saves, then clear_contents empties the stage but keeps the object, so a later
 * visit has to load again.
 */
#include "game/stages/ingame_abstract/stage_ingame_abstract.h"
#include "game/stages/ingame_abstract/mode_rules.h"

#include "engine/kinemo/world_clock.h"
#include "engine/runtime/timer.h"
#include "engine/vexel/asset_store.h"
#include "engine/vexel/stage.h"
#include "game/common_lib/image/image_manager.h"
#include "game/conf.h"
#include "game/loading/loading_circle.h"
#include "game/loading/loading_manager.h"
#include "game/logic/buff_doll/buff_doll_time_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/obj/bullet/bullet_list.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/reward/ui/reward_list.h"
#include "game/obj/tomb/tomb_list.h"
#include "game/stages/game/scene/character_scene.h"
#include "game/stages/game/scene/effect_scene.h"
#include "game/stages/game/scene/scene.h"
#include "game/stages/ingame_abstract/brain_abstract.h"
#include "game/stages/ingame_abstract/controller_abstract.h"
#include "game/stages/ingame_abstract/util/asset_loader.h"
#include "game/stages/ingame_abstract/util/item_helper.h"
#include "game/stages/ingame_abstract/util/skill_helper.h"
#include "game/stages/ingame_abstract/util/stage_helper.h"
#include "game/ui/kit.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::stages {
namespace {

using logic::buff_doll::buff_doll_time_manager;
using self = stage_ingame_abstract;

// Lets the loading circle show before the first file is read.
constexpr double SETUP_DELAY_MS = 10;
// Longer than the circle's fade-out.
constexpr double CIRCLE_BACK_MS = (loading_circle::HIDE_DURATION + 0.05) * 1000;
engine::rect DEBUG_TEXT_BOX() { return {0, 160, enums::WIDTH(), 40}; }

// Lets the getters at the end of the file answer null instead of failing while the scenes do not
// exist, before init_contents and after clear_contents.
template <class Layer, class Part>
Part* part_of(const engine::ref<Layer>& in_layer, Part* (Layer::*in_getter)() const) {
    return in_layer ? (in_layer.get()->*in_getter)() : nullptr;
}

engine::text_field* add_debug_text(engine::container* in_layer) {
    engine::text_field* const line = kit::add_text(in_layer, DEBUG_TEXT_BOX(), {}, theme::LABEL);
    game_manager::getInstance().add_event_listener(EventIDManager::DEBUG_TEXT, line, &engine::text_field::set_text);
    return line;
}

} // namespace

stage_ingame_abstract::stage_ingame_abstract(std::string in_tag) : tag_(std::move(in_tag)) {}
stage_ingame_abstract::~stage_ingame_abstract() = default;

void stage_ingame_abstract::init() {
    loading_manager::getInstance().show_circle();
    vexel_main_ = game_manager::getInstance().vexel_root();
}

// The delay is kept in the stage's own timeout_obj_, so that clear_contents can cancel a setup
// that has not begun yet.
void init_internal_later(stage_ingame_abstract& in_stage) {
    in_stage.timeout_obj_.set_timeout({&in_stage, [&in_stage] { in_stage.init_internal(); }}, SETUP_DELAY_MS);
}

bool stage_ingame_abstract::init_internal() {
    init_atlas();
    return true;
}

void stage_ingame_abstract::init_atlas() { load_atlas_game(); }

// Answers true both ways: either the atlases are ready and the next step runs at once, or it runs
// when the image manager reports them loaded.
bool stage_ingame_abstract::load_atlas_game() {
    image_manager& images = image_manager::getInstance();
    if (images.init_game()) {
        on_game_atlas_loaded();
        return true;
    }
    images.add_event_listener(image_manager::EVENT_COMPLETE_LOAD, this, &self::on_game_atlas_loaded);
    return true;
}

void stage_ingame_abstract::on_game_atlas_loaded() {
    image_manager::getInstance().remove_event_listener(image_manager::EVENT_COMPLETE_LOAD, this,
                                                       &self::on_game_atlas_loaded);
    // Set before the check that follows, because start_skeleton_load_when refuses while this flag
    // is down.
    loaded_atlas_ = true;
    check_complete_load_atlas();
}

// A mode may call this after each of its atlases. The call that finds both the shared and the
// mode's atlases loaded starts the skeletons; further calls still answer true but make no second
// loader, since asset_loader_ is already set.
bool start_skeleton_load_when(stage_ingame_abstract& in_stage, bool in_mode_atlases_loaded) {
    if (!in_stage.loaded_atlas_ || !in_mode_atlases_loaded) return false;
    if (!in_stage.asset_loader_) in_stage.init_asset_loader();
    return true;
}

void stage_ingame_abstract::init_asset_loader() {
    // The atlases' loader has just put the circle away, though the skeletons take longer still; a show during its
    // fade-out would be lost, so it comes back once the fade is over.
    engine::set_timeout({this,
                         [this] {
                             // The load may have ended, or the visit been given up, while this
                             // timer ran; the circle must not come back then.
                             if (loading_state() == LOADING) loading_manager::getInstance().show_circle();
                         }},
                        CIRCLE_BACK_MS);
    asset_loader_ = engine::make<asset_loader>();
    // The listener goes on before load, so that a completion reported from within that call is
    // heard too.
    asset_loader_->add_event_listener(asset_loader::EVENT_COMPLETE_LOAD, this, &self::on_assets_loaded);
    asset_loader_->load();
}

// The normal skeletons have to arrive before the monsters' own: monster_list() is null until
// init_contents has made the character scene.
void stage_ingame_abstract::on_assets_loaded(int in_load_type) {
    if (in_load_type == asset_loader::LOAD_TYPE_MONSTER) {
        monster_list()->make_reserved_item();
    } else if (in_load_type == asset_loader::LOAD_TYPE_NORMAL) {
        init_contents();
    }
}

bool stage_ingame_abstract::init_contents() {
    init_brain();
    init_controller();
    skill_helper_ = engine::make<stages::skill_helper>(this);
    item_helper_ = engine::make<stages::item_helper>(this);
    stage_helper_ = engine::make<stages::stage_helper>();
    // The scene has to exist before the three layers below, which are made inside it.
    scene_ = add_child(engine::make<stages::scene>().get());
    effect_scene_ = make_in<stages::effect_scene>(*scene_, scene_enum::SCENE_EFFECT);
    character_scene_ = make_in<stages::character_scene>(*scene_, scene_enum::SCENE_CHARACTER);
    reward_list_ = make_in<obj::reward_list>(*scene_, scene_enum::SCENE_REWARD, this);
    // Over the whole stage, the HUD included.
    if (conf::is_debug()) debug_text_ = add_debug_text(this);
    loaded_normal_ = true;
    // The stage is built hidden and stays so until show_internal. show() relies on this, as it
    // returns early for a visible stage.
    set_visible(false);
    scene_->set_visible(false);
    return true;
}

// True only while the load has not been reported complete, so a mode that asks after every
// finished part does not announce it twice. The contents, the shared atlases and the mode's own
// parts must all be there, in whatever order they finish.
bool report_load_when(stage_ingame_abstract& in_stage, bool in_mode_loaded) {
    return in_stage.loading_state() != stage_abstract::COMPLETE_LOAD && in_stage.loaded_normal_ &&
           in_stage.loaded_atlas_ && in_mode_loaded;
}

// Answers false when there is no brain, which makes a second call harmless. The brain is cleared
// before it is disposed, so its run record is gone by the time onEnterFrame looks for it again.
bool stage_ingame_abstract::clear_brain() {
    if (!brain_) return false;
    brain_->clear();
    brain_.dispose_and_reset();
    return true;
}

// Starts the visit but does not itself make the stage visible; that is left to show_internal,
// which prepare_run calls for the side modes. The frame listener is added before start_game
// because the start may end the visit, and remove_event then finds something to take off.
void stage_ingame_abstract::show() {
    if (visible() || check_loading()) return;
    game_manager::getInstance().reset_time();
    add_event();
    controller_->start_game();
    // The start may have left for a story scene, and given the battle up.
    if (controller_) buff_doll_time_manager::getInstance().start_timer();
}

void stage_ingame_abstract::hide() {
    // A battle that left for a story from its start keeps all it has, and starts without a second load.
    if (visible()) leave_battle(*this);
}

// Ends a visit in a fixed order. The states are reset while the scenes they may use still stand,
// the listeners go before the parts they reach, and the save is synced before clear_contents drops
// the run. The missing brain marks a visit already ended, so a repeated call does nothing.
void leave_battle(stage_ingame_abstract& in_stage) {
    if (!in_stage.brain_) return;
    // The time used is booked before the timer is stopped.
    buff_doll_time_manager::getInstance().sub_remain_time();
    buff_doll_time_manager::getInstance().stop_timer();
    if (battle_state_machine* const states = in_stage.brain_->state_machine()) states->reset();
    in_stage.remove_event();
    in_stage.hide_internal();
    in_stage.controller_->set_visible_ui(false);
    logic::stage_data::stage_data_manager::getInstance().reset_did_clear_challenge_stage_this_time();
    logic::save_data::save_data_manager::getInstance().sync();
    in_stage.clear_contents();
}

void stage_ingame_abstract::clear_contents() {
    // Does nothing when leave_battle has already taken the listeners off; it is needed when the
    // contents are cleared by another way.
    remove_event();
    // Brain and controller go as a pair, just as init_contents makes them; reset relies on this
    // when it checks the controller alone and then uses the brain's record.
    const auto release_brain = [this] {
        clear_brain();
        if (controller_) controller_->clear();
        controller_.dispose_and_reset();
    };
    const auto release_atlases = [] {
        game_manager::getInstance().asset_manager()->remove_atlas(image_manager::TEXTURE_ATLAS_EFFECT);
        game_manager::getInstance().asset_manager()->remove_atlas(image_manager::TEXTURE_ATLAS_INGAME);
    };
    using order = mode_rules::release_order;
    const order release = mode_rules::of(this).visit_release_order();
    // Each of the two lambdas runs exactly once, at one of two places. With scene_brain_atlases,
    // the scene and helpers go first, then the brain, the reward list and the atlases. With
    // brain_scene_atlases, the brain moves to the front. With scene_atlases_brain, the atlases go
    // right after the helpers, and the brain and reward list follow.
    if (release == order::brain_scene_atlases) release_brain();
    // The two layers are disposed before the scene that holds them, and the stage's references to
    // them are dropped after it.
    if (effect_scene_) effect_scene_->dispose();
    if (character_scene_) character_scene_->dispose();
    scene_.dispose_and_reset();
    effect_scene_.reset();
    character_scene_.reset();
    if (skill_helper_) skill_helper_->clear();
    skill_helper_.dispose_and_reset();
    if (item_helper_) item_helper_->clear();
    item_helper_.dispose_and_reset();
    if (release == order::scene_atlases_brain) release_atlases();
    if (release != order::brain_scene_atlases) release_brain();
    if (reward_list_) {
        reward_list_->clear();
        reward_list_->remove_from_parent();
    }
    reward_list_.reset();
    if (release != order::scene_atlases_brain) release_atlases();
    if (asset_loader_) {
        // Taken off first, so that a load still under way cannot call init_contents on a stage
        // that is being emptied.
        asset_loader_->remove_event_listener(asset_loader::EVENT_COMPLETE_LOAD, this);
        asset_loader_->clear();
    }
    asset_loader_.dispose_and_reset();
    // Cancels an init_internal still waiting from init_internal_later.
    timeout_obj_.clear();
    reset_load();
    // With both flags down and the load state reset, report_load_when can become true once more on
    // the next visit.
    loaded_normal_ = loaded_atlas_ = false;
    stage_helper_.dispose_and_reset();
    vexel_main_.reset();
    popup_manager::getInstance().remove_item(popup_enums::POPUP_PAUSE);
    // What the stage holds beside the scene goes last, as the stage's own disposal would take it; the stage itself
    // stays for the next visit.
    if (debug_text_) debug_text_->dispose();
    debug_text_.reset();
}

void stage_ingame_abstract::on_dispose() {
    // The program ends in mid-battle: nothing is saved or announced any more.
    controller_.dispose_and_reset();
    asset_loader_.dispose_and_reset();
    stage_abstract::on_dispose();
}

// Brings the parts back to their start for a new run without loading anything. Does nothing before
// the contents are built or after they are cleared.
void stage_ingame_abstract::reset() {
    if (!controller_) return;
    set_y(0);
    controller_->reset();
    game_data_abstract()->reset();
    reward_list_->reset();
    character_scene_->reset();
    skill_helper_->reset();
}

// The flag keeps adding and removing in pairs. Without it a second call could register the frame
// listener again, and the battle would be stepped twice in one frame.
bool stage_ingame_abstract::add_event() {
    if (did_add_event_) return false;
    did_add_event_ = true;
    if (vexel_main_) vexel_main_->add_event_listener(engine::ENTER_FRAME, this, &self::onEnterFrame);
    controller_->add_event();
    return true;
}

bool stage_ingame_abstract::remove_event() {
    if (!did_add_event_) return false;
    did_add_event_ = false;
    if (vexel_main_) vexel_main_->remove_event_listener(engine::ENTER_FRAME, this, &self::onEnterFrame);
    // The controller may already be gone here.
    if (controller_) controller_->remove_event();
    return true;
}

void remove_mode_popups(std::initializer_list<int> in_popups) {
    for (const int id : in_popups) popup_manager::getInstance().remove_item(id);
}

// These are only hidden, whereas remove_mode_popups takes its popups out of the manager.
void close_revival_questions() {
    for (const unsigned id :
         {popup_enums::POPUP_DUNGEON_REVIVAL_CONFIRM.value, popup_enums::POPUP_REVIVAL_STONE_USE_CONFIRM.value})
        popup_manager::getInstance().hide(id);
}

void stage_ingame_abstract::show_internal() {
    if (!scene_) return;
    scene_->set_visible(true);
    set_visible(true);
    set_touchable(true);
}

void stage_ingame_abstract::hide_internal() {
    if (!scene_) return;
    scene_->set_visible(false);
    set_visible(false);
}

// Steps the battle by one frame and answers false when nothing moved or the step ended the visit.
// The checks run from the cheapest reason to stand still, a missing record or a pause, to an
// elapsed time of zero; only then do the states run, and after them the skeletons.
bool stage_ingame_abstract::onEnterFrame() {
    // A state may end the visit, so the brain is held apart from the stage.
    brain_abstract& brain = *brain_;
    if (!brain.game_data()) return false;
    const stages::game_data_abstract& run = *brain.game_data();
    const popup_manager& popups = popup_manager::getInstance();
    if (run.is_pause) {
        // A pause ends by itself once neither loading nor a popup holds it. The frame that lifts
        // it still returns without a step, so the fight goes on from the next frame.
        if (!loading_manager::getInstance().is_loading() && !popups.is_show_anyting()) controller_->is_pause(false);
        return false;
    }
    const auto& vexel = game_manager::getInstance().vexel;
    if (enums::is_ios() && (!vexel || !vexel->is_started() || popups.is_show(popup_enums::POPUP_PAUSE))) return false;
    const double elapsed = game_manager::getInstance().elapsed_time();
    if (elapsed == 0) return false;

    // The states and the skeletons have separate speeds: an elapsed time of 16 with game_speed 2
    // and game_speed_kinemo 1 moves the states by 32 and the skeletons by 16.
    brain.state_machine()->update(elapsed * run.game_speed);
    // A step that ended the visit has cleared the brain: its record is gone, and no battle skeleton is left to run.
    const stages::game_data_abstract* const after = brain.game_data();
    if (!after) return false;
    // In the individual mode the shared skeleton clock is not advanced here.
    if (!brain.is_ani_individual_mode())
        engine::kinemo::world_clock::getInstance().advance_time(elapsed * after->game_speed_kinemo);
    return true;
}

// One step of the field in a set order: interface and hero first, then pets, monsters and the
// objects of both sides, with bullets last, so bullets meet units that have already moved in this
// step. in_parts lets a state leave out the pets or the two reward makers; update_skill is not
// part of the step and has to be called apart.
bool stage_ingame_abstract::update_game(double in_elapsed_time, bool in_need_update_cooltime, field_parts in_parts) {
    update_ui_scene(in_elapsed_time, in_need_update_cooltime);
    update_hero(in_elapsed_time, in_need_update_cooltime);
    if (in_parts.pets) update_pet(in_elapsed_time, in_need_update_cooltime);
    update_monster(in_elapsed_time, in_need_update_cooltime);
    update_my_game_obj(in_elapsed_time, in_need_update_cooltime);
    update_enemy_game_obj(in_elapsed_time, in_need_update_cooltime);
    if (in_parts.clouds) {
        update_reward_maker(in_elapsed_time);
        update_reward_ad_maker(in_elapsed_time);
    }
    update_bullet(in_elapsed_time);
    return true;
}

// This and the updates below pass the call to the character scene and answer false without one, so
// a state may call them after the contents are cleared.
bool stage_ingame_abstract::update_hero(double in_elapsed_time, bool in_need_update_cooltime) {
    return character_scene_ && character_scene_->update_hero(in_elapsed_time, in_need_update_cooltime);
}
bool stage_ingame_abstract::update_pet(double in_elapsed_time, bool in_need_update_cooltime) {
    return character_scene_ && character_scene_->update_pet(in_elapsed_time, in_need_update_cooltime);
}
bool stage_ingame_abstract::update_monster(double in_elapsed_time, bool in_need_update_cooltime) {
    return character_scene_ && character_scene_->update_monster(in_elapsed_time, in_need_update_cooltime);
}
bool stage_ingame_abstract::update_my_game_obj(double in_elapsed_time, bool in_need_update_cooltime) {
    return character_scene_ && character_scene_->update_my_game_obj(in_elapsed_time, in_need_update_cooltime);
}
bool stage_ingame_abstract::update_enemy_game_obj(double in_elapsed_time, bool in_need_update_cooltime) {
    return character_scene_ && character_scene_->update_enemy_game_obj(in_elapsed_time, in_need_update_cooltime);
}
bool stage_ingame_abstract::update_reward_maker(double in_elapsed_time) {
    return character_scene_ && character_scene_->update_reward_maker(in_elapsed_time);
}
bool stage_ingame_abstract::update_reward_ad_maker(double in_elapsed_time) {
    return character_scene_ && character_scene_->update_reward_ad_maker(in_elapsed_time);
}
bool stage_ingame_abstract::update_bullet(double in_elapsed_time) {
    return character_scene_ && character_scene_->update_bullet(in_elapsed_time);
}
bool stage_ingame_abstract::update_skill(double in_elapsed_time) {
    return character_scene_ && character_scene_->update_skill(in_elapsed_time);
}

// False when there is no tomb list or when the list itself reports false.
bool stage_ingame_abstract::move_tomb_list(double in_dy) {
    obj::tomb_list* const tombs = tomb_list();
    return tombs && tombs->move(in_dy);
}

// Works only between init_asset_loader and clear_contents; outside that span there is no loader
// and the answer is false.
bool stage_ingame_abstract::load_monster_db_data(const std::vector<int>& in_monster_indexes) {
    return asset_loader_ && asset_loader_->load_monster_info(in_monster_indexes);
}

battle_state_machine* stage_ingame_abstract::state_machine() const {
    return brain_ ? brain_->state_machine() : nullptr;
}
// Null without a brain, and possibly also with one that has been cleared, so a caller has to check
// it after any step that may end the visit.
stages::game_data_abstract* stage_ingame_abstract::game_data_abstract() const {
    return brain_ ? brain_->game_data() : nullptr;
}
// The pointers from here on are borrowed from the scenes and must not be kept past clear_contents.
obj::hero::hero* stage_ingame_abstract::hero() const {
    return part_of(character_scene_, &stages::character_scene::hero);
}
obj::pet_list* stage_ingame_abstract::pet_list() const {
    return part_of(character_scene_, &stages::character_scene::pet_list);
}
obj::monster_list* stage_ingame_abstract::monster_list() const {
    return part_of(character_scene_, &stages::character_scene::monster_list);
}
obj::game_obj_list_abstract* stage_ingame_abstract::my_game_obj_list() const {
    return part_of(character_scene_, &stages::character_scene::my_game_obj_list);
}
obj::game_obj_list_abstract* stage_ingame_abstract::enemy_game_obj_list() const {
    return part_of(character_scene_, &stages::character_scene::enemy_game_obj_list);
}
obj::tomb_list* stage_ingame_abstract::tomb_list() const {
    return part_of(character_scene_, &stages::character_scene::tomb_list);
}
obj::bullet_list* stage_ingame_abstract::bullet_list() const {
    return part_of(character_scene_, &stages::character_scene::bullet_list);
}
obj::reward_maker* stage_ingame_abstract::reward_maker() const {
    return part_of(character_scene_, &stages::character_scene::reward_maker);
}
// Taken from the effect scene, unlike its neighbours, which come from the character scene.
stages::pop_effect* stage_ingame_abstract::pop_effect() const {
    return part_of(effect_scene_, &stages::effect_scene::pop_effect);
}
obj::reward_ad_maker* stage_ingame_abstract::reward_ad_maker() const {
    return part_of(character_scene_, &stages::character_scene::reward_ad_maker);
}

} // namespace packbound::stages
