/*
 * Decides how an entry into a weekday dungeon is paid, takes the payment and remembers it until
 * the run begins. `entry_payment_for` only chooses; `enter` takes the price through `pay`, records
 * a credit and sets up the run. Its result then goes to `count_play`, and `settle_entry` ends the
 * credit once the run has started. Until then the same dungeon can be entered again without a
 * second charge.
 */
#include "game/contents/cube_dungeon/logic/cube_dungeon_entry.h"

#include <string>

#include "game/contents/cube_dungeon/logic/cube_dungeon_connect_manager.h"
#include "game/contents/cube_dungeon/logic/cube_dungeon_manager.h"
#include "game/logic/dungeon/dungeon_entry_credit.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/log/log.h"
#include "game/logic/log/log_enum.h"
#include "game/logic/shop/shop_connect_manager.h"
#include "game/logic/shop/shop_enum.h"
#include "game/logic/user/user_data.h"

namespace packbound::logic::cube_dungeon {

/// What the entry reads of the rules beyond what the screens ask of them.
struct entry_counts {
    /// False until the server has told the free count and the weekday, and again once the game goes offline.
    static bool is_known() { return cube_dungeon_manager::getInstance().is_known(); }
};

namespace {

constexpr const char* KEY_REASON = "cube dungeon enter";
constexpr const char* GOODS_ACTION = "cube_dgn_ent";

cube_dungeon_manager& rules() { return cube_dungeon_manager::getInstance(); }
dungeon::dungeon_entry_credit& credit() { return dungeon::dungeon_entry_credit::getInstance(); }

// Rows 3 to 8 become dungeons 0 to 5, so row 5 is dungeon 2; any other row gives -1, which the
// callers test for.
int dungeon_of(const dungeon_special::data::dungeon_special_data& in_row) {
    return cube_dungeon_enum::convert_special_dungeon_idx_to_cube_dungeon_idx(in_row.index());
}

bool pay(const dungeon_special::data::dungeon_special_data& in_row) {
    user::user_data& purse = user::user_data::getInstance();
    switch (entry_payment_for(in_row)) {
    // `enter` calls this only when no credit is held, so `free` here means a free entry on the
    // right day, with a count to take.
    case entry_payment::free: return rules().free_count_use();
    case entry_payment::keys:
        // Keys that cannot be taken do not refuse the entry: control falls through and tries the
        // price instead.
        if (purse.key_sub(in_row.key_cost(), KEY_REASON)) return true;
        [[fallthrough]];
    case entry_payment::currency:
        // The purse pays first, and a shortage returns before `goods_sub`, so the server is told
        // only of a price really taken.
        if (!purse.sub_cost(in_row.cost_type(), in_row.cost(), log::log_enum::GOODS_REASON_CUBE_DUNGEON_ENTER))
            return false;
        shop::shop_connect_manager::getInstance().goods_sub(in_row.cost_type(), in_row.cost(), GOODS_ACTION,
                                                            std::to_string(in_row.index()));
        return true;
    case entry_payment::none: return false;
    }
    return false;
}

bool are_counts_known() { return entry_counts::is_known(); }
void ask_counts() { cube_dungeon_connect_manager::getInstance().free_count_refresh(); }

} // namespace

// The header's `extern` gives this constant external linkage, which a `const` at namespace scope
// would otherwise lack. Asking starts `free_count_refresh`, whose answer makes `are_counts_known`
// true.
const dungeon::dungeon_entry::server_counts COUNTS{are_counts_known, ask_counts};

bool is_free_entry(int in_index) { return rules().is_free_enable_day(in_index) && rules().free_count() >= 1; }

bool holds_credit(const dungeon_special::data::dungeon_special_data& in_row) {
    const int index = dungeon_of(in_row);
    return index >= 0 && credit().is_paid(game_enum::GAME_TYPE_CUBE_DUNGEON, index);
}

entry_payment entry_payment_for(const dungeon_special::data::dungeon_special_data& in_row) {
    const int index = dungeon_of(in_row);
    // On the server's Monday with one free entry left, row 4 is dungeon 1 and free. Row 5 is
    // dungeon 2, Friday's, and goes on to the keys unless a credit is held.
    if (is_free_entry(index) || holds_credit(in_row)) return entry_payment::free;
    if (user::user_data::getInstance().key() >= in_row.key_cost()) return entry_payment::keys;
    // Chosen by the kind of price alone, without a look at the balance; a shortage shows only when
    // `pay` tries to take it.
    if (in_row.cost_type() == logic::shop::shop_enum::PAY_TYPE_GOLD ||
        in_row.cost_type() == logic::shop::shop_enum::PAY_TYPE_RUBY)
        return entry_payment::currency;
    return entry_payment::none;
}

entry_result enter(const dungeon_special::data::dungeon_special_data& in_row) {
    const int index = dungeon_of(in_row);
    // An entry paid for before, whose run never began, has had its price taken and its play counted.
    const bool is_owed = holds_credit(in_row);
    // `is_owed` has to be read before `set_paid` below: afterwards `holds_credit` is true for a
    // new entry too, which would then pass for an owed one and go uncounted.
    if (!is_owed && !pay(in_row)) return entry_result::refused;
    if (!is_owed && index >= 0) credit().set_paid(game_enum::GAME_TYPE_CUBE_DUNGEON, index);
    rules().dungeon_index = index;
    game_manager::getInstance().game_type(game_enum::GAME_TYPE_CUBE_DUNGEON);
    log::log::getInstance().track_event(log::log_enum::CATEGORY_DUNGEON, log::log_enum::ACTION_CUBE_DUNGEON,
                                        std::to_string(index));
    return is_owed ? entry_result::owed : entry_result::paid;
}

void count_play(const dungeon_special::data::dungeon_special_data& in_row, entry_result in_result) {
    // Goes by the result, not by the credit, which is set by now for paid and owed entries alike.
    if (in_result == entry_result::paid) rules().play_count_add(dungeon_of(in_row));
}

void settle_entry(int in_index) { credit().settle(game_enum::GAME_TYPE_CUBE_DUNGEON, in_index); }

} // namespace packbound::logic::cube_dungeon
