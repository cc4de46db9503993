#pragma once

#include "engine/runtime/singleton.h"
#include "game/obj/unit/unit_fwd.h"

namespace packbound::obj {

/// Whom a skill aims at, and what its statuses do. It holds nothing; its rules are reached through its one instance.
class util_skill : public engine::singleton<util_skill> {
public:
    /// The targets by the skill's own row. Searching for an attack on a whole side wakes that side's decoy.
    unit_vec find_target(int in_skill_index, unit::unit* in_caster) const;
    unit_vec find_target2(unit::unit* in_caster, int in_skill_index, int in_action_type, int in_target_type,
                          int in_target_team) const;

    /// Whether the effect takes hold this time.
    bool is_skill_effect_enable(const unit::unit& in_target, const skill_effect_data& in_effect) const;
    /// Applies a status whose timer has just been started under `in_cooltime_id`.
    bool status_change(unit::unit& in_target, const skill_effect_data& in_effect, int in_cooltime_id) const;
    /// Undoes a status; false for a type that leaves nothing to undo.
    bool status_restore(unit::unit& in_target, int in_buff_type, int in_cooltime_id) const;
};

/// The row of the skill table, or null.
const skill_data* skill_row(int in_skill_index);
/// Alive, not cloaked and not hiding.
bool is_skill_targetable(const unit::unit& in_unit);
/// The usual rage, in which only the gain in attack varies.
bool start_usual_berserker_mode(unit::unit& in_target, double in_duration, double in_attack_ratio);

} // namespace packbound::obj
