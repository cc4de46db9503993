/*
 * Ties the bridge stage to the game-wide events and answers most of them by changing the stage's
 * state. The current state decides whether an event counts and where it leads, so the same event
 * can start a floor, go on with a duel or do nothing. Listeners are added and removed as a pair
 * around the base class's own. After a defeat the path runs from the revival popup through
 * `onRevival`, which splits into the duel's revival and the whole team's. Leaving for the world
 * map first puts the stage in idle and finishes in the curtain's callback.
 */
#include "game/stages/infinite_bridge/controller.h"

#include "game/loading/loading_manager.h"
#include "game/logic/achievement/achievement_enum.h"
#include "game/logic/achievement/achievement_manager.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/infinite_bridge/infinite_bridge_enum.h"
#include "game/obj/game_obj/ui/game_obj_list_abstract.h"
#include "game/obj/hero/hero.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/obj/tomb/tomb_list.h"
#include "game/sound/sound_manager.h"
#include "game/stages/game/game_ui/hud/hud_btm.h"
#include "game/stages/game/game_ui/pet_pic/pet_pic.h"
#include "game/stages/infinite_bridge/brain.h"
#include "game/stages/infinite_bridge/scene/ui_scene.h"
#include "game/stages/infinite_bridge/stage_infinite_bridge.h"
#include "game/stages/infinite_bridge/util/util_reward.h"
#include "game/ui/popup/args/infinite_bridge_revival_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/theme.h"

namespace packbound::stages::infinite_bridge {
namespace {

constexpr double REBIRTH_CURTAIN_SECONDS = 3;
constexpr double BRIDGE_CURTAIN_SECONDS = 1;
constexpr double FULL_HP = 1;
// Seconds spent in `state_bridge` before monsters reloaded out of a battle walk in.
constexpr double MONSTERS_RELOADED_WAIT = 0.5;

} // namespace

controller::controller(stage_ingame_abstract* in_stage) : controller_with_hud(in_stage) {}

// `make_reward` casts `util_reward_` to this very type without a check, so the type made here and
// the cast there must change together.
void controller::init_util_reward() { util_reward_ = engine::make<infinite_bridge::util_reward>(); }

bool controller::add_event() {
    // When the base declines, none of the listeners below are added.
    if (!controller_abstract::add_event()) return false;
    game_manager& hub = game_manager::getInstance();
    hub.add_event_listener(game_enum::EVENT_DUNGEON_START, this, &controller::onDungeonStart);
    hub.add_event_listener(game_enum::EVENT_RETRY_STAGE, this, &controller::onRetryStage);
    hub.add_event_listener(game_enum::EVENT_START_CONSECUTIVELY, this, &controller::onStartConsecutively);
    hub.add_event_listener(game_enum::EVENT_REBIRTH_BG_LOAD, this, &controller::onRebirthBgLoad);
    hub.add_event_listener(game_enum::EVENT_REBIRTH_BG_LOADED, this, &controller::onRebirthBgLoaded);
    return true;
}

bool controller::remove_event() {
    // Mirrors `add_event`: the same five events, each removed by `this`. An event added there
    // needs its line here, or the hub keeps a listener for this controller.
    if (!controller_abstract::remove_event()) return false;
    game_manager& hub = game_manager::getInstance();
    hub.remove_event_listener(game_enum::EVENT_DUNGEON_START, this);
    hub.remove_event_listener(game_enum::EVENT_RETRY_STAGE, this);
    hub.remove_event_listener(game_enum::EVENT_START_CONSECUTIVELY, this);
    hub.remove_event_listener(game_enum::EVENT_REBIRTH_BG_LOAD, this);
    hub.remove_event_listener(game_enum::EVENT_REBIRTH_BG_LOADED, this);
    return true;
}

bool controller::start_game() {
    stage_->hide_internal();
    loading_manager::getInstance().hide_circle();
    loading_manager::getInstance().hide_curtain(true);
    // The stage's own start comes last, and its answer is the result.
    return as_bridge(stage_).start_game_internal();
}

void controller::onStartConsecutively() { as_bridge(stage_).start_game_consecutively(); }

void controller::onDungeonStart() {
    // A start counts only while the intro state is current; in any other state the event is
    // dropped.
    if (stage_->state_machine()->current_state() == &engine::instance<state_intro>()) onNextStage();
}

void controller::onNextStage() {
    loading_manager::getInstance().hide_circle();
    stage_->state_machine()->change_state(&engine::instance<state_go_to_next>());
}

void controller::onRetryStage() {
    // Idle is entered first, so the new start begins from rest and not from the state in which the
    // retry was asked for.
    stage_->state_machine()->change_state(&engine::instance<state_idle>());
    start_game();
}

void controller::onRebirthBgLoad() {
    battle_state_machine& states = *stage_->state_machine();
    // Two states may lead to the rebirth. From the intro, the run is first given the previous
    // stage's rebirth info, before the state changes; from the result it goes straight on.
    // Elsewhere the event is ignored.
    if (states.current_state() == &engine::instance<state_intro>())
        as_bridge(stage_).game_data()->set_rebirth_info_prev_stage();
    else if (states.current_state() != &engine::instance<state_result>())
        return;
    stage_->state_machine()->change_state(&engine::instance<state_rebirth_change_bg>());
}

void controller::onRebirthBgLoaded() {
    // The second half of the background change: the answer counts only while the stage still waits
    // for it, so a late one cannot pull another state into the rebirth intro.
    if (stage_->state_machine()->current_state() == &engine::instance<state_rebirth_change_bg>())
        stage_->state_machine()->change_state(&engine::instance<state_rebirth_intro>());
}

void controller::onAllMonsterLoaded() {
    battle_state_machine& states = *stage_->state_machine();
    // The cases are tested in order: a running battle is left alone, a keeper being made appears
    // at once, monsters loaded in a state entered from battle wait 0.5 seconds, and all others
    // appear immediately.
    if (stage_->brain()->is_battle_mode()) return;
    if (states.current_state() == &engine::instance<state_rebirth_keeper_make>()) {
        stage_->state_machine()->change_state(&engine::instance<state_rebirth_keeper_appear>());
        return;
    }
    // Monsters that a changing boss called in walk in after a moment.
    if (states.prev_state() == &engine::instance<state_battle>())
        return hand_over(state_bridge::getInstance(), stage_, MONSTERS_RELOADED_WAIT,
                         enter_state<state_monster_appear>);
    stage_->brain()->set_monster_appear_state();
}

void controller::onEventRevivalSceneShow() {
    // A lost duel has its own popup, which takes no figures from the run.
    if (stage_->state_machine()->current_state() == &engine::instance<state_rebirth_fail>()) {
        popup_manager::getInstance().show(popup_enums::POPUP_INFINITE_BRIDGE_REBIRTH_REVIVAL);
        return;
    }
    const game_data& run = *as_bridge(stage_).game_data();
    infinite_bridge_revival_arg arg;
    arg.gold = run.gain_gold();
    arg.phase = run.wave_phase;
    arg.reward_vec = run.total_gain_reward_during_game_vec();
    // The count as it stands before this offer is accepted, since `onRevival` raises it
    // afterwards. If the first offer carries 0, the next one after a full revival carries 1.
    arg.revival_count = run.revival_count;
    popup_manager::getInstance().show(popup_enums::POPUP_INFINITE_BRIDGE_REVIVAL, arg);
}

// Only a fallen team is revived: a lost duel brings back the hero alone, a lost floor everyone, and that counts.
void controller::onRevival() {
    // Also stops a repeated event: while the revival animation plays, `is_failed` answers false,
    // so the count is not raised again.
    if (!is_failed()) return;
    // Has to come before the count is raised, as a duel's revival leaves `revival_count`
    // unchanged.
    if (stage_->state_machine()->current_state() == &engine::instance<state_rebirth_fail>()) return revival_rebirth();
    ++stage_->game_data_abstract()->revival_count;
    stage_->game_data_abstract()->reserve_revival(game_enum::REVIVAL_TYPE_ALL, FULL_HP);
    revival_all();
    logic::achievement::achievement_manager::getInstance().dispatch_complete(
        logic::achievement::achievement_enum::ID_REVIVAL);
}

// The duel goes on where it stopped: the keeper keeps its wounds, and the hero stands where the duel began.
void controller::revival_rebirth() {
    obj::hero::hero& hero = *stage_->hero();
    // The home place is copied before the revival runs and applied once it has succeeded.
    const position home{hero.home_x(), hero.home_y()};
    stage_->game_data_abstract()->reserve_revival(game_enum::REVIVAL_TYPE_HERO, FULL_HP);
    // On refusal the stage stays in the fail state, with no achievement reported and the tombs
    // still standing.
    if (!revival_hero()) return;
    hero.set_position(home.x(), home.y());
    logic::achievement::achievement_manager::getInstance().dispatch_complete(
        logic::achievement::achievement_enum::ID_REVIVAL);
    stage_->tomb_list()->reset();
    as_bridge(stage_).ui_scene()->show_ui_when_rebirth_battle();
    stage_->game_data_abstract()->reset_revival();
    game_manager::getInstance().dispatch_event(game_enum::EVENT_CHARACTER_SORT_ALL);
    // The music is chosen from the current state. That is still the fail state here, which belongs
    // to the rebirth mode just as the battle does, so the duel's track plays.
    onPlayBgm();
    // Comes last, so that the battle resumes with the hero placed, the tombs gone and its UI
    // shown.
    stage_->state_machine()->change_state(&engine::instance<state_rebirth_battle>());
}

// True when nobody is left to fight. A missing hero counts as fallen, and pets count only while
// their list is enabled for battle: with a dead hero, pets in a disabled list and no other objects
// of the player's side, the team has failed.
bool controller::is_failed() const {
    if (!stage_) return false;
    if (stage_->tomb_list()->is_playing_revival_ani()) return false;
    const obj::pet_list& pets = *stage_->pet_list();
    if (pets.is_battle_enabled() && pets.is_exist()) return false;
    const obj::hero::hero* const hero = stage_->hero();
    if (hero && !hero->is_dead()) return false;
    return !stage_->my_game_obj_list()->is_exist();
}

void controller::onEventRefreshSpeed() { controller_with_hud::onEventRefreshSpeed(); }

void controller::set_visible_ui(bool in_visible) {
    // Does nothing as long as the stage or its UI scene does not exist.
    if (stage_ && as_bridge(stage_).ui_scene()) as_bridge(stage_).ui_scene()->set_visible_ui(in_visible);
}

void controller::onEventRefreshControlType() {
    // Result mode includes both fail states and the walk back to a retry, so a change of control
    // type is not passed on there either.
    if (stage_->brain()->is_ready_mode() || stage_->brain()->is_result_mode()) return;
    controller_with_hud::onEventRefreshControlType();
}

void controller::onPlayBgm() {
    using namespace sound_enum;
    sound_manager& sound = sound_manager::getInstance();
    // Ready mode is asked first, then the rebirth states; whatever remains, the ordinary result
    // included, gets the common track.
    if (stage_->brain()->is_ready_mode())
        sound.play_bgm(BGM_CAVE, BGM_VOLUMN_INGAME);
    else if (brain_of(as_bridge(stage_)).is_rebirth_mode())
        sound.play_bgm(BGM_INGAME_BOSS_PHASE3, BGM_VOLUMN_INGAME);
    else
        sound.play_bgm(BGM_INGAME, BGM_VOLUMN_INGAME);
}

bool controller::make_reward(int in_reward_type, int in_reward_index, int in_reward_value, double in_src_x,
                             double in_src_y, int in_dest_index, double in_offset, bool in_is_alpha_ani,
                             engine::ref<engine::object> in_additional_info, bool in_is_ad_reward) {
    game_data& run = *as_bridge(stage_).game_data();
    // An advert's reward is given once per run: the first call sets the flag, and a later one
    // returns false before anything is recorded or dropped. Other rewards skip this test.
    if (in_is_ad_reward) {
        if (run.did_gain_ad_reward()) return false;
        run.did_gain_ad_reward(true);
    }
    return static_cast<infinite_bridge::util_reward*>(util_reward_.get())
        ->make_reward_during_game(stage_, in_reward_type, in_reward_index, in_reward_value, in_src_x, in_src_y,
                                  in_dest_index, in_offset, in_is_alpha_ani, std::move(in_additional_info));
}

bool controller::enter_worldmap() {
    if (!stage_) return false;
    stage_->set_touchable(false);
    // Must be read before the change to idle below, after which the rebirth result could no longer
    // be recognised. From that state the curtain is white with 3 seconds; from any other it is
    // black with 1 second and the loading picture.
    const bool after_rebirth = stage_->state_machine()->current_state() == &engine::instance<state_rebirth_result>();
    stage_->brain()->set_idle_state();
    if (after_rebirth)
        loading_manager::getInstance().show_curtain(true, {this, &controller::enter_worldmap_internal},
                                                    REBIRTH_CURTAIN_SECONDS, theme::WHITE);
    else
        loading_manager::getInstance().show_curtain(true, {this, &controller::enter_worldmap_internal},
                                                    BRIDGE_CURTAIN_SECONDS, theme::BLACK,
                                                    logic::infinite_bridge::infinite_bridge_enum::loading_img_path());
    // True means that the curtain has been asked for; the world map itself is left to
    // `enter_worldmap_internal`, handed over as the callback.
    return true;
}

} // namespace packbound::stages::infinite_bridge
