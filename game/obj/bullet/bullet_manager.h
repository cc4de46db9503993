#pragma once

#include "engine/runtime/event.h"
#include "engine/runtime/singleton.h"
#include "game/obj/unit/unit.h"

namespace packbound::obj {

/// One ordinary attack on its way. Only the poison it carries may change after it is fired.
class bullet_obj_data {
public:
    bullet_obj_data(unit::unit* in_from, unit::unit* in_target, int in_attack, bool in_is_critical, int in_buff_type,
                    int in_bullet_type, double in_start_pos_offset_x, double in_start_pos_offset_y, int in_skill_index,
                    optional_effect in_skill_effect_data, double in_delay, double in_damage_add_ratio)
        : from_(in_from), target_(in_target), attack_(in_attack), bullet_type_(in_bullet_type),
          start_pos_offset_x_(in_start_pos_offset_x), start_pos_offset_y_(in_start_pos_offset_y),
          is_critical_(in_is_critical), buff_type_(in_buff_type), skill_index_(in_skill_index),
          skill_effect_data_(std::move(in_skill_effect_data)), delay_(in_delay),
          damage_add_ratio_(in_damage_add_ratio) {}

    unit::unit* from() const { return from_.get(); }
    unit::unit* target() const { return target_.get(); }
    /// Before the random spread.
    int attack() const { return attack_; }
    /// A row of the bullet table; with -1 nothing flies and the hit lands at once.
    int bullet_type() const { return bullet_type_; }
    /// From the attacker's origin.
    double start_pos_offset_x() const { return start_pos_offset_x_; }
    double start_pos_offset_y() const { return start_pos_offset_y_; }
    bool is_critical() const { return is_critical_; }
    int buff_type() const { return buff_type_; }
    void buff_type(int in_buff_type) { buff_type_ = in_buff_type; }
    /// A skill that lands with the hit, or -1.
    int skill_index() const { return skill_index_; }
    const optional_effect& skill_effect_data() const { return skill_effect_data_; }
    /// Seconds before a picture bullet sets off.
    double delay() const { return delay_; }
    double damage_add_ratio() const { return damage_add_ratio_; }

private:
    // It only refers to the two fighters: one that is gone meanwhile reads as missing.
    engine::weak<unit::unit> from_;
    engine::weak<unit::unit> target_;
    int attack_ = 1;
    int bullet_type_ = 0;
    double start_pos_offset_x_ = 0;
    double start_pos_offset_y_ = 0;
    bool is_critical_ = false;
    int buff_type_ = buff_enum::TYPE_NONE;
    int skill_index_ = -1;
    optional_effect skill_effect_data_;
    double delay_ = 0;
    double damage_add_ratio_ = 0;
};

/// Announces bullets to the running battle, and resolves their hits when the battle hands them back.
class bullet_manager : public engine::event_dispatcher, public engine::singleton<bullet_manager> {
public:
    static constexpr engine::event<const bullet_obj_data&> EVENT_MAKE_BULLET{"event_make_bullet"};

    /// False for an attack below 1 or a missing attacker or target.
    bool make_bullet(unit::unit* in_from, unit::unit* in_target, int in_attack, bool in_is_critical, int in_buff_type,
                     int in_bullet_type, double in_start_pos_offset_x, double in_start_pos_offset_y, int in_skill_index,
                     const optional_effect& in_skill_effect_data, double in_delay, double in_damage_add_ratio);
    /// False when the target is dead already.
    bool attack(const bullet_obj_data& in_data);
};

} // namespace packbound::obj
