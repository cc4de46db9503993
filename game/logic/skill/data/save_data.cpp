/*
 * Joins the owned skills and their marks into one save object and hands each part back to its
 * manager on loading.
 */
#include "game/logic/skill/data/save_data.h"

#include "game/logic/skill/info/skill_info_manager.h"
#include "game/logic/skill/skill_manager.h"

namespace packbound::logic::skill::data {

// Null data leaves both managers untouched. Otherwise the answer is true even when `load_info`
// meets an unknown skill.
bool save_data::set_info(const engine::json& in_info) {
    if (in_info.is_null()) return false;
    info::skill_info_manager::getInstance().load_info(in_info["i"]);
    skill_manager::getInstance().load(in_info["n_i"]);
    return true;
}

engine::json save_data::make_info_obj() {
    return engine::json::object(
        {{"i", info::skill_info_manager::getInstance().save_info()}, {"n_i", skill_manager::getInstance().save()}});
}

} // namespace packbound::logic::skill::data
