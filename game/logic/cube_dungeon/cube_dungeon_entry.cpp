/*
 * Decides how an entry into a cube dungeon is paid, takes the payment and sets up the run.
 * entry_payment_for only looks and changes nothing; enter pays by its answer, and once that
 * succeeds it stores the dungeon index, switches the game type, logs the event and counts the
 * play. The special dungeon's row index is converted first, because the rules in
 * cube_dungeon_manager work with cube dungeon indices.
 */
#include "game/logic/cube_dungeon/cube_dungeon_entry.h"

#include <string>

#include "game/logic/cube_dungeon/cube_dungeon_manager.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/log/log.h"
#include "game/logic/log/log_enum.h"
#include "game/logic/shop/shop_connect_manager.h"
#include "game/logic/user/user_data.h"

namespace packbound::logic::cube_dungeon {

namespace {

constexpr const char* KEY_REASON = "cube dungeon enter";
constexpr const char* GOODS_ACTION = "cube_dgn_ent";

cube_dungeon_manager& rules() { return cube_dungeon_manager::getInstance(); }

bool pay(const dungeon_special::data::dungeon_special_data& in_row) {
    user::user_data& purse = user::user_data::getInstance();
    switch (entry_payment_for(in_row)) {
    case entry_payment::free: return rules().free_count_use();
    case entry_payment::keys:
        // Keys that cannot be taken after all do not end the attempt: control falls through to the
        // row's price in currency.
        if (purse.key_sub(in_row.key_cost, KEY_REASON)) return true;
        [[fallthrough]];
    case entry_payment::currency:
        if (!purse.sub_cost(in_row.cost_type, in_row.cost, log::log_enum::GOODS_REASON_CUBE_DUNGEON_ENTER))
            return false;
        // Reported only once the purse has accepted the cost, so a refused payment sends nothing.
        shop::shop_connect_manager::getInstance().goods_sub(in_row.cost_type, in_row.cost, GOODS_ACTION,
                                                            std::to_string(in_row.index));
        return true;
    case entry_payment::none: return false;
    }
    return false;
}

} // namespace

entry_payment entry_payment_for(const dungeon_special::data::dungeon_special_data& in_row) {
    const int index = cube_dungeon_enum::convert_special_dungeon_idx_to_cube_dungeon_idx(in_row.index);
    if (rules().is_free_entry(index)) return entry_payment::free;
    // Holding exactly the key cost is enough: 3 keys cover a cost of 3, while 2 move on to the
    // currency check.
    if (user::user_data::getInstance().key() >= in_row.key_cost) return entry_payment::keys;
    if (in_row.cost_type == user::user_data::COST_GOLD || in_row.cost_type == user::user_data::COST_RUBY)
        return entry_payment::currency;
    return entry_payment::none;
}

bool enter(const dungeon_special::data::dungeon_special_data& in_row) {
    // Payment comes first because everything after it changes the game's state and has no way back
    // here.
    if (!pay(in_row)) return false;
    const int index = cube_dungeon_enum::convert_special_dungeon_idx_to_cube_dungeon_idx(in_row.index);
    rules().dungeon_index = index;
    game_manager::getInstance().set_game_type(game_enum::GAME_TYPE_CUBE_DUNGEON);
    log::log::getInstance().track_event(log::log_enum::CATEGORY_DUNGEON, log::log_enum::ACTION_CUBE_DUNGEON,
                                        std::to_string(index));
    rules().play_count_add(index);
    return true;
}

} // namespace packbound::logic::cube_dungeon
