#pragma once

#include <vector>

#include "engine/runtime/event.h"
#include "engine/runtime/singleton.h"
#include "game/obj/unit/unit.h"

namespace packbound::obj {

/// One cast of a skill.
struct skill_obj_data {
    int skill_index = -1;
    optional_effect effect = std::nullopt;
    engine::ref<unit> from;
    std::vector<engine::ref<unit>> target_vec;
};

/// Announces casts to the running battle, and applies them when their animations reach the hit.
class skill_obj_manager : public engine::event_dispatcher, public engine::singleton<skill_obj_manager> {
public:
    static constexpr engine::event<const skill_obj_data&> EVENT_MAKE_SKILL{"event_make_skill"};

    /// False without a caster, a skill or a target.
    bool make_skill(int in_skill_index, unit* in_from, const unit_vec& in_targets, bool in_need_notice,
                    const optional_effect& in_effect = std::nullopt);
    /// Applies a cast to all its targets.
    bool do_effect(const skill_obj_data& in_cast, bool in_is_enable_reflect);
    /// Applies a cast to one fighter.
    bool do_effect_each(const skill_obj_data& in_cast, unit* in_target, bool in_is_enable_reflect);
};

} // namespace packbound::obj
