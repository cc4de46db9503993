/*
 * Keeps the stock of items and cards and the seconds left on the two buff dolls, and passes each
 * gain or use on to the save, the listeners and the connect manager. Counted items live in
 * counts_, while a doll taken becomes time in doll_seconds_, indexed by its doll type. Drawing a
 * card and buying both end in take_item, so the split between counts and time is made in one
 * place. Loading and resetting replace the state without firing events.
 */
#include "game/obj/item/logic/item_manager.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/logic/lang/lang_manager.h"
#include "game/logic/log/log_enum.h"
#include "game/logic/log/track_at_stage.h"
#include "game/logic/notice/notice_manager.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/shop/shop_enum.h"
#include "game/logic/shop/shop_manager.h"
#include "game/logic/user/user_data.h"
#include "game/logic/util/chance.h"
#include "game/logic/util/saved_key.h"
#include "game/obj/item/logic/data/local_data.h"
#include "game/obj/item/logic/data/save_data.h"
#include "game/obj/item/logic/item_connect_manager.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/logic/reward_manager.h"

namespace packbound::obj {

namespace shop_enum = logic::shop::shop_enum;
using logic::shop::shop_manager;

namespace {

// The dolls' seconds are saved among the counts, under keys that no item has.
constexpr int KEY_BUFF_GOLD_SEC = 1111;
// Both keys must stay clear of real item indexes, because save_info writes them into the same
// object as the counts.
constexpr int KEY_BUFF_EXP_SEC = 1112;

/// What an item card can turn into.
constexpr std::array CARD_ITEMS{
    item_enum::TYPE_HP_POTION,      item_enum::TYPE_MP_POTION,    item_enum::TYPE_REVIVAL_STONE,
    item_enum::TYPE_RECOVER_STATUS, item_enum::TYPE_INVINCIBLE,   item_enum::TYPE_GOLD_DOLL_10M,
    item_enum::TYPE_GOLD_DOLL_20M,  item_enum::TYPE_GOLD_DOLL_1H, item_enum::TYPE_EXP_DOLL_10M,
    item_enum::TYPE_EXP_DOLL_20M,   item_enum::TYPE_EXP_DOLL_1H};

const item_data* find_row(int in_index) { return item_table::getInstance().get_data_using_index(in_index); }

/// Every item index but the dolls', whose time is kept apart.
bool is_counted(int in_index) {
    // Guards loading: the two time keys would otherwise come back as items with hundreds of
    // pieces, and a doll index would gain a count that nothing else gives it.
    return in_index >= 0 && in_index != KEY_BUFF_GOLD_SEC && in_index != KEY_BUFF_EXP_SEC &&
           item_enum::convert_buff_doll_type_using_index(in_index) == -1;
}

void save_and_sync() {
    item_save_data::getInstance().save();
    sync_saves();
}

/// A count changed: it is saved and synced, then told with the new count.
void announce_count(item_manager& in_items, int in_index) {
    // The save comes before the event, so listeners react to a count that has already been handed
    // over for saving.
    save_and_sync();
    in_items.dispatch_event(item_manager::EVENT_REFRESH_COUNT, in_index, in_items.get_count(in_index));
}

/// Spends whole seconds of a doll's time, never below 0; at 0 the player is told that the doll has gone.
bool spend_doll_sec(item_manager& in_items, double& io_remaining, int in_doll_type, double in_seconds) {
    // Less than a second is refused and nothing is deducted, and so is spending from a doll that
    // has run out. The caller learns from false that its time was not taken.
    if (in_seconds < 1 || io_remaining < 1) return false;
    // Rounding down keeps the remainder whole: 10 seconds less 2.5 leaves 7. Spending 15 from 10
    // stops at 0.
    io_remaining = std::max(0.0, std::floor(std::floor(io_remaining) - in_seconds));
    item_save_data::getInstance().save();
    if (io_remaining == 0)
        notice_manager::getInstance().show_notice(
            lang_text(lang_enum::BUFF_DOLL_HIDE, item_enum::get_buff_doll_normal_name_using_type(in_doll_type)));
    in_items.dispatch_event(item_manager::EVENT_BUFF_DOLL_REFRESH, in_doll_type);
    return true;
}

} // namespace

double item_manager::get_buff_doll_remain_time(int in_doll_type) const {
    // Types other than gold and exp, such as BUFF_DOLL_TYPE_ALL with its 99, lie outside the array
    // and answer 0.
    return in_doll_type >= 0 && in_doll_type < std::ssize(doll_seconds_) ? doll_seconds_[in_doll_type] : 0;
}

bool item_manager::take_item(int in_index, int in_count, bool in_send_server) {
    // A count below 1 or an index that the table lacks changes nothing and fires no event.
    if (in_count < 1 || !find_row(in_index)) return false;
    const int doll_type = item_enum::convert_buff_doll_type_using_index(in_index);
    if (doll_type == -1) {
        counts_.add(in_index, in_count);
        announce_count(*this, in_index);
    } else {
        // Time adds to what is still running: 600 seconds left plus a 20-minute doll makes 1800.
        doll_seconds_[doll_type] += item_enum::get_buff_sec(in_index);
        save_and_sync();
        dispatch_event(EVENT_BUFF_DOLL_REFRESH, doll_type);
    }
    if (in_send_server) item_connect_manager::getInstance().buy(in_index, in_count, -1, 0);
    return true;
}

bool item_manager::take_card(int in_count) {
    // Cards skip the table lookup of take_item and go straight into the counts under their own
    // index.
    if (!counts_.add(item_enum::TYPE_CARD, in_count)) return false;
    announce_count(*this, item_enum::TYPE_CARD);
    item_connect_manager::getInstance().buy(item_enum::TYPE_CARD, in_count, -1, 0);
    return true;
}

bool item_manager::use_card(bool in_is_use_card) {
    // Checked before the draw, so an empty stock neither draws nor shows anything. A free draw
    // needs no card.
    if (in_is_use_card && card_count() < 1) return false;
    const int drawn = chance::any_of(CARD_ITEMS);
    if (in_is_use_card) {
        counts_.use(item_enum::TYPE_CARD, 1);
        item_connect_manager::getInstance().item_use(item_enum::TYPE_CARD);
    }
    // The drawn item goes through take_item, so a drawn doll adds time instead of a count.
    take_item(drawn, 1, true);
    // take_item saves only after it has found the item's row; this save records the spent card in
    // either case.
    item_save_data::getInstance().save();
    reward_manager::getInstance().show_detail_popup(reward_enum::TYPE_ITEM, drawn, 1);
    return true;
}

bool item_manager::buy_item(int in_index) {
    const item_data* row = find_row(in_index);
    if (!row) return false;
    auto& shop = shop_manager::getInstance();
    const auto price =
        shop.calc_product_cost_info3(shop_enum::CATEGORY_ITEM, row->cost_type, row->cost_min, row->cost_add, -1);
    // Payment comes first: when it fails, no item is handed over and no notice appears.
    if (!logic::user::user_data::getInstance().sub_cost(price.pay_type, price.cost,
                                                        logic::log::log_enum::GOODS_REASON_ITEM_BUY))
        return false;
    take_item(in_index, 1, false);
    notice_manager::getInstance().show_notice(lang_text(lang_enum::TXT_ITEM_BUY, row->name(), 1));
    logic::log::track_at_stage(logic::log::log_enum::CATEGORY_ITEM_BUY, row->name());
    return true;
}

bool item_manager::use_item(int in_index) {
    // Dolls never enter the counts, so they stop here as well as items that are out of stock.
    if (get_count(in_index) < 1) return false;
    if (in_index == item_enum::TYPE_REVIVAL_STONE) {
        // A second stone in the same battle is refused before anything is spent. The flag is not
        // saved, and stays set until reset_use_revival_item or reset clears it.
        if (did_use_revival_item_) return false;
        did_use_revival_item_ = true;
    }
    counts_.use(in_index, 1);
    announce_count(*this, in_index);
    item_connect_manager::getInstance().item_use(in_index);
    // The row is needed only for the name in the log; an item without one has still been spent.
    if (const item_data* row = find_row(in_index))
        logic::log::track_at_stage(logic::log::log_enum::CATEGORY_ITEM_USE, row->name());
    return true;
}

bool item_manager::sub_gold_doll_sec(double in_seconds) {
    return spend_doll_sec(*this, doll_seconds_[item_enum::BUFF_DOLL_TYPE_GOLD], item_enum::BUFF_DOLL_TYPE_GOLD,
                          in_seconds);
}

bool item_manager::sub_exp_doll_sec(double in_seconds) {
    return spend_doll_sec(*this, doll_seconds_[item_enum::BUFF_DOLL_TYPE_EXP], item_enum::BUFF_DOLL_TYPE_EXP,
                          in_seconds);
}

bool item_manager::dispatch_touch_item(int in_index) {
    // Touching spends nothing. It only tells the listeners, and the count drops when use_item is
    // called.
    if (get_count(in_index) < 1) return false;
    dispatch_event(EVENT_TOUCH_ITEM, in_index);
    return true;
}

double item_manager::get_ratio(int in_index, double in_add) const {
    const item_data* row = find_row(in_index);
    return row ? row->ratio + in_add : -1;
}

double item_manager::get_cooltime(int in_index, double in_reduce_ratio) const {
    const item_data* row = find_row(in_index);
    // The reduction is a share of the base: a cooltime of 20 with 0.25 gives 15. A negative share
    // counts as 0, so it can't lengthen the wait.
    return row ? row->cooltime - row->cooltime * std::max(0.0, in_reduce_ratio) : -1;
}

int item_manager::calc_cost(int in_cost, int in_lv_inc_cost, int in_hero_lv) const {
    // Level 1 pays the base price alone: 100 with 10 per level costs 140 at level 5. Levels below
    // 1 are priced as level 1.
    return in_cost + in_lv_inc_cost * std::max(0, in_hero_lv - 1);
}

engine::json item_manager::save_info() const {
    auto saved = engine::json::object();
    // Items at 0 are left out. load_info clears the counts first, so they come back as not held.
    for (const auto& item : counts_.item_vec())
        if (item.count > 0) saved.set(item.type, item.count);
    saved.set(KEY_BUFF_GOLD_SEC, gold_doll_remain_time());
    saved.set(KEY_BUFF_EXP_SEC, exp_doll_remain_time());
    return saved;
}

bool item_manager::load_info(const engine::json& in_data) {
    // Refused before anything is cleared, so a bad save leaves the present holdings as they are.
    if (!in_data.is_object()) return false;
    counts_.clear();
    for (const auto& [key, count] : in_data.members()) {
        const int index = logic::util::index_of_key(key);
        if (is_counted(index)) counts_.set(index, count.as_int());
    }
    // The times are read by their own keys, since the loop above skips them. Negative values
    // become 0.
    doll_seconds_[item_enum::BUFF_DOLL_TYPE_GOLD] = std::max(0, in_data[KEY_BUFF_GOLD_SEC].as_int());
    doll_seconds_[item_enum::BUFF_DOLL_TYPE_EXP] = std::max(0, in_data[KEY_BUFF_EXP_SEC].as_int());
    return true;
}

bool item_manager::reset() {
    counts_.clear();
    doll_seconds_ = {};
    did_use_revival_item_ = false;
    // The emptied state is saved at once, so the old holdings do not return with the next load.
    item_save_data::getInstance().save();
    return true;
}

} // namespace packbound::obj
