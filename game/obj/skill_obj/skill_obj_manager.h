#pragma once

#include <memory>
#include <vector>

#include "engine/runtime/event.h"
#include "engine/runtime/singleton.h"
#include "game/obj/unit/unit.h"

namespace packbound::obj {

/// One cast of a skill. Copies of it share its targets and the values the caster gave: a showing that reorders the
/// targets, or an application that sets the chance, is seen by everyone who holds the cast.
class skill_obj_data {
public:
    using target_list = std::vector<engine::ref<unit::unit>>;

    skill_obj_data(int in_skill_index, const optional_effect& in_effect, unit::unit* in_from,
                   const unit_vec& in_targets)
        : skill_index_(in_skill_index),
          skill_effect_data_(in_effect ? std::make_shared<logic::skill::data::skill_effect_data>(*in_effect) : nullptr),
          from_(in_from), target_vec_(std::make_shared<target_list>(in_targets.begin(), in_targets.end())) {}

    int skill_index() const { return skill_index_; }
    /// The values the caster gave, or null when they are made as the skill lands.
    logic::skill::data::skill_effect_data* skill_effect_data() const { return skill_effect_data_.get(); }
    unit::unit* from() const { return from_.get(); }
    /// In the order the caster chose them; an entry may be absent.
    target_list& target_vec() const { return *target_vec_; }

private:
    int skill_index_ = -1;
    std::shared_ptr<logic::skill::data::skill_effect_data> skill_effect_data_;
    engine::ref<unit::unit> from_;
    std::shared_ptr<target_list> target_vec_;
};

/// Announces casts to the running battle, and applies them when their animations reach the hit.
class skill_obj_manager : public engine::event_dispatcher, public engine::singleton<skill_obj_manager> {
public:
    static constexpr engine::event<const skill_obj_data&> EVENT_MAKE_SKILL{"event_make_skill"};

    /// False without a caster, a skill or a target.
    bool make_skill(int in_skill_index, unit::unit* in_from, const unit_vec& in_target_vec, bool in_need_notice,
                    const optional_effect& in_skill_effect_data);
    /// Applies a cast to all its targets.
    bool do_effect(const skill_obj_data& in_skill_obj_data, bool in_is_enable_reflect);
    /// Applies a cast to one fighter.
    bool do_effect_each(const skill_obj_data& in_skill_obj_data, unit::unit* in_target, bool in_is_enable_reflect);
};

} // namespace packbound::obj
