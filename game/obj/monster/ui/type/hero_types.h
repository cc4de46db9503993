#pragma once

#include "game/obj/monster/ui/monster.h"

// The enemies of the hero's build, dressed in equipment as the hero is.
namespace packbound::obj {

class monster_hero_type : public monster::monster {
public:
    using monster::monster;

protected:
    /// A hero's skeleton, from the characters' folder.
    bool init_armature_set(const std::string& in_file, double in_offset_x, double in_offset_y) override {
        return obj::monster::load_skeleton(model_.get(), "character", in_file, in_offset_x, in_offset_y, width(),
                                           height());
    }
    /// Takes a skill as the skill table has it; answers its row, or null when there is none.
    const skill_data* learn_skill(int in_skill_index);
    /// Takes off all its sub-equipment, for a new set to be added.
    void reset_equipment_sub();
};

} // namespace packbound::obj
