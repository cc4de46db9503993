#pragma once

#include "engine/runtime/event.h"
#include "engine/runtime/singleton.h"
#include "game/obj/unit/unit.h"

namespace packbound::obj {

/// One ordinary attack on its way.
struct bullet_obj_data {
    engine::ref<unit> from;
    engine::ref<unit> target;
    /// Before the random spread.
    int attack = 1;
    bool is_critical = false;
    int buff_type = buff_enum::TYPE_NONE;
    /// A row of the bullet table; with -1 nothing flies and the hit lands at once.
    int bullet_type = -1;
    /// From the attacker's origin.
    double start_pos_offset_x = 0;
    double start_pos_offset_y = 0;
    /// A skill that lands with the hit, or -1.
    int skill_index = -1;
    optional_effect effect = std::nullopt;
    /// Seconds before a picture bullet sets off.
    double delay = 0;
    double damage_add_ratio = 0;

    /// Takes the bullet type and the starting point of one of the attacker's bullets.
    void launch_from(const unit_bullet_info& in_info) {
        bullet_type = in_info.bullet_type;
        start_pos_offset_x = in_info.attack_pos_x();
        start_pos_offset_y = in_info.attack_pos_y();
    }
};

/// Announces bullets to the running battle, and resolves their hits when the battle hands them back.
class bullet_manager : public engine::event_dispatcher, public engine::singleton<bullet_manager> {
public:
    static constexpr engine::event<const bullet_obj_data&> EVENT_MAKE_BULLET{"event_make_bullet"};

    /// False for an attack below 1.
    bool make_bullet(const bullet_obj_data& in_data);
    /// False when the target is dead already.
    bool attack(const bullet_obj_data& in_data);
};

} // namespace packbound::obj
