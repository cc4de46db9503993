#pragma once

#include <array>
#include <string>

#include "engine/runtime/event.h"
#include "engine/runtime/singleton.h"
#include "game/logic/util/counted_holdings.h"
#include "game/obj/item/logic/item_enum.h"

namespace packbound::obj {

/// The player's battle items and item cards, and the time left on the two buff dolls.
class item_manager : public engine::event_dispatcher, public engine::singleton<item_manager> {
public:
    int get_count(int in_index) const { return counts_.get_count(in_index); }
    const logic::util::counted_holdings& data() const { return counts_; }
    int card_count() const { return get_count(item_enum::TYPE_CARD); }
    double gold_doll_remain_time() const { return doll_seconds_[item_enum::BUFF_DOLL_TYPE_GOLD]; }
    double exp_doll_remain_time() const { return doll_seconds_[item_enum::BUFF_DOLL_TYPE_EXP]; }
    double get_buff_doll_remain_time(int in_doll_type) const;
    bool did_use_revival_item() const { return did_use_revival_item_; }

    /// A doll is not counted: it adds its duration, once, whatever the count.
    bool take_item(int in_index, int in_count, bool in_send_server);
    bool take_card(int in_count);
    /// Draws a random item and shows it; spends an item card only when `in_is_use_card` is set.
    bool use_card(bool in_is_use_card);
    bool buy_item(int in_index);
    /// Spends one. The revival stone works once in a battle.
    bool use_item(int in_index);
    bool sub_gold_doll_sec(double in_seconds);
    bool sub_exp_doll_sec(double in_seconds);

    // These answer -1 for an item that the table lacks.
    double get_ratio(int in_index, double in_add) const;
    double get_cooltime(int in_index, double in_reduce_ratio) const;
    int calc_cost(int in_cost, int in_lv_inc_cost, int in_hero_lv) const;

    /// False when the item is out of stock.
    bool dispatch_touch_item(int in_index);
    void reset_use_revival_item() { did_use_revival_item_ = false; }
    bool reset();

    /// The counts object of the save form; `load_info` is false for null.
    engine::json save_info() const;
    bool load_info(const engine::json& in_data);

    /// The item and its new count.
    static constexpr engine::event<int, int> EVENT_REFRESH_COUNT{"event_refresh_count"};
    /// The doll type whose time changed.
    static constexpr engine::event<int> EVENT_BUFF_DOLL_REFRESH{"event_buff_doll_refresh"};
    /// The item whose battle button was touched.
    static constexpr engine::event<int> EVENT_TOUCH_ITEM{"event_touch_item"};

private:
    logic::util::counted_holdings counts_;
    std::array<double, 2> doll_seconds_{};
    bool did_use_revival_item_ = false;
};

} // namespace packbound::obj
