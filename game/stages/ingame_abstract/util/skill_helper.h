#pragma once

#include "engine/runtime/object.h"
#include "game/stages/ingame_abstract/battle_parts.h"

#include <vector>

namespace packbound::stages {

/// One caster's reserved targets, kept from the touch to the cast point.
class skill_target_info : public engine::object {
public:
    skill_target_info(obj::unit::unit* in_src, std::vector<engine::ref<obj::unit::unit>> in_target_vec)
        : src_(in_src), target_vec_(std::move(in_target_vec)) {}

    obj::unit::unit* src() const { return src_; }
    const std::vector<engine::ref<obj::unit::unit>>& target_vec() const { return target_vec_; }

protected:
    /// Forgets the caster and the targets.
    void on_dispose() override {
        src_.reset();
        target_vec_.clear();
    }

private:
    engine::ref<obj::unit::unit> src_;
    std::vector<engine::ref<obj::unit::unit>> target_vec_;
};

/// Casts the skills that the player touches: it finds or asks for their targets, and keeps them until the caster's
/// animation reaches its cast point.
class skill_helper : public engine::object {
public:
    explicit skill_helper(stage_ingame_abstract* in_stage) : stage_(in_stage) {}

    /// Shows the markers when the skill needs one chosen target; otherwise reserves it at once.
    bool touch_skill(obj::unit::unit* in_src, int in_skill_index);
    /// Keeps the targets (those that the skill finds itself, without `in_dest`) and starts the caster's animation.
    bool reserve_skill(obj::unit::unit* in_src, obj::unit::unit* in_dest, int in_skill_index);
    /// The cast itself, on the reserved targets.
    bool use_skill(obj::unit::unit* in_src);
    /// Disposes every reservation; true.
    bool reset();
    /// The same, for good: the stage is leaving and is forgotten. True.
    bool clear();

private:
    stage_ingame_abstract* stage_;
    std::vector<engine::ref<skill_target_info>> target_info_vec_;
};

} // namespace packbound::stages
