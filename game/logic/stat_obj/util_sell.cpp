/*
 * Runs a sale for any kind of item that fills in the virtual steps. sell handles one item, with
 * flags that choose the side effects. confirm_sell_all stores a batch in two parallel lists and
 * asks the player, and a yes runs sell_all, which sells from those lists and then saves, reports
 * and dispatches once. Entry n of one list belongs to entry n of the other, so they must be filled
 * together.
 */
#include "game/logic/stat_obj/util_sell.h"

#include "engine/runtime/numbers.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/notice/notice_manager.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/user/user_data.h"
#include "game/logic/util/user_currency.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::logic::stat_obj {

using packbound::logic::equipment::equipment_enum;

int util_sell::sell(int in_inventory_index, bool in_need_notice, bool in_need_dispatch, bool in_need_send_server,
                    bool in_need_unequip, bool in_save) {
    // Held past its removal, so that the notice can still name it.
    const engine::ref<stat_obj_info> item = find_owned(in_inventory_index);
    // Nothing has been changed at this point, so an unknown item leaves gold, equipment and
    // inventory as they were.
    if (!item || !has_rows(*item)) return 0;
    // Comes before the removal, while the item still has its place in the inventory.
    if (in_need_unequip) unequip_owned(*item);
    const int gold = engine::to_int(item->sell_cost());
    // Gold is paid only after the removal has succeeded, so an item that stays in the inventory is
    // not paid for. An answer of 0 does not prove failure, as an item worth 0 gives the same.
    if (!remove_owned(in_inventory_index, in_save)) return 0;
    user::user_data::getInstance().gold_add(gold, sell_reason());
    if (in_need_send_server) report_sell(in_inventory_index);
    if (in_need_dispatch) dispatch_sell();
    if (in_need_notice)
        notice_manager::getInstance().show_notice(str_sold(*item, UserCurrency::thousandsSeperate(gold)));
    sync_saves();
    return gold;
}

bool util_sell::confirm_sell_all(engine::object& in_facade, const std::vector<engine::ref<stat_obj_info>>& in_items,
                                 const std::function<sell_all_texts()>& in_make_texts,
                                 const std::function<void()>& in_keep_more) {
    // Stored before the checks below, so even a call that returns false replaces the previous
    // batch.
    sell_all_reserve_items_ = in_items;
    sell_all_reserve_inventory_index_vec_.clear();
    for (const stat_obj_info* item : in_items) sell_all_reserve_inventory_index_vec_.push_back(item->inventory_index());
    if (in_keep_more) in_keep_more();
    if (in_items.empty()) return false;

    int total = 0;
    for (const stat_obj_info* item : in_items)
        if (has_table_row(*item)) total += engine::to_int(item->sell_cost());
    // Also stops a batch in which no item has a table row, since such items add nothing to the
    // total.
    if (total == 0) return false;

    sell_all_texts texts = in_make_texts();
    const bool is_at_limit = std::ssize(in_items) == equipment_enum::SELL_COUNT_MAX;
    fill_marker(texts.question, 1, UserCurrency::thousandsSeperate(total));
    fill_marker(texts.question, 3,
                is_at_limit ? lang_text(lang_enum::TXT_SELL_LIMIT, equipment_enum::SELL_COUNT_MAX) : "");
    // The callback captures only the closing text. The items wait in the member lists, so this
    // object must outlive the popup.
    popup_manager::getInstance().show_common_confirm_popup(lang_text(lang_enum::TXT_SELL), texts.question,
                                                           {&in_facade, [this, done = texts.done] { sell_all(done); }});
    return true;
}

void util_sell::sell_all(const std::string& in_done_text) {
    if (sell_all_reserve_inventory_index_vec_.empty()) return;
    int total = 0;
    std::string indexes;
    for (std::size_t at = 0; at < sell_all_reserve_inventory_index_vec_.size(); ++at) {
        const int index = sell_all_reserve_inventory_index_vec_[at];
        indexes += (indexes.empty() ? "" : ",") + std::to_string(index);
        // Compares the item itself and not just its index. If item A was gathered at 7 and item B
        // holds 7 by now, find_owned(7) gives B, and B is not sold.
        if (find_owned(index) == sell_all_reserve_items_[at].get())
            total += sell(index, false, false, false, false, false);
    }
    // The sales in the loop ran with all their flags false, so the save, the report, the dispatch
    // and the notice are made here for the batch as a whole.
    save_inventory();
    report_sell_all(total, indexes);
    dispatch_sell();
    std::string notice = in_done_text;
    fill_marker(notice, 1, UserCurrency::thousandsSeperate(total));
    notice_manager::getInstance().show_notice(notice);
    sync_saves();
}

} // namespace packbound::logic::stat_obj
