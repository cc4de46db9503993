#pragma once

#include "game/obj/monster/logic/monster_enum.h"
#include "game/obj/unit/unit.h"
#include "game/obj/unit/util/unit_states.h"

namespace packbound::obj {

class hide_obj;
class monster_data;
struct unit_inventory_data;

namespace monster {

/// An enemy. It sends unit_enum::EVENT_LOADED 1 ms after its skeleton has loaded.
class monster : public unit::unit {
public:
    /// A figure that is only shown has no owner list.
    monster(int in_id, unsigned in_index, int in_level, int in_type, monster_list* in_owner);
    ~monster() override;

protected:
    void init() override;
    bool reset_stat() override;
    void onLoadedArmatureSet() override;

public:
    bool reset() override;

protected:
    void on_dispose() override;

public:
    bool hurt(unit* in_from, int in_damage, int in_damage_type, double in_damage_add_ratio, int in_skill_index,
              int in_dps_buff_type, bool in_is_enable_reflect) override;
    bool clocking() override;
    /// Asks nothing of its life, unlike the hero's: a fallen monster waits for the list to take it away.
    bool set_skill_state() override;

protected:
    bool end_cooltime(int in_type, int in_id) override;

public:
    bool return_home(double in_duration) override;
    bool start_move() override { return set_move(); }
    bool set_move() override;
    bool set_idle() override;
    bool set_stun() override;
    bool set_dazzle() override;
    /// Knocks it back.
    bool set_backstep() override;
    bool show_hp_gauge() override;
    /// Plays the skill animation; a cloaked miguel casts at once instead.
    bool ani_skill() override;
    bool is_moving() const override;

protected:
    bool is_clocking_and_no_motion() const override;

public:
    bool is_action_enable_state() const override;

protected:
    int hurt_effect_default_type() const override { return effect_enum::TYPE_ATTACK2; }

public:
    int lv() const override { return lv_; }
    int unit_type() const override { return unit_enum::UNIT_TYPE_MONSTER; }

protected:
    /// Loads the skeleton of that file, its drawing placed by the offsets, from the monsters' folder.
    virtual bool init_armature_set(const std::string& in_file, double in_offset_x, double in_offset_y);

public:
    virtual bool change_mode() { return false; }

protected:
    /// Whether the gauge may show; not where the boss panel stands in for it.
    virtual bool is_enable_show_hp_gauge() const;

public:
    monster_list* owner() const { return owner_; }
    /// Its role in the wave, one of monster_enum::TYPE_*.
    int type() const { return type_; }
    /// The boss of its wave.
    bool is_boss() const { return type_ == monster_enum::TYPE_BOSS; }
    /// A monster of a boss's kind, whatever its role in this wave.
    bool is_origin_boss_type() const { return is_origin_boss_type_; }
    /// Swings at the hero and every pet of one row.
    bool attack_same_line(int in_range);

    // Changing form.
    /// Waits, then enters the next state, or idles without one.
    bool set_bridge_state(double in_duration, unit_state* in_next_state);
    obj::bridge_data<unit_state>& bridge_data() { return bridge_data_; }
    double back_step_dest_y() const { return back_step_dest_y_; }
    void back_step_dest_y(double in_y) { back_step_dest_y_ = in_y; }

    // Hiding under a tombstone or a stone.
    bool appear_hide_obj(bool in_is_touch_enabled);
    /// False when it was not hiding.
    bool disappear_hide_obj_force();
    bool is_hiding() const;
    bool is_visible_hide_obj() const { return is_hiding(); }

private:
    engine::weak<monster_list> owner_;
    int lv_;
    int type_;
    double back_step_dest_y_ = 0;
    /// Made on first use.
    engine::ref<hide_obj> hide_obj_;
    obj::bridge_data<unit_state> bridge_data_;
    bool is_origin_boss_type_ = false;
};

/// A monster's row of the monster table; null only for a monster that was never built.
const monster_data* row_of(const unit::unit& in_monster);
/// Loads a monster's skeleton of that file from a folder of "kinemo/", its drawing placed by the offsets in its box.
bool load_skeleton(unit_model* io_model, std::string_view in_folder, const std::string& in_file, double in_offset_x,
                   double in_offset_y, double in_width, double in_height);

/// The fighter as a monster; null for a fighter of another kind.
inline const monster* monster_of(const unit::unit* in_unit) {
    return in_unit && is_monster(*in_unit) ? static_cast<const monster*>(in_unit) : nullptr;
}

} // namespace monster

} // namespace packbound::obj
