#pragma once

#include <optional>

#include "game/obj/unit/unit_my_team.h"

namespace packbound::obj {

class stat_gauge;

namespace hero {

/// The player's hero, as a fighter and as the figure on the screens. It has no stats until its first `reset`.
class hero : public unit_my_team {
public:
    /// The whole seconds left of the revival countdown, and -1 at its end.
    static constexpr engine::event<int> EVENT_REVIVAL_TIME_REFRESH{"event_revival_time_refresh"};
    /// Both views have loaded. Sent once, and never on the turn in which the hero was made.
    static constexpr engine::event<> EVENT_UNIT_MODEL_LOADED{"event_unit_model_loaded"};

    /// The hero's body, which dresses the figure (obj/hero/body.h).
    class body;

    /// A duel hero wears the duel loadout.
    explicit hero(bool in_is_pvp_mode);

    // The overrides, in the order of the fighter's declarations.
protected:
    void init() override;
    engine::ref<unit_model> init_model_front() const override;
    engine::ref<unit_model> init_model() const override;
    bool end_cooltime(int in_type, int in_id) override;

public:
    bool hurt(unit* in_from, int in_damage, int in_damage_type, double in_damage_add_ratio, int in_skill_index,
              int in_dps_buff_type, bool in_is_enable_reflect) override;
    bool return_home(double in_duration) override;
    bool start_move() override { return set_move(); }
    bool set_stun() override;
    bool set_dazzle() override;
    bool reset() override;

protected:
    bool cooltime_1sec_passed(int in_type, double in_remain_time) override;
    bool use_skill() override;
    /// Also the word that the full set's equipment changed.
    bool add_event() override;
    bool remove_event() override;
    void onLoadedArmatureSet() override;
    void onLoadedFrontArmatureSet() override;
    void onSkillAniEnd() override;

public:
    bool set_skill_state() override;
    bool set_idle() override;
    bool set_move() override;

protected:
    void on_dispose() override;
    bool reset_stat() override;

public:
    bool revival(double in_hp_ratio) override;

protected:
    bool refresh_mp_gauge() override;

public:
    bool is_moving() const override;
    bool is_skill_auto() const override;
    /// The skill chosen to be cast next, or -1.
    int skill_index() const override { return skill_index_.value_or(-1); }
    bool is_action_enable_state() const override;
    int lv() const override;
    int unit_type() const override { return unit_enum::UNIT_TYPE_HERO; }

    /// False without the mana gauge.
    bool hide_mp_gauge();
    void refresh() { ani_idle(); }
    /// Asks the battle for a revival; false when alive.
    bool revival_ani(double in_hp_ratio);
    /// Restores it like a revival, dead or not, without showing or moving it.
    bool reset_before_rebirth_battle();
    bool check_unbeatable_after_revival();
    /// Does nothing on a hero built without a full set.
    void skill_index(int in_index) {
        if (skill_index_) skill_index_ = in_index;
    }
    /// Off, it keeps its look when the full set's equipment changes.
    void is_refresh_full_set_auto(bool in_value) { is_refresh_full_set_auto_ = in_value; }
    /// Its tomb is playing the rebirth.
    bool is_revival_ing() const { return is_revival_ing_; }
    void is_revival_ing(bool in_value) { is_revival_ing_ = in_value; }

private:
    /// The sub-equipment and the stone that go with what that full set wears.
    void refresh_using_full_set(int in_index);

    bool is_pvp_mode_;
    /// Under the hit-point gauge.
    engine::ref<stat_gauge> mp_gauge_;
    /// Made at -1 once the hero is built, dropped at disposal.
    std::optional<int> skill_index_;
    bool is_refresh_full_set_auto_ = true;
    bool is_revival_ing_ = false;
    /// The loaded event goes out once.
    bool is_model_loaded_ = false;
};

} // namespace hero

} // namespace packbound::obj
