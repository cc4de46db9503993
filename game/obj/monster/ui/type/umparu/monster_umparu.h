#pragma once

#include "game/obj/monster/ui/monster.h"

namespace packbound::obj {

/// Its skill is six critical hits of its own.
class monster_umparu : public monster::monster {
public:
    monster_umparu(int in_id, int in_level, int in_type, monster_list* in_owner)
        : monster(in_id, monster_enum::INDEX_UMPARU, in_level, in_type, in_owner) {}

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
