#pragma once

#include "game/obj/monster/ui/monster.h"

namespace packbound::obj {

/// Its skill is six critical hits of its own.
class monster_umparu : public monster::monster {
public:
    explicit monster_umparu(const monster_args& in_args) : monster(in_args.of_row(monster_enum::INDEX_UMPARU)) {}

protected:
    engine::ref<unit_model> init_model() const override;
    bool use_skill() override;
    void onSkillAniEnd() override;

public:
    bool is_critical() const override;

private:
    bool is_skill_ing_ = false;
};

} // namespace packbound::obj
