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
};

/// Gives a stat the skill that the skill table has under that index, with the enemy heroes' fallbacks for a
/// cooltime, chance or ratio the row leaves out; answers the row, or null when there is none and nothing changed.
const skill_data* learn_skill(unit_stat& io_stat, int in_skill_index);

} // namespace packbound::obj
