#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/object.h"
#include "game/logic/stat_obj/stat_obj_info.h"

namespace packbound::logic::stat_obj {

/// Selling one item, or a hundred at once after the player agrees: what equipment and cubes share. Each kind fills
/// in where its items lie and what is said and reported about a sale.
class util_sell {
public:
    virtual ~util_sell() = default;

    /// Sells one item, worn or locked or not. Screens ask for everything; a sell-all sells each item with nothing and
    /// does the rest once. Answers the gold paid; 0 when there is no such item.
    int sell(int in_inventory_index, bool in_need_notice, bool in_need_dispatch, bool in_need_send_server,
             bool in_need_unequip, bool in_save);

protected:
    /// The wording of a sell-all: {1} stands for the gold in both texts, {3} for the limit line in the question.
    struct sell_all_texts {
        std::string question;
        std::string done;
    };

    /// Keeps the gathered items for the sale, asks the player, and sells them on a yes. False when there are none or
    /// they are worth nothing; the wording is made only once there is something to ask about.
    /// `in_keep_more` keeps what else a kind remembers of the confirmation, right after the list. The answer to the
    /// question belongs to the kind's entry point, `in_facade`.
    bool confirm_sell_all(engine::object& in_facade, const std::vector<engine::ref<stat_obj_info>>& in_items,
                          const std::function<sell_all_texts()>& in_make_texts,
                          const std::function<void()>& in_keep_more = {});

    virtual stat_obj_info* find_owned(int in_inventory_index) const = 0;
    /// Whether the tables still hold what selling the item reads.
    virtual bool has_rows(const stat_obj_info&) const { return true; }
    /// Whether the item's own table row is there: a sell-all's total counts only such items.
    virtual bool has_table_row(const stat_obj_info& in_item) const = 0;
    virtual void unequip_owned(const stat_obj_info& in_item) = 0;
    /// Takes the item out of the inventory, saving the inventory's record when asked.
    virtual bool remove_owned(int in_inventory_index, bool in_save) = 0;
    /// Saves the inventory's records of what the last sell-all kept.
    virtual void save_inventory() = 0;
    /// The reason that goes with the gold.
    virtual const char* sell_reason() const = 0;
    virtual std::string str_sold(const stat_obj_info& in_item, const std::string& in_gold) const = 0;
    /// Tells the server's hooks of a sale; the indexes are joined by ",".
    virtual void report_sell(int in_inventory_index) = 0;
    virtual void report_sell_all(int in_gold, const std::string& in_indexes) = 0;
    /// Tells the screens through the kind's own entry point.
    virtual void dispatch_sell() = 0;

    /// The inventory indexes that the last sell-all confirmation gathered, in gathering order.
    std::vector<int> sell_all_reserve_inventory_index_vec_;

private:
    void sell_all(const std::string& in_done_text);

    /// The gathered items themselves: an index freed while the question was open may have passed to a newer item
    /// that the player never chose.
    std::vector<engine::ref<stat_obj_info>> sell_all_reserve_items_;
};

} // namespace packbound::logic::stat_obj
