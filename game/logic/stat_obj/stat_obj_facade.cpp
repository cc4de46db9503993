/*
 * Sells owned items for gold, singly or as a confirmed batch, and words a stat's range. Both kinds
 * of sale pay through trade_for_gold, are reported, and end in finish_sale, which holds the steps
 * needed once per sale. A batch begins in confirm_sell_all, whose popup runs sell_all only on a
 * later answer, so ownership is checked again at that point.
 */
#include "game/logic/stat_obj/stat_obj_facade.h"

#include "engine/runtime/numbers.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/notice/notice_manager.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/user/user_data.h"
#include "game/logic/util/user_currency.h"
#include "game/obj/unit/stat/stat_manager.h"

namespace packbound::logic::stat_obj {

using equipment::equipment_enum::SELL_COUNT_MAX;

int stat_obj_facade::sell(int in_inventory_index) {
    const stat_obj_info* item = find_owned(in_inventory_index);
    if (!item) return 0;
    const int gold = trade_for_gold(*item);
    report_sell(in_inventory_index);
    finish_sale(str_sold(*item, UserCurrency::thousandsSeperate(gold)));
    return gold;
}

bool stat_obj_facade::confirm_sell_all(const std::vector<engine::ref<stat_obj_info>>& in_items,
                                       sell_all_texts in_texts) {
    int total = 0;
    // Converted item by item, as trade_for_gold does, so the total in the question matches the sum
    // that is paid. Adding the raw costs and converting once could give another number.
    for (const stat_obj_info* item : in_items) total += engine::to_int(item->sell_cost());
    // An empty list ends here too, so no question is asked about a sale that pays nothing.
    if (total == 0) return false;

    // Only a batch of exactly the maximum size gets the limit line. A smaller one fills marker 3
    // with empty text, so that the marker does not stay in the question.
    const bool is_at_limit = std::ssize(in_items) == SELL_COUNT_MAX;
    fill_marker(in_texts.question, 1, UserCurrency::thousandsSeperate(total));
    fill_marker(in_texts.question, 3, is_at_limit ? lang_text(lang_enum::TXT_SELL_LIMIT, SELL_COUNT_MAX) : "");
    // The callback holds its own copies of the list and the closing text, because the answer comes
    // after this method has returned.
    popup_manager::getInstance().show_common_confirm_popup(
        lang_text(lang_enum::TXT_SELL), in_texts.question,
        {this, [this, in_items, done = in_texts.done] { sell_all(in_items, done); }});
    return true;
}

void stat_obj_facade::sell_all(const std::vector<engine::ref<stat_obj_info>>& in_items,
                               const std::string& in_done_text) {
    int total = 0;
    std::string indexes;
    for (const stat_obj_info* item : in_items) {
        // The comma goes in from the second index on: 7 and then 12 give "7,12".
        indexes += (indexes.empty() ? "" : ",") + std::to_string(item->inventory_index());
        // An item that left while the question was open has passed its index on to another.
        if (find_owned(item->inventory_index()) == item) total += trade_for_gold(*item);
    }
    report_sell_all(total, indexes);
    std::string notice = in_done_text;
    fill_marker(notice, 1, UserCurrency::thousandsSeperate(total));
    finish_sale(notice);
}

int stat_obj_facade::trade_for_gold(const stat_obj_info& in_item) {
    // Converted once, so the gold credited and the gold returned for the notice or the total are
    // the same number.
    const int gold = engine::to_int(in_item.sell_cost());
    remove_owned(in_item.inventory_index());
    user::user_data::getInstance().gold_add(gold, sell_reason());
    return gold;
}

// Called once for each sale, whatever its size: a batch of fifty items saves, dispatches and shows
// a notice once.
void stat_obj_facade::finish_sale(const std::string& in_notice) {
    save_inventory();
    dispatch_sell();
    notice_manager::getInstance().show_notice(in_notice);
    sync_saves();
}

std::string stat_obj_facade::str_stat_min_max(const equipment::data::equipment_stat_minmax_data& in_range) const {
    const obj::stat_manager& stats = obj::stat_manager::getInstance();
    const double min = stats.convert_value(in_range.index, in_range.min);
    const double max = stats.convert_value(in_range.index, in_range.max);
    return fill_text(min == max ? "{0}{2}" : "{0}~{1}{2}", min, max, stats.str_unit(in_range.index));
}

} // namespace packbound::logic::stat_obj
