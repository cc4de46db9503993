/*
 * Works out what pays for an entry, takes the payment and sends the team out. enter_dungeon and
 * enter_special follow the same path: pay accepts a credit still held or has take_price charge the
 * player and then records a credit, and after that come the game type, the log, the caller's
 * in_leave and set_out. A failed payment ends the path before any of those. The constants DUNGEON
 * and SPECIAL carry the function pointers through which the shared code reads and spends the right
 * count.
 */
#include "game/logic/dungeon/dungeon_entry.h"

#include "game/common_lib/stage/stage_enum.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/conf.h"
#include "game/logic/Session.h"
#include "game/logic/dungeon/dungeon_connect_manager.h"
#include "game/logic/dungeon/dungeon_cooltime_manager.h"
#include "game/logic/dungeon/dungeon_entry_credit.h"
#include "game/logic/dungeon/dungeon_free_count_info_manager.h"
#include "game/logic/dungeon/dungeon_manager.h"
#include "game/logic/dungeon_special/dungeon_special_enum.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/log/log.h"
#include "game/logic/shop/shop_connect_manager.h"
#include "game/logic/shop/shop_enum.h"
#include "game/logic/user/user_data.h"
#include "game/ui/popup/vexel/popup_enums.h"
#include "game/ui/popup/vexel/popup_manager.h"

#include <algorithm>

namespace packbound::logic::dungeon::dungeon_entry {
namespace {

using user::user_data;
using namespace dungeon_special::dungeon_special_enum;

constexpr special_route SPECIAL_ROUTES[] = {
    {INDEX_BOSS_DUNGEON, "boss_dungeon_enter", game_enum::GAME_TYPE_BOSS_DUNGEON},
    {INDEX_FIRE_MOUNTAIN, "fm_dungeon_enter", game_enum::GAME_TYPE_FIRE_MOUNTAIN},
};
// Stands for a row without a route of its own. Its game type of -1 means that no credit is kept
// and that enter_special leaves the game type alone.
constexpr special_route OTHER_SPECIAL{-1, "sp_dungeon_enter", -1};

int free_count() { return dungeon_free_count_info_manager::getInstance().get_count(); }
bool is_free_count_known() { return dungeon_free_count_info_manager::getInstance().get_info() != nullptr; }
void ask_free_count() { dungeon_connect_manager::getInstance().free_count_refresh(); }
bool are_tokens_known() { return dungeon_cooltime_manager::getInstance().is_known(); }
void ask_tokens() { dungeon_connect_manager::getInstance().cooltime_refresh(); }
bool use_free_count() { return dungeon_free_count_info_manager::getInstance().use_free_count(); }
int token_count() { return dungeon_cooltime_manager::getInstance().count(); }
bool use_token() { return dungeon_cooltime_manager::getInstance().use_count(); }

// From the hub the team walks out; in a running mode its result waits for the next run.
void set_out() {
    popup_manager::getInstance().hide(popup_enums::POPUP_DUNGEON_READY);
    game_manager& game = game_manager::getInstance();
    game.dispatch_event(stage_manager::getInstance().current_stage_id() == stage_enum::ID_WORLD
                            ? game_enum::EVENT_ENTER_GAME
                            : game_enum::EVENT_NEXT_STAGE);
}

// Declared ahead because pay calls it before its definition further down.
bool take_price(const entry_kind& in_kind, const data::dungeon_entry_data& in_row, const std::string& in_action);

// The row is ignored, so the five-act dungeons share one credit: an entry paid for one of them
// also covers the next entry to another.
int dungeon_credit(const data::dungeon_entry_data&) { return game_enum::GAME_TYPE_DUNGEON; }
int special_credit(const data::dungeon_entry_data& in_row) { return route_of_special(in_row.index()).game_type; }

bool holds_credit(const entry_kind& in_kind, const data::dungeon_entry_data& in_row) {
    // A negative type means the mode keeps no credit, so it is ruled out before the lookup.
    const int type = in_kind.credit_type(in_row);
    return type >= 0 && dungeon_entry_credit::getInstance().is_paid(type);
}

} // namespace

// The values follow the field order of entry_kind: the first string is the reason recorded for
// keys, the second the one for gold or ruby.
const entry_kind DUNGEON{{free_count, use_free_count},
                         {is_free_count_known, ask_free_count},
                         "dungeon enter",
                         "dungeon_enter",
                         dungeon_credit};
const entry_kind SPECIAL{{token_count, use_token},
                         {are_tokens_known, ask_tokens},
                         "boss dungeon enter",
                         "boss_dungeon_enter",
                         special_credit};

// Before the server has answered, the counts read as 0, and paying then would pass over a free
// entry and take keys or currency. Ask this before pay, which does not check it.
bool must_wait(const server_counts& in_counts) {
    return !in_counts.is_known() && conf::use_server() && Session::getInstance().is_network_enable();
}

// Spends nothing and must keep the same order as take_price, or the player is shown one payment
// and charged another. With no free entry or credit, 2 keys against a key cost of 3 and a gold
// price, it gives gold, whether or not the player has enough gold.
payment payment_of(const entry_kind& in_kind, const data::dungeon_entry_data& in_row) {
    if (in_kind.free.count() >= 1 || holds_credit(in_kind, in_row)) return payment::free;
    if (user_data::getInstance().key() >= in_row.key_cost()) return payment::keys;
    if (in_row.cost_type() == logic::shop::shop_enum::PAY_TYPE_GOLD) return payment::gold;
    if (in_row.cost_type() == logic::shop::shop_enum::PAY_TYPE_RUBY) return payment::ruby;
    return payment::none;
}

bool pay(const entry_kind& in_kind, const data::dungeon_entry_data& in_row, const std::string& in_action) {
    // The credit is not used up here. It stays until settle drops it when the run begins, so
    // entering again before that costs nothing more.
    if (holds_credit(in_kind, in_row)) return true;
    if (!take_price(in_kind, in_row, in_action)) return false;
    // Recorded after the price is taken, so that a failed payment leaves no credit behind.
    if (const int type = in_kind.credit_type(in_row); type >= 0) dungeon_entry_credit::getInstance().set_paid(type);
    return true;
}

namespace {

bool take_price(const entry_kind& in_kind, const data::dungeon_entry_data& in_row, const std::string& in_action) {
    if (in_kind.free.use()) return true;
    user_data& user = user_data::getInstance();
    // If key_sub refuses although the keys seemed enough, the entry falls through to the gold or
    // ruby price.
    if (user.key() >= in_row.key_cost() && user.key_sub(in_row.key_cost(), in_kind.key_reason)) return true;
    if (!user.sub_cost(in_row.cost_type(), in_row.cost(), in_kind.cost_reason)) return false;
    // Reached once sub_cost has taken the currency, so free entries and keys are not reported to
    // the shop.
    shop::shop_connect_manager::getInstance().goods_sub(in_row.cost_type(), in_row.cost(), in_action,
                                                        std::to_string(in_row.index()));
    return true;
}

} // namespace

const special_route& route_of_special(int in_row) {
    const auto route = std::ranges::find(SPECIAL_ROUTES, in_row, &special_route::row);
    // Both results have static storage, so the returned reference stays valid for the caller.
    return route == std::end(SPECIAL_ROUTES) ? OTHER_SPECIAL : *route;
}

bool enter_dungeon(const data::dungeon_data& in_row, const std::function<void()>& in_leave) {
    if (!pay(DUNGEON, in_row, "dungeon_enter")) return false;
    // Set after the payment, so that a refused entry leaves the earlier choice of dungeon in
    // place.
    dungeon_manager::getInstance().dungeon_index = in_row.index();
    game_manager::getInstance().game_type(game_enum::GAME_TYPE_DUNGEON);
    log::log::getInstance().track_event(log::log_enum::CATEGORY_DUNGEON, log::log_enum::ACTION_DUNGEON,
                                        std::to_string(in_row.index()));
    // Calling an empty std::function would throw, and the callback is optional.
    if (in_leave) in_leave();
    set_out();
    return true;
}

bool enter_special(const data::dungeon_entry_data& in_row, const std::function<void()>& in_leave) {
    const special_route& route = route_of_special(in_row.index());
    if (!pay(SPECIAL, in_row, route.action)) return false;
    if (route.game_type >= 0) game_manager::getInstance().game_type(route.game_type);
    log::log::getInstance().track_event(log::log_enum::CATEGORY_DUNGEON, log::log_enum::ACTION_BOSS_DUNGEON,
                                        std::to_string(in_row.index()));
    if (in_leave) in_leave();
    set_out();
    return true;
}

} // namespace packbound::logic::dungeon::dungeon_entry
