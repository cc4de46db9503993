#pragma once

#include "engine/runtime/event.h"
#include "game/logic/game/game_event_data.h"
#include "game/logic/util/position.h"
#include "game/logic/util/timeout_obj.h"
#include "game/obj/reward/logic/reward_data.h"
#include "game/stages/ingame_abstract/battle_parts.h"

#include <list>
#include <string>
#include <vector>

namespace packbound::stages {

/// The switchboard of a battle: it hears what fighters, widgets and popups ask for and has the stage's parts do it.
/// controller_abstract.cpp holds the flow and the routing, controller_touch.cpp the aiming of skills and potions, and
/// controller_revival.cpp the tombs and revivals.
class controller_abstract : public engine::object {
public:
    explicit controller_abstract(stage_ingame_abstract* in_stage);

protected:
    /// Makes the reward utility through `init_util_reward`.
    void init() override { init_util_reward(); }

public:
    bool reset();
    /// Stops listening, drops the reward utility, cancels every delayed call and forgets the stage; the stage clears
    /// it on leaving. True.
    bool clear();
    /// A pause lasts only while a popup or a loading sign is up; the stage then lifts it.
    void is_pause(bool in_is_pause);
    /// Pauses and opens the pause popup.
    bool set_pause();
    /// The animation rate of the hero and the pets.
    bool set_fps(double in_fps);
    /// Hides every target marker and the potion picker, and lightens the field.
    bool reset_touch_point(bool in_my_team_touch_enable, bool in_potion_refresh);
    /// Darkens the field while the player picks a target.
    bool set_ready_state();
    /// Has every drop fly to the player; false when there is none.
    bool gain_all_reward();
    bool make_reward_gold(double in_src_x, double in_src_y, int in_count, double in_offset);
    /// Walks a unit to a place, within the given seconds; false for one that is dead or there already.
    bool move_unit_force(obj::unit::unit* in_unit, position in_dest, double in_duration_min, double in_duration_max);

    // What a mode overrides or supplies, in this order.
protected:
    /// A mode with drops makes its reward utility into `util_reward_` here; without one every drop does nothing.
    virtual void init_util_reward() {}

public:
    /// Both are false when there is nothing to do. A mode that hears more adds its listeners after the base's, and
    /// takes them back after the base's.
    virtual bool add_event();
    virtual bool remove_event();
    virtual void onPlayBgm();

protected:
    virtual void onRevival();
    virtual bool revival_all();
    virtual bool check_show_boss_info();

public:
    /// The base has no HUD to show: a mode with one shows or hides it.
    virtual void set_visible_ui(bool /*in_visible*/) {}

protected:
    virtual bool revival_hero();

public:
    /// Raises the hero at its tomb; false when it lives.
    virtual bool revival_hero_after_battle();

protected:
    virtual void onEventRefreshSpeed();
    virtual void onEventPetDead(const pet_death& in_death);
    bool log_skill_use(int in_skill_index);

public:
    /// The same as `reset_touch_point`, and forgets the skill or item that waited for a target.
    virtual bool reset_touch(bool in_my_team_touch_enable, bool in_potion_refresh);

protected:
    virtual void onAllMonsterLoaded() {}
    virtual void onChangeModeRready();
    virtual void onEventRevivalSceneShow() {}
    /// Leaves for the hub behind the curtain; true once the curtain falls.
    virtual bool enter_worldmap();
    virtual void enter_worldmap_internal();
    virtual void show_pause_popup();
    virtual void onSelectResume() { is_pause(false); }
    virtual void onSelectExit();

public:
    /// Starts the run, once the stage is shown; false when it gave way to something else first, and in a mode that
    /// starts none.
    virtual bool start_game() { return false; }
    virtual void onNextStage() {}

protected:
    virtual void onRevivalRemainTimeUiSet(const revival_countdown& in_countdown);
    /// The base has nothing to refresh: a mode with the bottom bar refreshes its control button and portraits.
    virtual void onEventRefreshControlType() {}
    virtual void onSkillBgEffectMake(const skill_bg_effect_request& in_request);
    /// Whether the undertaker could raise somebody now.
    virtual bool is_enable_revival_skill_use() const;

public:
    /// Records a reward that a cloud gave, and drops it; the base makes nothing.
    virtual bool make_reward(int /*in_reward_type*/, int /*in_reward_index*/, int /*in_reward_value*/,
                             double /*in_src_x*/, double /*in_src_y*/, int /*in_dest_index*/, double /*in_offset*/,
                             bool /*in_is_alpha_ani*/, engine::ref<engine::object> /*in_additional_info*/,
                             bool /*in_is_ad_reward*/) {
        return false;
    }
    /// Whether nobody of the player's side is left.
    virtual bool is_failed() const;

protected:
    /// The picture on the curtain that falls when the player leaves.
    virtual std::string loading_img_path() const { return {}; }

    /// The stage outlives its controller; null after `clear`.
    stage_ingame_abstract* stage_;
    /// The one-shot timer of the controller's delayed calls: the check for a reviving pet after a tomb, and the mode's.
    timeout_obj timeout_obj_;
    engine::ref<util_reward_abstract> util_reward_;

private:
    // The handlers in the order they are heard.
    void onTouchBack() { set_pause(); }
    // Asks nothing of the battle; it is heard all the same.
    void onDeactivate() {}
    void onPlayOutgameBgm();
    void onStopOutgameBgm() { onPlayBgm(); }
    void onResume() { is_pause(false); }
    void onPause() { is_pause(true); }
    void onBack() { enter_worldmap(); }
    void onTouchUnit(obj::unit::unit* in_unit);
    /// Reserves the touched unit for the selected skill; false when no skill waits or the reservation is refused.
    bool use_skill(obj::unit::unit* in_unit);
    void onRevivalHero(double in_hp_ratio);
    void onRevivalOne();
    void onRevivalAniEnd();
    void onEventUseSkill(obj::unit::unit* in_src);
    void onEventBattleStart();
    void onEventBubbleShow(int in_type);
    void onEventPetSkillRemainTime(const pet_skill_time& in_time);
    // Neither asks anything of the battle; they are heard all the same.
    void onEventAniReadyStateEnter() {}
    void onEventAniReadyStateExit() {}
    void onCheckUseSkillAll();
    void onCheckUseSkillHero();
    void onSkillBgEffectAlphaAni(const skill_bg_flash_request& in_flash);
    void onLevelUpEffectShow(const unit_id& in_unit);
    void onTombShow(const tomb_request& in_tomb);
    void onTombTouchPointHide();
    void onMakeEffect(const effect_request& in_request);
    void onMakeEffectString(const effect_string_request& in_request);
    void onMakeBuffString(const buff_string_request& in_request);
    void onMakeRewardAfterMonsterDead(const reward_drop_request& in_kill);
    /// A boss's drop comes 10 ms later, any other at once; nothing in a mode without a reward utility.
    void make_reward_after_monster_dead(double in_x, double in_y, bool in_is_boss, double in_offset,
                                        bool in_is_last_monster, int in_monster_index);
    void onPotionUse(const unit_id& in_target);
    /// Spends the chosen potion on the unit and ends the choice; false when it was refused.
    bool use_item(obj::unit::unit* in_unit);
    /// The hero (type 0) or a pet of the field by its index; null for any other.
    obj::unit::unit* get_unit(int in_unit_type, int in_unit_index) const;
    void onIngameTouchReset() { reset_touch(true, true); }
    void onTouchSkill(int in_skill_index);
    void onUseSkill(int in_skill_index);
    void onEquipSkill();
    void onTouchItem(int in_item_index);
    void onRefreshPet(int in_pet_index);
    void onTouchPetSkill(obj::pet::pet* in_pet);
    void onMpAdd() { onCheckUseSkillHero(); }
    void onRevivalTimeRefresh(double in_seconds);
    void onHurtTarget(const obj::bullet_obj_data& in_bullet);
    void onMakeBullet(const obj::bullet_obj_data& in_bullet);
    void onMakeSkillObj(const obj::skill_obj_data& in_cast);
    void onMakeReward(const obj::reward_drop& in_drop);
    void onMakeRewardGold(position in_src) { make_reward_gold(in_src.x(), in_src.y(), 1, 0); }
    void onMyGameObjLoaded(obj::unit::unit* in_obj);
    void onBossHpRefresh(int in_id, double in_hp_ratio);

    bool did_add_event_ = false;
    // Apart from the controller's timer and from each other, so that a tomb cannot cancel a boss's coins; one call
    // for each boss, so that two bosses falling within the delay both drop theirs.
    std::list<timeout_obj> boss_drop_timers_;
};

/// Whether a revival of the whole team can happen now in the battle on screen: the run is lost and the hero is down;
/// false without a battle. A popup asks before it takes a price.
bool can_revive_current_team();

/// The controller of a mode that shows the bottom bar: the speed and control buttons and the portraits follow the
/// settings.
class controller_with_hud : public controller_abstract {
public:
    using controller_abstract::controller_abstract;

    void set_visible_ui(bool in_visible) override;

protected:
    void onEventRefreshSpeed() override;
    void onEventRefreshControlType() override;
};

} // namespace packbound::stages
