/*
 * Connects a battle's events to the parts of the stage that act on them. `add_event` subscribes
 * the controller to the shared managers and to the stage's own hero and lists, and `remove_event`
 * undoes the same set. In between, handlers pass requests on to scenes, lists and helpers, often
 * asking the brain first which phase the fight is in. Pause and speed are written into the run's
 * record, and drops go through `util_reward_`. `clear` ends it all: it unsubscribes, cancels
 * pending boss drops and lets go of the stage. `controller_with_hud` adds the updates of the
 * shared HUD.
 */
#include "game/stages/ingame_abstract/controller_abstract.h"

#include "engine/runtime/numbers.h"
#include "engine/runtime/random.h"
#include "engine/tween/tween.h"
#include "game/common_lib/file_loader/file_loader_one_by_one.h"
#include "game/common_lib/stage/stage_enum.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/loading/loading_manager.h"
#include "game/logic/buff_doll/buff_doll_time_manager.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/game/save_data.h"
#include "game/logic/skill/skill_manager.h"
#include "game/obj/bullet/bullet_list.h"
#include "game/obj/game_obj/ui/game_obj_list_abstract.h"
#include "game/obj/hero/hero.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/pet/logic/pet_manager.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/obj/reward/ui/reward_abstract.h"
#include "game/obj/reward/ui/reward_list.h"
#include "game/obj/skill_obj/skill_obj_list.h"
#include "game/obj/tomb/tomb_list.h"
#include "game/sound/sound_manager.h"
#include "game/stages/game/effect/skill_bg_effect/skill_bg_effect.h"
#include "game/stages/game/game_ui/boss_info/boss_info.h"
#include "game/stages/game/game_ui/hud/hud_btm.h"
#include "game/stages/game/game_ui/pet_pic/pet_pic.h"
#include "game/stages/game/game_ui/skill/skill.h"
#include "game/stages/game/scene/character_scene.h"
#include "game/stages/game/scene/effect_scene.h"
#include "game/stages/game/scene/hud_layer.h"
#include "game/stages/game/state/result/result_states.h"
#include "game/stages/ingame_abstract/brain_abstract.h"
#include "game/stages/ingame_abstract/mode_rules.h"
#include "game/stages/ingame_abstract/util/skill_helper.h"
#include "game/stages/ingame_abstract/util/util_reward_abstract.h"
#include "game/ui/popup/args/pause_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::stages {
namespace {

using self = controller_abstract;

// Distance per unit of tween time: 240 takes 2, before the caller's bounds are applied.
constexpr double FORCED_MOVE_SPEED = 120;
constexpr double BOSS_DROP_DELAY_MS = 10;
constexpr double EXIT_CURTAIN_SECONDS = 1;
// Upper end of the random delay that each drop gets in `gain_all_reward`.
constexpr double LONGEST_GAIN_DELAY = 0.5;
// How far the base position moves up for a pet's level-up effect in the dungeon; y grows
// downwards.
constexpr double DUNGEON_RESULT_RISE = 180;

} // namespace

// Only keeps the stage. Nothing is heard until `add_event` is called.
controller_abstract::controller_abstract(stage_ingame_abstract* in_stage) : stage_(in_stage) {}

// Answers false without a stage or when already subscribed, so a second call can't register the
// handlers twice. The stage must have its hero, monster list, bullet list and own object list by
// now, because their events are subscribed to here. A listener added here needs its counterpart in
// `remove_event`.
bool controller_abstract::add_event() {
    if (!stage_ || did_add_event_) return false;
    game_manager& hub = game_manager::getInstance();
    logic::skill::skill_manager& skills = logic::skill::skill_manager::getInstance();
    obj::pet_manager& pet_records = obj::pet_manager::getInstance();
    obj::monster_list& monsters = *stage_->monster_list();
    obj::reward_manager& rewards = obj::reward_manager::getInstance();

    // In the order of the battle's table.
    hub.add_event_listener(game_enum::EVENT_TOUCH_BACK_BTN, this, &self::onTouchBack);
    hub.add_event_listener(game_enum::EVENT_DEACTIVATE, this, &self::onDeactivate);
    hub.add_event_listener(game_enum::EVENT_PLAY_BGM, this, &self::onPlayBgm);
    hub.add_event_listener(game_enum::EVENT_PLAY_OUTGAME_BGM, this, &self::onPlayOutgameBgm);
    hub.add_event_listener(game_enum::EVENT_STOP_OUTGAME_BGM, this, &self::onStopOutgameBgm);
    hub.add_event_listener(game_enum::EVENT_RESUME, this, &self::onResume);
    hub.add_event_listener(game_enum::EVENT_PAUSE, this, &self::onPause);
    hub.add_event_listener(EventIDManager::BACK, this, &self::onBack);
    hub.add_event_listener(game_enum::EVENT_TOUCH_UNIT, this, &self::onTouchUnit);
    hub.add_event_listener(game_enum::EVENT_REVIVAL, this, &self::onRevival);
    hub.add_event_listener(game_enum::EVENT_REVIVAL_HERO, this, &self::onRevivalHero);
    hub.add_event_listener(game_enum::EVENT_REVIVAL_ONE, this, &self::onRevivalOne);
    hub.add_event_listener(game_enum::EVENT_REVIVAL_ANI_END, this, &self::onRevivalAniEnd);
    hub.add_event_listener(game_enum::EVENT_REFRESH_SPEED, this, &self::onEventRefreshSpeed);
    hub.add_event_listener(game_enum::EVENT_USE_SKILL, this, &self::onEventUseSkill);
    hub.add_event_listener(game_enum::EVENT_BATTLE_START, this, &self::onEventBattleStart);
    hub.add_event_listener(game_enum::EVENT_BUBBLE_SHOW, this, &self::onEventBubbleShow);
    hub.add_event_listener(game_enum::EVENT_PET_SKILL_REMAIN_TIME, this, &self::onEventPetSkillRemainTime);
    hub.add_event_listener(game_enum::EVENT_PET_DEAD, this, &self::onEventPetDead);
    hub.add_event_listener(game_enum::EVENT_ANI_READY_STATE_ENTER, this, &self::onEventAniReadyStateEnter);
    hub.add_event_listener(game_enum::EVENT_ANI_READY_STATE_EXIT, this, &self::onEventAniReadyStateExit);
    hub.add_event_listener(game_enum::EVENT_NEXT_STAGE, this, &self::onNextStage);
    hub.add_event_listener(game_enum::EVENT_REVIVAL_REMAIN_TIME_UI_SET, this, &self::onRevivalRemainTimeUiSet);
    hub.add_event_listener(game_enum::EVENT_REFRESH_CONTROL_TYPE, this, &self::onEventRefreshControlType);
    hub.add_event_listener(game_enum::EVENT_CHECK_USE_SKILL_ALL, this, &self::onCheckUseSkillAll);
    hub.add_event_listener(game_enum::EVENT_CHECK_USE_SKILL_HERO, this, &self::onCheckUseSkillHero);
    hub.add_event_listener(game_enum::EVENT_SKILL_BG_EFFECT_MAKE, this, &self::onSkillBgEffectMake);
    hub.add_event_listener(game_enum::EVENT_SKILL_BG_EFFECT_ALPHA_ANI, this, &self::onSkillBgEffectAlphaAni);
    hub.add_event_listener(game_enum::EVENT_LEVEL_UP_EFFECT_SHOW, this, &self::onLevelUpEffectShow);
    hub.add_event_listener(game_enum::EVENT_TOMB_SHOW, this, &self::onTombShow);
    hub.add_event_listener(game_enum::EVENT_TOMB_TOUCH_POINT_HIDE, this, &self::onTombTouchPointHide);
    hub.add_event_listener(game_enum::EVENT_MAKE_EFFECT, this, &self::onMakeEffect);
    hub.add_event_listener(game_enum::EVENT_MAKE_EFFECT_STRING, this, &self::onMakeEffectString);
    hub.add_event_listener(game_enum::EVENT_MAKE_BUFF_STRING, this, &self::onMakeBuffString);
    hub.add_event_listener(game_enum::EVENT_MAKE_REWARD_AFTER_MONSTER_DEAD, this, &self::onMakeRewardAfterMonsterDead);
    hub.add_event_listener(game_enum::EVENT_REVIVAL_SCENE_SHOW, this, &self::onEventRevivalSceneShow);
    hub.add_event_listener(game_enum::EVENT_POTION_USE, this, &self::onPotionUse);
    hub.add_event_listener(game_enum::EVENT_INGAME_TOUCH_RESET, this, &self::onIngameTouchReset);
    // The skill manager has a `EVENT_USE_SKILL` of its own, handled by `onUseSkill`; the one from
    // the game manager above goes to `onEventUseSkill`. The two are separate subscriptions on
    // separate sources.
    skills.add_event_listener(logic::skill::skill_manager::EVENT_TOUCH_SKILL, this, &self::onTouchSkill);
    skills.add_event_listener(logic::skill::skill_manager::EVENT_USE_SKILL, this, &self::onUseSkill);
    skills.add_event_listener(logic::skill::skill_manager::EVENT_EQUIP_SKILL, this, &self::onEquipSkill);
    obj::item_manager::getInstance().add_event_listener(obj::item_manager::EVENT_TOUCH_ITEM, this, &self::onTouchItem);
    pet_records.add_event_listener(obj::pet_manager::EVENT_REFRESH, this, &self::onRefreshPet);
    pet_records.add_event_listener(obj::pet_manager::EVENT_TOUCH_SKILL, this, &self::onTouchPetSkill);
    // The hero and the lists belong to this stage, unlike the managers, which are shared. Call
    // `remove_event` before replacing one of them, since it looks them up through the stage again.
    stage_->hero()->add_event_listener(obj::unit::unit::EVENT_MP_ADD, this, &self::onMpAdd);
    stage_->hero()->add_event_listener(obj::hero::hero::EVENT_REVIVAL_TIME_REFRESH, this, &self::onRevivalTimeRefresh);
    monsters.add_event_listener(obj::monster_list::EVENT_ALL_MONSTER_LOADED, this, &self::onAllMonsterLoaded);
    monsters.add_event_listener(obj::monster_list::EVENT_CHANGE_MODE_READY, this, &self::onChangeModeRready);
    stage_->bullet_list()->add_event_listener(obj::bullet_list::EVENT_HURT_TARGET, this, &self::onHurtTarget);
    obj::bullet_manager::getInstance().add_event_listener(obj::bullet_manager::EVENT_MAKE_BULLET, this,
                                                          &self::onMakeBullet);
    obj::skill_obj_manager::getInstance().add_event_listener(obj::skill_obj_manager::EVENT_MAKE_SKILL, this,
                                                             &self::onMakeSkillObj);
    rewards.add_event_listener(obj::reward_manager::EVENT_MAKE_REWARD, this, &self::onMakeReward);
    rewards.add_event_listener(obj::reward_manager::EVENT_MAKE_REWARD_GOLD, this, &self::onMakeRewardGold);
    stage_->my_game_obj_list()->add_event_listener(obj::unit_enum::EVENT_LOADED, this, &self::onMyGameObjLoaded);
    monsters.add_event_listener(obj::monster_list::EVENT_BOSS_HP_REFRESH, this, &self::onBossHpRefresh);
    did_add_event_ = true;
    return true;
}

// Mirrors `add_event` source by source and does nothing unless that has run. It needs `stage_`
// still set to reach the hero and the lists, which is why `clear` calls it before letting go of
// the stage. Once done, `add_event` may be called again.
bool controller_abstract::remove_event() {
    if (!did_add_event_) return false;
    game_manager& hub = game_manager::getInstance();
    logic::skill::skill_manager& skills = logic::skill::skill_manager::getInstance();
    obj::pet_manager& pet_records = obj::pet_manager::getInstance();
    obj::reward_manager& rewards = obj::reward_manager::getInstance();
    // The hero and the lists are those the stage holds now.
    obj::monster_list* const monsters = stage_ ? stage_->monster_list() : nullptr;
    // Takes off this controller's listener for one event. A source the stage no longer has is
    // passed over, so a partly dismantled stage can still be unsubscribed from the rest.
    const auto drop = [this](engine::event_dispatcher* in_source, const engine::event_name& in_event) {
        if (in_source) in_source->remove_event_listener(in_event, this);
    };
    drop(&hub, game_enum::EVENT_TOUCH_BACK_BTN);
    drop(&hub, game_enum::EVENT_DEACTIVATE);
    drop(&hub, game_enum::EVENT_PLAY_BGM);
    drop(&hub, game_enum::EVENT_PLAY_OUTGAME_BGM);
    drop(&hub, game_enum::EVENT_STOP_OUTGAME_BGM);
    drop(&hub, game_enum::EVENT_RESUME);
    drop(&hub, game_enum::EVENT_PAUSE);
    drop(&hub, EventIDManager::BACK);
    drop(&hub, game_enum::EVENT_TOUCH_UNIT);
    drop(&hub, game_enum::EVENT_REVIVAL);
    drop(&hub, game_enum::EVENT_REVIVAL_HERO);
    drop(&hub, game_enum::EVENT_REVIVAL_ONE);
    drop(&hub, game_enum::EVENT_REVIVAL_ANI_END);
    drop(&hub, game_enum::EVENT_REFRESH_SPEED);
    drop(&hub, game_enum::EVENT_USE_SKILL);
    drop(&hub, game_enum::EVENT_BATTLE_START);
    drop(&hub, game_enum::EVENT_BUBBLE_SHOW);
    drop(&hub, game_enum::EVENT_PET_SKILL_REMAIN_TIME);
    drop(&hub, game_enum::EVENT_PET_DEAD);
    drop(&hub, game_enum::EVENT_ANI_READY_STATE_ENTER);
    drop(&hub, game_enum::EVENT_ANI_READY_STATE_EXIT);
    drop(&hub, game_enum::EVENT_NEXT_STAGE);
    drop(&hub, game_enum::EVENT_REVIVAL_REMAIN_TIME_UI_SET);
    drop(&hub, game_enum::EVENT_REFRESH_CONTROL_TYPE);
    drop(&hub, game_enum::EVENT_CHECK_USE_SKILL_ALL);
    drop(&hub, game_enum::EVENT_CHECK_USE_SKILL_HERO);
    drop(&hub, game_enum::EVENT_SKILL_BG_EFFECT_MAKE);
    drop(&hub, game_enum::EVENT_SKILL_BG_EFFECT_ALPHA_ANI);
    drop(&hub, game_enum::EVENT_LEVEL_UP_EFFECT_SHOW);
    drop(&hub, game_enum::EVENT_TOMB_SHOW);
    drop(&hub, game_enum::EVENT_TOMB_TOUCH_POINT_HIDE);
    drop(&hub, game_enum::EVENT_MAKE_EFFECT);
    drop(&hub, game_enum::EVENT_MAKE_EFFECT_STRING);
    drop(&hub, game_enum::EVENT_MAKE_BUFF_STRING);
    drop(&hub, game_enum::EVENT_MAKE_REWARD_AFTER_MONSTER_DEAD);
    drop(&hub, game_enum::EVENT_REVIVAL_SCENE_SHOW);
    drop(&hub, game_enum::EVENT_POTION_USE);
    drop(&hub, game_enum::EVENT_INGAME_TOUCH_RESET);
    drop(&skills, logic::skill::skill_manager::EVENT_TOUCH_SKILL);
    drop(&skills, logic::skill::skill_manager::EVENT_USE_SKILL);
    drop(&skills, logic::skill::skill_manager::EVENT_EQUIP_SKILL);
    drop(&obj::item_manager::getInstance(), obj::item_manager::EVENT_TOUCH_ITEM);
    drop(&pet_records, obj::pet_manager::EVENT_REFRESH);
    drop(&pet_records, obj::pet_manager::EVENT_TOUCH_SKILL);
    // With no stage the source is null and `drop` skips it.
    drop(stage_ ? stage_->hero() : nullptr, obj::unit::unit::EVENT_MP_ADD);
    drop(stage_ ? stage_->hero() : nullptr, obj::hero::hero::EVENT_REVIVAL_TIME_REFRESH);
    drop(monsters, obj::monster_list::EVENT_ALL_MONSTER_LOADED);
    drop(monsters, obj::monster_list::EVENT_CHANGE_MODE_READY);
    drop(stage_ ? stage_->bullet_list() : nullptr, obj::bullet_list::EVENT_HURT_TARGET);
    drop(&obj::bullet_manager::getInstance(), obj::bullet_manager::EVENT_MAKE_BULLET);
    drop(&obj::skill_obj_manager::getInstance(), obj::skill_obj_manager::EVENT_MAKE_SKILL);
    drop(&rewards, obj::reward_manager::EVENT_MAKE_REWARD);
    drop(&rewards, obj::reward_manager::EVENT_MAKE_REWARD_GOLD);
    drop(stage_ ? stage_->my_game_obj_list() : nullptr, obj::unit_enum::EVENT_LOADED);
    drop(monsters, obj::monster_list::EVENT_BOSS_HP_REFRESH);
    did_add_event_ = false;
    return true;
}

// Plays the out-of-game tune, but at the volume used in the game.
void controller_abstract::onPlayOutgameBgm() {
    sound_manager::getInstance().play_bgm(sound_enum::BGM_OUTGAME, sound_enum::BGM_VOLUMN_INGAME);
}

// A request without a caster, or in a stage without a skill helper, is ignored.
void controller_abstract::onEventUseSkill(obj::unit::unit* in_src) {
    if (stage_ && stage_->skill_helper() && in_src) stage_->skill_helper()->use_skill(in_src);
}

// The brain decides: a mode that has no battle state answers false, and that answer isn't used
// here.
void controller_abstract::onEventBattleStart() { stage_->brain()->set_battle_state(); }

void controller_abstract::onEventBubbleShow(int in_type) {
    stage_->hero()->show_bubble_msg(in_type);
    stage_->pet_list()->show_bubble_msg(in_type);
}

// The remaining time is only for display, so a stage without the pet picture lets it pass.
void controller_abstract::onEventPetSkillRemainTime(const pet_skill_time& in_time) {
    if (stage_->pet_pic()) stage_->pet_pic()->set_remain_time(in_time.index, in_time.remain_time);
}

// The three durations are the phases of one flash in order: appearing, staying and disappearing.
void controller_abstract::onSkillBgEffectAlphaAni(const skill_bg_flash_request& in_flash) {
    if (stage_->skill_bg_effect())
        stage_->skill_bg_effect()->alpha_ani(in_flash.color, in_flash.appear_duration, in_flash.idle_duration,
                                             in_flash.disappear_duration);
}

// Only ever hides the touch points; an event can't bring them back through this handler.
void controller_abstract::onTombTouchPointHide() {
    if (stage_->tomb_list()) stage_->tomb_list()->set_visible_touch_point(false);
}

// A plain effect is fully described by type, place and the unit type it comes from, so the last
// argument stays empty.
void controller_abstract::onMakeEffect(const effect_request& in_request) {
    if (stage_->effect_scene())
        stage_->effect_scene()->make(in_request.type, position{in_request.x, in_request.y}, in_request.from_unit_type,
                                     {});
}

// The type is fixed and no unit type applies. The whole request goes along as the last argument,
// since the effect needs more from it than the position.
void controller_abstract::onMakeEffectString(const effect_string_request& in_request) {
    if (stage_->effect_scene())
        stage_->effect_scene()->make(obj::effect_enum::TYPE_DAMAGE_STRING, position{in_request.x, in_request.y},
                                     obj::NO_UNIT_TYPE, in_request);
}

// Works like the damage string above, with its own effect type and request.
void controller_abstract::onMakeBuffString(const buff_string_request& in_request) {
    if (stage_->effect_scene())
        stage_->effect_scene()->make(obj::effect_enum::TYPE_BUFF_STRING, position{in_request.x, in_request.y},
                                     obj::NO_UNIT_TYPE, in_request);
}

void controller_abstract::onEquipSkill() {
    if (stage_->skill()) stage_->skill()->reset(false);
}

// A bullet may still reach its target after the fight has left the battle state; such a hit then
// does no damage through here.
void controller_abstract::onHurtTarget(const obj::bullet_obj_data& in_bullet) {
    if (stage_->brain()->is_battle_mode()) obj::bullet_manager::getInstance().attack(in_bullet);
}

// The same gate as for hits: outside the battle state no new bullet is made.
void controller_abstract::onMakeBullet(const obj::bullet_obj_data& in_bullet) {
    if (stage_->brain()->is_battle_mode() && stage_->bullet_list()) stage_->bullet_list()->make_item(in_bullet);
}

// Unlike bullets, skill objects aren't held back by the battle state here; only the character
// scene has to exist.
void controller_abstract::onMakeSkillObj(const obj::skill_obj_data& in_cast) {
    if (stage_->character_scene()) stage_->character_scene()->skill_obj_list()->make_item(in_cast);
}

// Unpacks a drop request for `make_reward`: the value is turned into a whole number, there is no
// fade and no additional info, and the ad mark is passed on as it came.
void controller_abstract::onMakeReward(const obj::reward_drop& in_drop) {
    const obj::reward_data& reward = in_drop.reward;
    make_reward(reward.type(), reward.index(), engine::to_int(reward.value()), in_drop.src.x(), in_drop.src.y(), 0,
                in_drop.offset, false, {}, in_drop.is_ad_reward);
}

// A summons whose skeleton arrives after the fight has ended is not wanted any more.
void controller_abstract::onMyGameObjLoaded(obj::unit::unit* in_obj) {
    // Removal is from the stage's own object list alone; during the fight the arrival needs
    // nothing more here.
    if (in_obj && !stage_->brain()->is_battle_mode()) stage_->my_game_obj_list()->remove_item(in_obj);
}

// Takes the controller out of service. Unsubscribing comes first because it reaches the hero and
// the lists through `stage_`. Afterwards `stage_` is null, so `add_event`, `reset` and the other
// calls that check it answer false.
bool controller_abstract::clear() {
    remove_event();
    if (util_reward_) util_reward_->clear();
    util_reward_.reset();
    timeout_obj_.clear();
    // A pending boss drop calls `util_reward_` with the stage when it fires, and both are gone
    // after this, so the timers must be cancelled here.
    for (timeout_obj& drop : boss_drop_timers_) drop.clear();
    boss_drop_timers_.clear();
    stage_ = nullptr;
    return true;
}

// Brings pause, frame rate and game speed back to their normal state. The unpausing also starts
// the buff dolls' timer again.
bool controller_abstract::reset() {
    if (!stage_) return false;
    is_pause(false);
    set_fps(enums::FPS_NORMAL);
    onEventRefreshSpeed();
    return true;
}

// Sets the pause flag in the run's record and stops or starts the buff dolls' timer with it, so
// the two stay in step. Without a record neither is touched.
void controller_abstract::is_pause(bool in_is_pause) {
    if (!stage_ || !stage_->game_data_abstract()) return;
    stage_->game_data_abstract()->is_pause = in_is_pause;
    auto& dolls = logic::buff_doll::buff_doll_time_manager::getInstance();
    if (in_is_pause)
        dolls.stop_timer();
    else
        dolls.start_timer();
}

// The fight is paused before the popup opens, so it already stands still while the player chooses.
bool controller_abstract::set_pause() {
    if (!stage_) return false;
    is_pause(true);
    show_pause_popup();
    return true;
}

// The popup gets two callbacks, resume first and exit second; swapping them would swap what the
// choices do.
void controller_abstract::show_pause_popup() {
    popup_manager::getInstance().show(popup_enums::POPUP_PAUSE,
                                      {{this, &self::onSelectResume}, {this, &self::onSelectExit}});
}

// Leaving goes through the game manager's back event, to which this controller also listens, so
// the choice ends up in `onBack` like any other back request.
void controller_abstract::onSelectExit() { game_manager::getInstance().dispatch_event(EventIDManager::BACK); }

// Starts leaving for the world map: touch is switched off and the brain is asked to go idle before
// the curtain is shown. The stage change itself waits in `enter_worldmap_internal`, which the
// curtain receives as its callback. True means the exit has begun, not that the stage has changed.
bool controller_abstract::enter_worldmap() {
    if (!stage_) return false;
    stage_->set_touchable(false);
    stage_->brain()->set_idle_state();
    loading_manager::getInstance().show_curtain(true, {this, &self::enter_worldmap_internal}, EXIT_CURTAIN_SECONDS, 0,
                                                loading_img_path());
    return true;
}

// The second half of `enter_worldmap`. The file loader is reset while the battle is still the
// current stage, ahead of the change.
void controller_abstract::enter_worldmap_internal() {
    file_loader_one_by_one::getInstance().reset();
    stage_manager::getInstance().change_stage(stage_enum::ID_WORLD);
}

// False without a stage or character scene; otherwise the scene's own answer.
bool controller_abstract::set_fps(double in_fps) {
    return stage_ && stage_->character_scene() && stage_->character_scene()->set_fps(in_fps);
}

void controller_abstract::onPlayBgm() {
    sound_manager::getInstance().play_bgm(sound_enum::BGM_INGAME, sound_enum::BGM_VOLUMN_INGAME);
}

// Copies the speed settings into the run's record. With a setting of 2 the record gets 2, but in a
// mode that ignores the setting both speeds become 1. The values are taken at the moment of the
// call, so a later change of setting or phase needs another refresh.
void controller_abstract::onEventRefreshSpeed() {
    if (!stage_ || !stage_->game_data_abstract()) return;
    const auto& settings = logic::game::save_data::getInstance();
    const bool is_unscaled = stage_->brain()->is_origin_speed_mode();
    stage_->game_data_abstract()->game_speed = is_unscaled ? 1 : settings.game_speed();
    stage_->game_data_abstract()->game_speed_kinemo = is_unscaled ? 1 : settings.game_speed_kinemo();
}

// The base goes first, so the record already holds the new speed when the HUD's bottom bar
// refreshes. A mode without a shared HUD gets the base's part alone.
void controller_with_hud::onEventRefreshSpeed() {
    controller_abstract::onEventRefreshSpeed();
    hud_layer* const hud = stage_ ? mode_rules::of(stage_).shared_hud() : nullptr;
    if (hud && hud->hud_btm()) hud->hud_btm()->refresh_speed();
}

// Without a shared HUD and its bottom bar nothing happens, not even to the pet picture.
void controller_with_hud::onEventRefreshControlType() {
    hud_layer* const hud = stage_ ? mode_rules::of(stage_).shared_hud() : nullptr;
    if (!hud || !hud->hud_btm()) return;
    hud->hud_btm()->refresh_control();
    if (stage_->pet_pic()) stage_->pet_pic()->refresh_visible();
}

// Does nothing in a mode that has no shared HUD.
void controller_with_hud::set_visible_ui(bool in_visible) {
    if (hud_layer* const hud = stage_ ? mode_rules::of(stage_).shared_hud() : nullptr) hud->set_visible_ui(in_visible);
}

// A change of form is only followed up from the battle state; an event arriving in another phase
// is dropped.
void controller_abstract::onChangeModeRready() {
    if (stage_->brain()->is_battle_mode()) stage_->brain()->set_change_mode_ready_state();
}

void controller_abstract::onSkillBgEffectMake(const skill_bg_effect_request& in_request) {
    if (stage_->skill_bg_effect())
        stage_->skill_bg_effect()->make(in_request.filename, in_request.armature_name, in_request.position);
}

// Shows the level-up effect where the unit stands in the result line-up, not where it was in the
// fight. The hero's base position is the starting point, and a pet's place is worked out from it.
// A pet that isn't in the list, or a unit that is neither hero nor pet, gets no effect.
void controller_abstract::onLevelUpEffectShow(const unit_id& in_unit) {
    position place = *game::state::result::state_stage_clear::get_hero_base_pos(stage_->hero());
    if (in_unit.unit_type == obj::unit_enum::UNIT_TYPE_PET && stage_->pet_list()->get_pet(in_unit.unit_index)) {
        // The dungeon lines its team up higher for the result.
        if (stage_manager::getInstance().current_stage_id() == stage_enum::ID_DUNGEON)
            place = position{place.x(), place.y() - DUNGEON_RESULT_RISE};
        // The pet's place follows from its position in the pet list. In the dungeon a hero base at
        // y 600 has become 420 by now; the hero's own effect keeps 600.
        place = *game::state::result::state_result::get_pet_base_pos(
            place, stage_->pet_list()->get_list_index(in_unit.unit_index));
    } else if (in_unit.unit_type != obj::unit_enum::UNIT_TYPE_HERO) {
        return;
    }
    stage_->effect_scene()->make(obj::effect_enum::TYPE_LEVEL_UP, position{place.x(), place.y()}, obj::NO_UNIT_TYPE,
                                 {});
}

void controller_abstract::onRefreshPet(int in_pet_index) {
    // While the team lies fallen, changes made on the screens over the fail popup go to the records only: the revival,
    // or the next run, makes the team anew from its slots.
    if (mode_rules::of(stage_).is_waiting_for_revival(*stage_->brain()) || !stage_->brain()->is_result_mode()) return;
    obj::pet_list& pets = *stage_->pet_list();
    // The order of the conditions matters, because `make_item` creates the pet: it may only run
    // once the pet is known to be missing from the field and in use. A pet that is already there,
    // or one no longer in use, is left as it is. Only a newly made pet is placed through
    // `refresh_revival_pet`.
    if (!pets.get_pet(in_pet_index) && obj::pet_info_manager::getInstance().is_using_pet(in_pet_index) &&
        pets.make_item(in_pet_index))
        game::state::result::state_result::refresh_revival_pet(stage_->hero(), &pets, {in_pet_index});
}

// Opens the boss panel if there is a boss and the stage has such a panel. The answer tells the
// caller whether it was shown.
bool controller_abstract::check_show_boss_info() {
    if (!stage_ || !stage_->monster_list()->is_exist_boss() || !stage_->boss_info()) return false;
    stage_->boss_info()->show();
    return true;
}

// Updates a panel that is already visible. A change of HP can't open a hidden one; that is left to
// `check_show_boss_info`.
void controller_abstract::onBossHpRefresh(int in_id, double in_hp_ratio) {
    game_ui::boss_info* const panel = stage_->boss_info();
    if (!panel || !panel->visible()) return;
    panel->show();
    panel->set_gauge_ratio(in_id, in_hp_ratio);
}

// Kills reported by event drop their rewards with an offset of 0; a direct call to the method
// below can choose another.
void controller_abstract::onMakeRewardAfterMonsterDead(const reward_drop_request& in_kill) {
    make_reward_after_monster_dead(in_kill.x, in_kill.y, in_kill.is_boss, 0, in_kill.is_last_monster,
                                   in_kill.monster_index);
}

// Sends a kill to the reward maker of the mode. An ordinary monster's drop is made at once, a
// boss's a little later through a timer. The boss path uses neither the offset nor the
// last-monster flag.
void controller_abstract::make_reward_after_monster_dead(double in_x, double in_y, bool in_is_boss, double in_offset,
                                                         bool in_is_last_monster, int in_monster_index) {
    if (!util_reward_) return;
    if (in_is_boss)
        boss_drop_timers_.emplace_back().set_timeout(
            {this, [=, this] { util_reward_->make_reward_after_boss_dead(stage_, in_x, in_y, in_monster_index); }},
            BOSS_DROP_DELAY_MS);
    else
        util_reward_->make_reward_after_monster_dead(stage_, in_x, in_y, in_offset, in_is_last_monster,
                                                     in_monster_index);
}

// False when the stage or the reward maker is missing, as after `clear`; otherwise the maker's
// answer.
bool controller_abstract::make_reward_gold(double in_src_x, double in_src_y, int in_count, double in_offset) {
    return stage_ && util_reward_ && util_reward_->make_reward_gold(stage_, in_src_x, in_src_y, in_count, in_offset);
}

// Collects everything still lying on the ground as if it had been touched. True only if there was
// something to collect.
bool controller_abstract::gain_all_reward() {
    if (!stage_ || !stage_->reward_list()) return false;
    // Works on a copy of the list, so a drop that leaves the list when touched can't upset the
    // loop.
    const std::vector<obj::reward_abstract*> drops = stage_->reward_list()->data();
    // Each drop gets its own delay, so they don't all go in the same instant: a roll of 0.4 gives
    // 0.2.
    for (obj::reward_abstract* const drop : drops)
        drop->touch_reward(engine::random() * LONGEST_GAIN_DELAY, game_enum::TAKE_REWARD_MODE_TYPE_NONE);
    return !drops.empty();
}

// Walks a unit to a place at a steady pace, whatever it was doing. A missing or dead unit is
// refused, as is one that already stands exactly there, and then its running tweens are left
// alone.
bool controller_abstract::move_unit_force(obj::unit::unit* in_unit, position in_dest, double in_duration_min,
                                          double in_duration_max) {
    if (!stage_ || !in_unit || in_unit->is_dead() || (in_unit->x() == in_dest.x() && in_unit->y() == in_dest.y()))
        return false;
    // The larger signed difference, so a walk down or to the right is brisker than one up or to the left.
    const double distance = std::abs(std::max(in_unit->x() - in_dest.x(), in_unit->y() - in_dest.y()));
    // From (240, 120) to (0, 0) the differences are 240 and 120, so the walk lasts 2. The way back
    // has -240 and -120, of which -120 is the larger, so it lasts 1.
    const double duration = distance / FORCED_MOVE_SPEED;
    // An earlier tween still running on the unit would pull it towards another place, so it is
    // ended first.
    engine::kill_tweens_of(in_unit);
    // The bounds hold the duration: with 0.5 and 1.5, a duration of 0.2 becomes 0.5 and one of 2
    // becomes 1.5.
    engine::tween_to(in_unit, duration < in_duration_min ? in_duration_min : std::min(duration, in_duration_max))
        .x(in_dest.x())
        .y(in_dest.y())
        .ease(engine::easing::linear);
    return true;
}

} // namespace packbound::stages
