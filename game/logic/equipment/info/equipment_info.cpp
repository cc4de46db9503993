/*
 * Keeps one piece of equipment consistent: its data row, base row, rolled stats, price and the
 * bonus that its level earns. The rows are looked up by two stored keys at each use, and the
 * accessors answer -1, 0, null or an empty text without one. A piece gets its contents from
 * make_all_stat, clone, load or load_from_server. The row has to be known before the bonus is
 * worked out, since that depends on the row's grade. Changing the level through lv or the lock
 * through toggle_lock also calls save_to_client.
 */
#include "game/logic/equipment/info/equipment_info.h"

#include <algorithm>

#include "engine/runtime/numbers.h"
#include "game/logic/blacksmith/reinforcement/data/local_data.h"
#include "game/logic/blacksmith/reinforcement/reinforcement_enum.h"
#include "game/logic/equipment/base_data/local_data.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/equipment_connect_manager.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/equipment/info/util_make_random_info.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/shop/shop_enum.h"
#include "game/logic/stat_obj/stat_list.h"

namespace packbound::logic::equipment::info {

using blacksmith::reinforcement::reinforcement_enum::MAX_LV;

namespace {

constexpr double SELL_GOLD_PER_GOLD = 0.01;
constexpr double SELL_GOLD_PER_RUBY = 10;
constexpr double MAX_ADD_RATIO = 0.5;
constexpr double MAX_ADD_RATIO_PERCENT = 0.1;

// A gold price of 5000 sells for 50, and a ruby price of 30 for 300. A gold price of 20 gives 0.2,
// which rounds to 0 and is raised to 1; any other pay type has rate 0 and sells for 1 as well.
double calc_sell_cost(int in_pay_type, double in_cost) {
    double rate = 0;
    if (in_pay_type == shop::shop_enum::PAY_TYPE_GOLD) rate = SELL_GOLD_PER_GOLD;
    if (in_pay_type == shop::shop_enum::PAY_TYPE_RUBY) rate = SELL_GOLD_PER_RUBY;
    return std::max(engine::round(in_cost * rate), 1.0);
}

/// Finds the row of the equipment index and, when there is one, its base row.
void look_up_rows(int in_equipment_index, int& out_data_key, int& out_base_data_key) {
    // The key is set even if no row has this index, whereas the base key then keeps its earlier
    // value.
    out_data_key = in_equipment_index;
    if (const auto* row = equipment::data::local_data::getInstance().get_data_using_index(in_equipment_index))
        out_base_data_key = row->base_index();
}

/// The bonus of the levels up to `in_lv`; without a row the two values stay as they are.
void refresh_reinforcement(const equipment::data::equipment_data* in_row, int in_lv, double& out_ratio,
                           double& out_percent) {
    if (!in_row) return;
    const auto& table = blacksmith::reinforcement::data::local_data::getInstance();
    const int grade_class = equipment_enum::get_total_grade(in_row->grade());
    // Summed afresh from 0, so repeated calls do not pile up. Level 1 earns nothing, level 3 gets
    // the steps of 2 and 3, and a level above MAX_LV gets no more than MAX_LV does.
    double ratio = 0;
    double percent = 0;
    for (int level = 2; level <= std::min(in_lv, MAX_LV); ++level) {
        if (const auto* step = table.get_data_using_grade_lv(grade_class, level)) {
            ratio += step->add_ratio();
            percent += step->add_percent_ratio();
        }
    }
    // The caps apply to the sums, not to single steps: a ratio of 0.65 is kept as 0.5 and a
    // percent ratio of 0.12 as 0.1.
    out_ratio = std::min(ratio, MAX_ADD_RATIO);
    out_percent = std::min(percent, MAX_ADD_RATIO_PERCENT);
}

} // namespace

equipment_info::equipment_info(int in_inventory_index, int in_equipment_index)
    : stat_obj_info(in_inventory_index, in_equipment_index) {
    if (in_equipment_index >= 0) look_up_rows(obj_index_, data_key_, base_data_key_);
    refresh_reinforcement(data(), lv_, reinforcement_add_ratio_, reinforcement_add_ratio_percent_);
}

const equipment::data::equipment_data* equipment_info::data() const {
    return equipment::data::local_data::getInstance().get_data_using_index(data_key_);
}

const equipment::base_data::equipment_base_data* equipment_info::base_data() const {
    return equipment::base_data::local_data::getInstance().get_data_using_index(base_data_key_);
}

int equipment_info::base_index() const {
    const auto* row = data();
    return row ? row->base_index() : -1;
}

int equipment_info::type() const {
    const auto* base = base_data();
    return base ? static_cast<int>(base->type()) : -1;
}

std::string equipment_info::name() const {
    const auto* base = base_data();
    return base ? base->name() : std::string();
}

int equipment_info::name_sub_type() const {
    const auto* base = base_data();
    return base ? base->name_sub_type() : -1;
}

const std::vector<equipment_info::ability_stat_data>* equipment_info::ability_vec() const {
    const auto* row = data();
    return row ? &row->ability_vec() : nullptr;
}

int equipment_info::total_stat_size() const {
    const auto* row = data();
    // A sub index of 0 or more counts as one further entry: 3 stats, 1 ability and a sub index of
    // 0 make 5.
    return row ? stat_size() + ability_size() + (row->equipment_sub_index() >= 0 ? 1 : 0) : 0;
}

// Leaves sell_cost_ alone; only make_all_stat derives the sell value from the price.
bool equipment_info::set_pay_info(int in_pay_type, double in_cost) {
    pay_type_ = in_pay_type;
    cost_ = in_cost;
    return true;
}

bool equipment_info::make_all_stat() {
    const auto* row = data();
    if (!row) return false;
    set_pay_info(row->cost_type(), row->cost());
    // Works from the pay type and cost that set_pay_info has just stored, so that call must come
    // first.
    sell_cost_ = calc_sell_cost(pay_type_, cost_);
    stat_vec_ = util_make_random_info::getInstance().make_stat(*row);
    sort_stat_vec();
    return true;
}

// Answers true even when there is no row or stat list to work on, in which case nothing changes.
bool equipment_info::stat_reset() {
    const auto* row = data();
    if (row && stat_vec_) util_make_random_info::getInstance().reset_stat(*row, *stat_vec_);
    return true;
}

// Keeps the bonus in step with the level. The two load methods write lv_ directly instead, refresh
// the bonus themselves and do not save.
void equipment_info::lv(int in_lv) {
    lv_ = in_lv;
    refresh_reinforcement(data(), lv_, reinforcement_add_ratio_, reinforcement_add_ratio_percent_);
    equipment_info_manager::getInstance().save_to_client(type());
}

bool equipment_info::toggle_lock() {
    // Flipped first, because the save, the event and lock_set all have to carry the new state.
    is_lock_ = !is_lock_;
    equipment_info_manager::getInstance().save_to_client(type());
    equipment_manager::getInstance().dispatch_refresh_item(inventory_index());
    equipment_connect_manager::getInstance().lock_set(inventory_index(), is_lock_);
    sync_saves();
    return true;
}

bool equipment_info::clone(const equipment_info& in_source) {
    // The copy keeps its own inventory index and starts unlocked; its options are always its row's.
    lv_ = in_source.lv_;
    obj_index_ = in_source.obj_index_;
    set_pay_info(in_source.pay_type_, in_source.cost_);
    sell_cost_ = in_source.sell_cost();
    // Copied rather than worked out again, which holds because the level and the row index are
    // copied too.
    reinforcement_add_ratio_ = in_source.reinforcement_add_ratio_;
    reinforcement_add_ratio_percent_ = in_source.reinforcement_add_ratio_percent_;
    // A copy always has a stat list, an empty one for a source without.
    stat_vec_ = in_source.stat_vec_.value_or(std::vector<obj::stat_data>{});
    // Must follow the copy of obj_index_, or the piece would keep the rows it had before.
    look_up_rows(obj_index_, data_key_, base_data_key_);
    return true;
}

// The keys have to match those in load. Neither the rows nor the bonus are written, as load
// derives them from the index and the level. A missing stat list is written as null, which load
// turns back into no list.
engine::json equipment_info::save() const {
    return engine::json::object({{"in_i", inventory_index()},
                                 {"e_i", obj_index_},
                                 {"l", lv_},
                                 {"p_t", pay_type_},
                                 {"c", cost_},
                                 {"s_c", sell_cost_},
                                 {"i_l", is_lock_},
                                 {"s", stat_vec_ ? lists::save(*stat_vec_) : engine::json()}});
}

bool equipment_info::load(const engine::json& in_data) {
    if (in_data.is_null()) return false;
    inventory_index_ = in_data["in_i"].as_int(-1);
    obj_index_ = in_data["e_i"].as_int(-1);
    lv_ = in_data["l"].as_int();
    set_pay_info(in_data["p_t"].as_int(), in_data["c"].as_number(-1));
    sell_cost_ = in_data["s_c"].as_number();
    // Only true, a number other than 0 or a text that is not empty locks the piece.
    const engine::json& lock = in_data["i_l"];
    is_lock_ = !lock.is_array() && !lock.is_object() && lock.as_bool();
    const engine::json& stats = in_data["s"];
    stat_vec_ = stats.is_null() ? std::nullopt : std::optional(stat_obj::load_stats(stats));
    // A negative index leaves the rows the piece holds as they were.
    if (obj_index_ >= 0) look_up_rows(obj_index_, data_key_, base_data_key_);
    sort_stat_vec();
    refresh_reinforcement(data(), lv_, reinforcement_add_ratio_, reinforcement_add_ratio_percent_);
    return true;
}

// Replaces the level, sell value, lock and stats, and leaves the row and pay info as they are; the
// row must be set by then, since the bonus depends on it. The ability arguments are ignored,
// because ability_vec reads the options from the row.
void equipment_info::load_from_server(int in_lv, double in_sell_cost, int in_stat_index1, double in_stat_value1,
                                      int in_stat_index2, double in_stat_value2, int in_stat_index3,
                                      double in_stat_value3, int in_stat_index4, double in_stat_value4,
                                      int /*in_ability_index1*/, double /*in_ability_value1*/,
                                      double /*in_ability_prob1*/, int /*in_ability_index2*/,
                                      double /*in_ability_value2*/, double /*in_ability_prob2*/,
                                      int /*in_ability_index3*/, double /*in_ability_value3*/,
                                      double /*in_ability_prob3*/, bool in_is_lock) {
    lv_ = in_lv;
    sell_cost_ = in_sell_cost;
    is_lock_ = in_is_lock;
    std::vector<obj::stat_data> stats;
    for (const auto& [index, value] :
         {std::pair{in_stat_index1, in_stat_value1}, std::pair{in_stat_index2, in_stat_value2},
          std::pair{in_stat_index3, in_stat_value3}, std::pair{in_stat_index4, in_stat_value4}}) {
        // A -1 in either half marks the pair as unused: (5, 12), (-1, 0), (7, -1), (3, 4) leaves
        // the stats 5 and 3. If all four are unused, the piece gets an empty list rather than
        // none.
        if (index == -1 || value == -1) continue;
        obj::stat_data stat{index, value};
        stat.check_exception();
        stats.push_back(stat);
    }
    stat_vec_ = std::move(stats);
    refresh_reinforcement(data(), lv_, reinforcement_add_ratio_, reinforcement_add_ratio_percent_);
    sort_stat_vec();
}

} // namespace packbound::logic::equipment::info
