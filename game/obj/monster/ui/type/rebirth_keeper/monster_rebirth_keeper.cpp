/*
 * Builds a monster on a hero's skeleton and fills it from the infinite bridge instead of the
 * monster's own row. The info manager gives the name and the skill, and the bridge manager works
 * out the stats for the level.
 */
#include "game/obj/monster/ui/type/rebirth_keeper/monster_rebirth_keeper.h"

#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/logic/infinite_bridge/infinite_bridge_manager.h"
#include "game/obj/monster/ui/type/rebirth_keeper/unit_model_rebirth_keeper.h"

namespace packbound::obj {

using logic::infinite_bridge::infinite_bridge_info_manager;
using logic::infinite_bridge::infinite_bridge_manager;

bool monster_rebirth_keeper::init_armature_set(const std::string& in_file, double in_offset_x, double in_offset_y) {
    return obj::monster::load_skeleton(model_.get(), "character", in_file, in_offset_x, in_offset_y, width(), height());
}

engine::ref<unit_model> monster_rebirth_keeper::init_model() const { return engine::make<unit_model_rebirth_keeper>(); }

// The name passed in is ignored in favour of the record's; the sub type goes through unchanged.
void monster_rebirth_keeper::init_data(const std::string&, int in_name_sub_type) {
    monster::monster::init_data(infinite_bridge_info_manager::getInstance().rebirth_keeper_name(), in_name_sub_type);
}

bool monster_rebirth_keeper::reset_stat() {
    infinite_bridge_manager::getInstance().reset_rebirth_keeper_stat(lv(), stat_);
    // The skill is learned into the stats just filled, so it has to come second.
    learn_skill(stat_, infinite_bridge_info_manager::getInstance().rebirth_keeper_data().skill_index);
    return true;
}

} // namespace packbound::obj
