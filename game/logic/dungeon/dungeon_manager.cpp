/*
 * Tells whether a dungeon is open and how high its monsters' level climbs, and opens the popup
 * with a result's detail.
 */
#include "game/logic/dungeon/dungeon_manager.h"

#include "game/conf.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/ui/popup/args/dungeon_result_detail_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::logic::dungeon {

// A row is locked until the stage it names by level and stage level is cleared. Test mode opens
// all rows.
bool dungeon_manager::is_locked(const data::dungeon_entry_data* in_data) const {
    if (conf::is_test() || !in_data) return false;
    return !stage_data::stage_data_manager::getInstance().is_clear(in_data->appear_level(),
                                                                   in_data->appear_stage_level());
}

int dungeon_manager::get_max_level(int in_start_level, int in_level_add) const {
    // The first act plays at the start level itself, so five acts add four steps: start 10 with 5
    // per act gives 30.
    return in_start_level + in_level_add * (dungeon_enum::MAX_ACT - 1);
}

bool dungeon_manager::show_result_detail(int in_dungeon_index, int in_clear_wave, double in_gold,
                                         std::vector<obj::reward_data> in_reward_vec) const {
    popup_manager::getInstance().show(popup_enums::POPUP_DUNGEON_RESULT_DETAIL,
                                      {in_dungeon_index, in_clear_wave, in_gold, std::move(in_reward_vec)});
    return true;
}

} // namespace packbound::logic::dungeon
