#pragma once

#include "engine/runtime/object.h"
#include "game/stages/ingame_abstract/battle_parts.h"

#include <vector>

namespace packbound::stages {

/// Casts the skills that the player touches: it finds or asks for their targets, and keeps them until the caster's
/// animation reaches its cast point.
class skill_helper : public engine::object {
public:
    explicit skill_helper(stage_ingame_abstract* in_stage) : stage_(in_stage) {}

    /// Shows the markers when the skill needs one chosen target; otherwise reserves it at once.
    bool touch_skill(obj::unit* in_src, int in_skill_index);
    /// Keeps the targets (those that the skill finds itself, without `in_dest`) and starts the caster's animation.
    bool reserve_skill(obj::unit* in_src, obj::unit* in_dest, int in_skill_index);
    /// The cast itself, on the reserved targets.
    bool use_skill(obj::unit* in_src);
    /// Forgets every reservation.
    bool reset() {
        target_info_vec_.clear();
        return true;
    }
    /// The same, for good: the stage is leaving.
    bool clear() { return reset(); }

private:
    struct skill_target_info {
        engine::ref<obj::unit> src;
        std::vector<engine::ref<obj::unit>> target_vec;
    };

    bool can_pay(obj::unit* in_src, int in_skill_index) const;
    skill_target_info take_reservation(obj::unit* in_src);

    stage_ingame_abstract* const stage_;
    std::vector<skill_target_info> target_info_vec_;
};

} // namespace packbound::stages
