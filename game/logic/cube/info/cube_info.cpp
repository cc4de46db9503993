/*
 * Keeps one cube: rolls its stats and options from its table row, turns them into JSON and back,
 * and copies them between cubes. data() looks the row up by obj_index_ on each call, and the
 * price, the line count and the roll fall back to 0 or false when there is none. lv and
 * toggle_lock save the inventory through cube_info_manager, while rolling, cloning and loading
 * change only this object and leave saving to the caller.
 */
#include "game/logic/cube/info/cube_info.h"

#include "game/logic/cube/cube_connect_manager.h"
#include "game/logic/cube/cube_manager.h"
#include "game/logic/cube/data/local_data.h"
#include "game/logic/cube/info/cube_info_manager.h"
#include "game/logic/cube/util/util_stat.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/stat_obj/stat_list.h"
#include "game/logic/util/lists.h"

namespace packbound::logic::cube::info {

const cube::data::cube_data* cube_info::data() const {
    return cube::data::local_data::getInstance().get_data_using_index(obj_index_);
}

double cube_info::sell_cost() const {
    // The row's price; the record's own stored one is not used.
    const auto* row = data();
    return row ? std::min(row->cost(), equipment::equipment_enum::SELL_COST_MAX) : 0;
}

// Without a row the count is 0, even if the cube still holds stats.
int cube_info::total_stat_size() const { return data() ? stat_size() + ability_size() : 0; }

bool cube_info::make_all_stat() {
    const auto* row = data();
    if (!row) return false;
    // The row is checked before this point, so a cube without one keeps the stats and options it
    // had.
    stat_vec_ = cube_manager::getInstance().stat_make(row);
    ability_vec_ = cube_manager::getInstance().ability_make(row);
    sort_stat_vec();
    return true;
}

void cube_info::lv(int in_lv) {
    lv_ = in_lv;
    cube_info_manager::getInstance().save();
}

bool cube_info::toggle_lock() {
    // The flag flips first, so that the save, the refreshed screens and the server's hook all see
    // the new state.
    is_lock_ = !is_lock_;
    cube_info_manager::getInstance().save();
    cube_manager::getInstance().dispatch_refresh_item(inventory_index());
    cube_connect_manager::getInstance().lock_set(inventory_index(), is_lock_);
    sync_saves();
    return true;
}

// cube_info_manager::add_item relies on what is left out here: its copy keeps the free index it
// was built with instead of taking the source's -1.
bool cube_info::clone(const cube_info* in_source) {
    if (!in_source) return false;
    lv_ = in_source->lv_;
    obj_index_ = in_source->obj_index_;
    reinforcement_add_ratio_ = in_source->reinforcement_add_ratio_;
    reinforcement_add_ratio_percent_ = in_source->reinforcement_add_ratio_percent_;
    stat_vec_ = in_source->stat_vec_;
    ability_vec_ = in_source->ability_vec_;
    return true;
}

engine::json cube_info::save() const {
    // load reads the same keys, so renaming one loses that field from existing saves. An empty
    // option list is written as null and comes back as no list at all.
    return engine::json::object(
        {{"in_i", inventory_index()},
         {"e_i", obj_index_},
         {"l", lv_},
         {"i_l", is_lock_},
         {"s", stat_vec_ ? lists::save(*stat_vec_) : engine::json()},
         {"a", ability_vec_ && !ability_vec_->empty() ? lists::save(*ability_vec_) : engine::json()}});
}

bool cube_info::load(const engine::json& in_data) {
    // Null returns before any field is touched, so the cube stays as it was built.
    if (in_data.is_null()) return false;
    inventory_index_ = in_data["in_i"].as_int(-1);
    obj_index_ = in_data["e_i"].as_int(-1);
    lv_ = in_data["l"].as_int();
    is_lock_ = in_data["i_l"].as_bool();
    const engine::json& stats = in_data["s"];
    stat_vec_ = stats.is_null() ? std::nullopt : std::optional(stat_obj::load_stats(stats));
    const engine::json& abilities = in_data["a"];
    // Cleared first because the next line assigns only when options were saved; otherwise a cube
    // loaded twice would keep its old ones.
    ability_vec_.reset();
    if (!abilities.is_null()) ability_vec_ = lists::load(abilities, ability_stat_data{-1, -1, -1, -1, -1});
    sort_stat_vec();
    return true;
}

void cube_info::load_from_server(int in_lv, const std::array<std::pair<int, double>, 4>& in_stats, bool in_is_lock) {
    lv_ = in_lv;
    is_lock_ = in_is_lock;
    std::vector<obj::stat_data> stats;
    for (const auto& [index, value] : in_stats) {
        // Gaps close up: the pairs (3, 10), (-1, 0), (5, -1), (7, 2) leave two stats, 3 and 7, in
        // that order before sorting.
        if (index == -1 || value == -1) continue;
        obj::stat_data stat{index, value};
        stat.check_exception();
        stats.push_back(stat);
    }
    stat_vec_ = std::move(stats);
    sort_stat_vec();
}

} // namespace packbound::logic::cube::info
