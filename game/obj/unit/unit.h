#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/vexel/sprite.h"
#include "game/common_lib/state/state_machine.h"
#include "game/obj/unit/cooltime/cooltime.h"
#include "game/obj/unit/data/unit_ability_data.h"
#include "game/obj/unit/data/unit_data.h"
#include "game/obj/unit/stat/unit_stat.h"
#include "game/obj/unit/unit_fwd.h"
#include "game/stages/game/effect/effect_enum.h"

namespace engine {
struct touch_event;
}
namespace packbound::logic::dress {
class dress_data;
}
namespace packbound::logic::equipment::info {
class equipment_info;
}

namespace packbound::obj {

class buff_abstract;
class effect_bright;
class equipment_sub_list;
class unit_model;
class state_casting;
struct unit_probe;

namespace unit::ui {
class ui_btm_scene;
class ui_scene;
} // namespace unit::ui
namespace unit::deco {
class deco_scene;
} // namespace unit::deco

using unit_state = state<unit::unit>;
using unit_state_machine = state_machine<unit::unit>;

/// Holds a fighter's state machine, whose owner is the fighter that made it.
class brain {
public:
    explicit brain(unit::unit* in_owner) { state_machine_.emplace(in_owner); }
    /// Drops the machine without exiting its state; always true. A state that disposes its own fighter may still be
    /// running, so the machine's place stays in the fighter until the fighter goes.
    bool clear() {
        state_machine_.reset();
        return true;
    }
    /// Null once dropped.
    unit_state_machine* state_machine() { return state_machine_ ? &*state_machine_ : nullptr; }
    const unit_state_machine* state_machine() const { return state_machine_ ? &*state_machine_ : nullptr; }

private:
    std::optional<unit_state_machine> state_machine_;
};

namespace unit {

/// Every fighter on the field: the hero, pets, monsters and summoned objects. Its position is its feet.
///
/// Made, it waits: its parts are built the first time it joins the screen. A kind's `init` calls the base first and
/// then asks for its skeleton, which may arrive at once. Bullets and casts outlive fighters, so a disposed one stays
/// readable: it is dead, has id -1, no stats and no size, and refuses everything.
class unit : public engine::sprite {
public:
    static constexpr engine::event<> EVENT_MP_ADD{"event_mp_add"};

    unit(int in_id, int in_index);
    ~unit() override;

    // Identity. Ids are reused and the two sides count apart, so an id is no handle.
    int id() const { return id_; }
    /// The row of its kind's table.
    int index() const { return index_; }
    const std::string& name() const { return data_.name(); }
    bool did_init() const { return did_init_; }

    // Records.
    unit_data& data() { return data_; }
    const unit_data& data() const { return data_; }
    unit_stat& stat() { return stat_; }
    const unit_stat& stat() const { return stat_; }
    unit_ability_data& ability_data() { return ability_data_; }
    const unit_ability_data& ability_data() const { return ability_data_; }
    obj::equipment_sub_list* equipment_sub_list() const { return equipment_sub_list_; }

    int hp() const { return stat_.hp; }
    bool is_dead() const { return stat_.hp <= 0; }
    bool is_max_hp() const { return !disposed() && stat_.is_max_hp(); }
    int mp() const { return stat_.mp; }
    int max_mp() const { return stat_.max_mp; }
    bool is_max_mp() const { return mp() == max_mp(); }
    int range() const { return stat_.range; }
    double range_offset() const { return stat_.range_offset; }
    double move_vel() const { return stat_.move_speed; }

    // The body box, whatever is drawn around it.
    double width() const override { return data_.offset_width; }
    double height() const override { return data_.offset_height; }
    /// The top-left corner of the body, which the back model holds; the feet without a model.
    double origin_x() const;
    double origin_y() const;
    double center_x() const { return origin_x() + width() * 0.5; }
    double center_y() const { return origin_y() + height() * 0.5; }
    double home_x() const { return data_.home_x(); }
    double home_y() const { return data_.home_y(); }
    bool set_home_pos(double in_x, double in_y) {
        data_.set_home_pos(in_x, in_y);
        return true;
    }

    // Life in a battle.
    /// Recomposes its stats and forfeits the one-time revival ability; answers whether there was one.
    bool reset_after_revival();
    bool use_ability_revival() { return ability_data_.use_revival(); }

    // States. Each kind enters those that it has.
    /// Null until it is built and once it is disposed.
    unit_state_machine* state_machine() { return brain_ ? brain_->state_machine() : nullptr; }
    const unit_state_machine* state_machine() const { return brain_ ? brain_->state_machine() : nullptr; }

    // Timers.
    int add_cooltime(int in_type, double in_duration, bool in_is_buff_type, bool in_is_unique);
    bool remove_cooltime(int in_type) { return cooltime_.remove_item(in_type); }
    /// Drops the timers without undoing what they stood for; `reset_buff` does that.
    bool reset_cooltime() { return cooltime_.reset(); }
    bool update_cooltime(double in_elapsed_time, int in_type = -1);
    /// Advances only the statuses; false when there is none or timers stand still.
    bool update_cooltime_buff(double in_elapsed_time);
    bool update_equipment_sub_cooltime(double in_elapsed_time);

    // Attacking.
    /// Remembers a new target and its side; false for the present one. A missing or dead one clears it.
    bool set_attack_target(const unit* in_target);
    bool reset_target();
    bool add_cooltime_attack(bool in_need_reset);

    // Damage and statuses.
    bool add_hp(int in_value);
    /// Takes all its hit points, without a hit.
    bool dead() {
        if (disposed()) return false;
        stat_.hp = 0;
        return true;
    }
    bool do_skill_effect(const skill_effect_data& in_effect);
    /// Changes a stat until timer `in_cooltime_id` ends; -1 starts that timer.
    bool skill_stat_change(int in_buff_type, double in_ratio, double in_duration, int in_cooltime_id);
    /// Cures sonata, shock and poison.
    bool recover_status();
    bool unbeatable_start(double in_duration);
    /// Drops every stat buff, icon and other trace of a status at once.
    bool reset_buff();
    bool unclocking();
    bool is_clocking() const { return get_cooltime(cooltime_enum::TYPE_CLOCKING) != nullptr; }

    // Skills.
    int skill_duration() const { return stat_.skill_duration; }
    /// Whole seconds between two casts after all reductions, or -1.
    int skill_cooltime() const;
    double skill_remain_cooltime() const { return cooltime_.remain_time(cooltime_enum::TYPE_SKILL); }
    bool is_skill_cooltime_ok() const { return !get_cooltime(cooltime_enum::TYPE_SKILL); }
    /// -1 stands for the full `skill_cooltime`.
    bool add_skill_cooltime(double in_cooltime = -1);
    bool use_skill_using_target(int in_skill_index, const unit_vec& in_target_vec, bool in_need_notice,
                                const optional_effect& in_skill_effect_data);

    // Mana.
    bool add_mp(int in_value);
    bool has_enough_mp(int in_value) const { return !is_dead() && mp() >= in_value; }
    bool use_mp(int in_value);

    // Rage.
    bool elly_berserker_mode_start(double in_duration, double in_buff_attack_add_ratio,
                                   double in_buff_attack_spped_add_ratio, double in_buff_defence_add_ratio);
    bool elly_berserker_mode_end(int in_id);
    bool is_berserker_mode() const { return get_cooltime(cooltime_enum::TYPE_BERSERKER_MODE) != nullptr; }

    // The figure.
    bool set_fps(double in_fps);
    bool stop();
    bool ani_idle();
    bool ani_walk();
    bool ani_ready();
    bool ani_equip();
    bool ani_attack_start();
    bool ani_attack_point();
    bool ani_hurt(bool in_is_moving, int in_damage_type);
    bool is_hurt_ani_ing() const;
    bool is_skill_ani_ing() const;
    bool is_attack_ani_ing() const;
    bool is_ani_ing() const;
    /// -1 is a black silhouette, 1 a white one.
    bool set_bright(double in_value);
    /// Flashes to that brightness and back.
    bool bright_ani(double in_duration, double in_value);
    bool reset_texture_front();
    bool reset_equip_model_front();
    bool set_equip_model_front(const logic::dress::dress_data* in_data);

    // The overlays.
    bool hide_hp_gauge();
    bool refresh_hp_gauge();
    bool set_visible_circle(bool in_is_visible);
    /// Shows or hides the arrow and the circle that invite a touch. A dead fighter shows none.
    bool set_visible_select(bool in_is_visible, bool in_is_change_touchable);
    bool is_visible_point() const;
    bool ani_touch_point(double in_elapsed_time);
    bool show_bubble_msg(int in_type);
    bool item_use_ani(int in_item_index);
    /// Starts the fade-out of that buff index's icon.
    bool hide_buff(int in_type);
    bool remove_touch_event();

protected:
    friend struct obj::unit_probe;
    // The skill state notes whether the cast holds a request for the dark layer open.
    friend class obj::state_casting;

    /// The first running timer of that type.
    const cooltime_info* get_cooltime(int in_type) const { return cooltime_.get_item(in_type); }

    void made() override;

    // Building.
    /// The body box, for the field data and the top overlay.
    bool set_rect(double in_width, double in_height);
    /// Drops a model and, when asked, its skeleton data from the cache; false when there is none.
    bool clear_model(bool in_is_remove_from_cache);
    bool clear_model_front(bool in_is_remove_from_cache);
    bool refresh_stone_using_dress_index(int in_index);
    /// The owned equipment of that inventory index; false when there is none.
    bool refresh_equipment_sub_using_equipment_inventory_index(int in_inventory_index);
    bool refresh_equipment_sub_using_equipment(const logic::equipment::info::equipment_info* in_info);
    bool set_equipment_sub_list_pos(double in_x, double in_y);
    bool reset_equipment_sub_cooltime();

    // Timers.
    /// Starts the timer of every timed ability that it holds.
    bool ability_cooltime_add();
    bool check_add_ability_cooltime(const ability_stat_data* in_ability_data);

    // Attacking.
    /// A volley at one target: one bullet for each of its bullet infos, 0.2 seconds apart.
    bool attack_internal_multiple(unit& in_target, const std::vector<unit_bullet_info>& in_bullets, int in_attack,
                                  double in_ratio, int in_skill_index, const optional_effect& in_effect);
    /// False when the list is empty already.
    bool attack_target_reset() {
        if (attack_target_vec_.empty()) return false;
        attack_target_vec_.clear();
        return true;
    }
    bool attack_sound() const;

    // Damage.
    bool dispatch_refresh_hp_gauge() const;
    bool revival_hp(double in_hp_ratio);
    bool buff_shield_hurt();
    /// The icon of that buff index, or null.
    buff_abstract* buff_get(int in_type) const;
    bool hurt_internal(int in_damage, int in_damage_type, double in_damage_add_ratio, int in_skill_index, unit* in_from,
                       int in_dps_buff_type, bool in_is_enable_reflect);
    bool hurt_effect(int in_damage, int in_damage_type, int in_skill_index, int in_dps_buff_type,
                     int in_from_unit_type) const;

    // Skills and mana.
    bool start_mp_auto_add();

    // What the kinds of fighter override, in the order of their declarations.
protected:
    void init() override;
    virtual void init_data(const std::string& in_name, int in_name_sub_type);
    virtual engine::ref<unit_model> init_model_front() const;
    virtual engine::ref<unit_model> init_model() const;
    /// Answers whether it dealt with the type; `cooltime_1sec_passed` likewise.
    virtual bool end_cooltime(int in_type, int in_id);
    virtual bool is_skill_immunity(int in_skill_index) const;
    virtual bool check_reflect_attack_when_shield(unit* /*in_from*/, int /*in_damage*/, int /*in_damage_type*/,
                                                  double /*in_damage_add_ratio*/, int /*in_skill_index*/,
                                                  int /*in_dps_buff_type*/, bool /*in_is_enable_reflect*/) {
        return false;
    }

public:
    /// True when it lost hit points.
    virtual bool hurt(unit* in_from, int in_damage, int in_damage_type, double in_damage_add_ratio, int in_skill_index,
                      int in_dps_buff_type, bool in_is_enable_reflect);

protected:
    virtual bool check_skill_reflect(int /*in_skill_index*/, int /*in_damage*/, unit* /*in_from*/) { return false; }

public:
    virtual bool return_home(double /*in_duration*/) { return false; }
    /// The battle begins or resumes.
    virtual bool start_move() { return false; }
    virtual bool set_stun() { return false; }
    virtual bool set_dazzle() { return false; }
    virtual bool set_backstep() { return false; }
    /// Makes it fresh for a battle: full hit points, no timers, no statuses, no target.
    virtual bool reset();
    virtual bool show_hp_gauge();
    /// Kinds that can be stunned or sent back to their start fill these; the base never calls them.
    virtual bool stun() { return false; }
    virtual bool move_to_start_point() { return false; }
    virtual bool clocking();

protected:
    virtual bool cooltime_1sec_passed(int in_type, double in_remain_time);
    /// One shot at every target of the swing; a skill index other than -1 rides on the bullets.
    virtual bool attack_internal(bool in_need_remove_target, int in_skill_index);

public:
    /// Starts the wind-up; false when it cannot, or when an automatic skill has no target.
    virtual bool ani_skill();

protected:
    /// The wind-up has ended: casts. False sends it back to moving.
    virtual bool use_skill();
    /// The listeners of the touch and of both models; false when they are attached already.
    virtual bool add_event();
    virtual bool add_touch_event();
    /// The back model's listeners, called by `add_event` and `remove_event`; false without a model.
    virtual bool add_event_model();
    /// False when they are not attached.
    virtual bool remove_event();
    virtual bool remove_event_model();
    /// The back or front model has placed its skeleton; each kind finishes its figure there.
    virtual void onLoadedArmatureSet() {}
    virtual void onLoadedFrontArmatureSet() {}
    virtual void onSkillAniEnd() { set_move(); }

public:
    virtual bool set_skill_state() { return false; }
    virtual bool set_idle() { return false; }
    virtual bool set_move() { return false; }

protected:
    void on_dispose() override;

public:
    virtual void show();
    virtual void hide();
    virtual bool show_back();
    virtual bool show_front();
    /// Moves a playing skill animation on, beside the shared clock.
    virtual bool update_ani_skill(double in_elapsed_time);
    virtual bool check_use_skill() { return false; }

protected:
    virtual bool reset_stat() { return false; }

public:
    virtual bool revival(double /*in_hp_ratio*/) { return false; }
    virtual bool berserker_mode_start(double in_duration, double in_buff_attack_add_ratio,
                                      double in_buff_attack_spped_add_ratio, double in_buff_defence_add_ratio);
    virtual bool berserker_mode_end(int in_id);

protected:
    /// Redraws the mana gauge of a kind that has one; the base has none.
    virtual bool refresh_mp_gauge() { return false; }
    virtual int calc_atk(const unit& in_target) const;

public:
    virtual bool is_attack_cooltime_ok() const { return !get_cooltime(cooltime_enum::TYPE_ATTACK); }
    /// A fresh draw at every call.
    virtual bool is_critical() const;
    virtual int skill_index() const { return stat_.skill_index; }
    /// -1 once it has given up its stats.
    virtual double skill_ratio() const { return disposed() ? -1.0 : static_cast<double>(stat_.skill_ratio); }
    virtual int get_cooltime_reduce_sec() const { return 0; }

protected:
    /// While true it plays no animation and strikes without a wind-up.
    virtual bool is_clocking_and_no_motion() const { return false; }

public:
    virtual bool is_moving() const { return false; }

protected:
    virtual int hurt_effect_default_type() const { return effect_enum::TYPE_ATTACK1; }

public:
    virtual bool is_skill_auto() const { return false; }
    virtual bool is_action_enable_state() const { return false; }
    virtual int lv() const { return 1; }
    virtual int unit_type() const { return NO_UNIT_TYPE; }
    virtual bool has_enough_skill_count() const { return true; }
    // Also overridable: the per-frame step and the attack, for the kinds that need them.
    /// One frame. Without `in_need_update_cooltime` it acts while its timers stand still.
    virtual bool update(double in_elapsed_time, bool in_need_update_cooltime);
    virtual bool attack(unit* in_target);

private:
    /// The first time only: builds the parts.
    void on_added_to_stage();
    void onTouch(const engine::touch_event& in_touch);
    void onAttack(bool in_need_remove_target) { attack_internal(in_need_remove_target, -1); }
    void onSkill();
    void onMove() { set_move(); }

    int id_;
    int index_;

protected:
    unit_stat stat_;

private:
    cooltime cooltime_;

protected:
    unit_data data_{{}, 0};
    unit_ability_data ability_data_;
    engine::ref<ui::ui_scene> ui_;
    engine::ref<ui::ui_btm_scene> ui_btm_;
    engine::ref<unit_model> model_;
    engine::ref<unit_model> model_front_;
    engine::ref<obj::equipment_sub_list> equipment_sub_list_;
    engine::ref<deco::deco_scene> deco_scene_;

private:
    /// Made by `init`.
    std::optional<brain> brain_;
    engine::ref<effect_bright> effect_bright_;

protected:
    /// Monsters fill it for their row and all-side attacks.
    std::vector<engine::ref<unit>> attack_target_vec_;

private:
    /// Counts the attacks begun, so that a shot leaves the list of an attack begun during it alone.
    unsigned attack_target_generation_ = 0;
    bool did_add_event_ = false;

protected:
    /// `init` has completed.
    bool did_init_ = false;

private:
    /// Its cast holds a request for the dark layer open.
    bool is_darkening_field() const { return is_darkening_field_; }
    void set_darkening_field(bool in_is_darkening) { is_darkening_field_ = in_is_darkening; }

    bool is_darkening_field_ = false;
};

inline bool is_monster(const unit& in_unit) { return in_unit.unit_type() == unit_enum::UNIT_TYPE_MONSTER; }
inline bool is_field_obj(const unit& in_unit) { return in_unit.unit_type() == NO_UNIT_TYPE; }
/// A monster, or a field object that fights for them.
bool is_monster_side(const unit& in_unit);
/// A mini martin of either side: it runs right up to an opponent drawn at random.
bool is_martin_mini(const unit& in_unit);
/// How far beyond its body it can strike.
double reach(const unit& in_unit);
/// Turns it towards another fighter.
void face(unit& io_unit, const unit& in_target);

/// Where a gauge hangs: under the feet or over the head.
enum class gauge_place { feet, head };
/// Makes a fighter's HP gauge in its top overlay from "gauge/bg" and the named frame, centred on the fighter.
void init_hp_gauge(ui::ui_scene& io_ui, double in_unit_height, std::string_view in_bar_frame, gauge_place in_place);
/// Fires one plain bullet at each entry, of the shooter's bullet kinds in turn and that many seconds apart. False
/// when it has no bullet kinds.
bool attack_spread(unit& io_shooter, const unit_vec& in_targets, double in_interval);

template <class State> bool is_in(const unit& in_unit) {
    return in_unit.state_machine() && in_unit.state_machine()->current_state() == &engine::instance<State>();
}
inline bool is_in_state(const unit& in_unit, const unit_state& in_state) {
    return in_unit.state_machine() && in_unit.state_machine()->current_state() == &in_state;
}
/// Enters that state; false once the fighter is disposed and has no machine left.
inline bool enter_state(unit& io_unit, unit_state* in_state) {
    unit_state_machine* const machine = io_unit.state_machine();
    return machine && machine->change_state(in_state);
}
inline bool has_state(const unit& in_unit) {
    return in_unit.state_machine() && in_unit.state_machine()->current_state() != nullptr;
}
/// Its HP as a share of its max HP; 0 without a max.
inline double hp_ratio(const unit& in_unit) {
    const unit_stat& stat = in_unit.stat();
    return stat.max_hp > 0 ? static_cast<double>(stat.hp) / stat.max_hp : 0;
}

} // namespace unit

/// Runs `in_then` once the fighter has built its parts, which it does when it first joins the screen: at once if it
/// has. For the screens that dress a fighter before they stand on the screen themselves.
void when_built(unit::unit& in_unit, engine::callback<> in_then);

} // namespace packbound::obj
