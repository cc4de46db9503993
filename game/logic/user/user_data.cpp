/*
 * Keeps the player's record in memory and writes it out after changes. The currency methods all go
 * through change, which checks the amount, saves, syncs and then tells listeners and analytics. An
 * offline period is tracked by a saved flag, a saved mark that its version rise is used up, and a
 * flag for this run only that says whether reconnect may take the rise back. Loading clears that
 * last flag, so a rise survives a restart.
 */
#include "game/logic/user/user_data.h"

#include "engine/runtime/numbers.h"
#include "engine/runtime/random.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/log/log.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/shop/shop_enum.h"
#include "game/logic/shop/shop_manager.h"
#include "game/logic/user/save_data.h"

#include <algorithm>
#include <cmath>

namespace packbound::logic::user {
namespace {

constexpr int UID_DIGITS = 16;
constexpr std::size_t UID_GROUP_SIZE = 4;
/// Written only while it is true.
constexpr const char* KEY_OFFLINE_SETTLED = "is_offline_settled";

} // namespace

// Drops the uid and the balances too, but leaves the signed-in platform account alone. Neither
// this nor load dispatches a refresh event.
bool user_data::reset() {
    record_ = {};
    did_raise_version_ = false;
    save_data();
    return true;
}

// The qualifier is needed: inside this class plain save_data names this method, not the saver.
void user_data::save_data() { user::save_data::getInstance().save(); }

bool user_data::load(const engine::json& in_record) {
    if (in_record.is_null()) return false;
    // A negative stored balance is read as 0.
    const auto balance = [&](const char* in_key) { return std::max(0.0, in_record[in_key].as_number()); };
    // An offline period whose rise was already used up loads as ended. The settled mark itself is
    // not carried over, so the next save leaves it out.
    record_ = {.uid = in_record["uid"].as_string(),
               .save_version = in_record["s_v"].as_int(),
               .gold = balance("gold"),
               .ruby = balance("ruby"),
               .key = balance("key"),
               .is_recent_login_offline =
                   in_record["is_recent_login_offline"].as_bool() && !in_record[KEY_OFFLINE_SETTLED].as_bool(),
               .prev_platform_user_uid = in_record["p_p_u"].as_string()};
    did_raise_version_ = false;
    return true;
}

engine::json user_data::save() const {
    engine::json stored = engine::json::object({{"uid", record_.uid},
                                                {"s_v", record_.save_version},
                                                {"gold", record_.gold},
                                                {"ruby", record_.ruby},
                                                {"key", record_.key},
                                                {"is_recent_login_offline", record_.is_recent_login_offline},
                                                {"p_p_u", record_.prev_platform_user_uid}});
    if (record_.is_offline_settled) stored.set(KEY_OFFLINE_SETTLED, true);
    return stored;
}

bool user_data::gold_add(double in_amount, const std::string& in_reason) {
    return change(record_.gold, +1, in_amount, EVENT_REFRESH_GOLD, log::log_enum::CATEGORY_GOLD_ADD, in_reason);
}

bool user_data::gold_sub(double in_amount, const std::string& in_reason) {
    return change(record_.gold, -1, in_amount, EVENT_REFRESH_GOLD, log::log_enum::CATEGORY_GOLD_SUB, in_reason);
}

bool user_data::ruby_add(double in_amount, const std::string& in_reason) {
    return change(record_.ruby, +1, in_amount, EVENT_REFRESH_RUBY, log::log_enum::CATEGORY_RUBY_ADD, in_reason);
}

bool user_data::ruby_sub(double in_amount, const std::string& in_reason) {
    return change(record_.ruby, -1, in_amount, EVENT_REFRESH_RUBY, log::log_enum::CATEGORY_RUBY_SUB, in_reason);
}

bool user_data::key_add(double in_amount, const std::string& in_reason) {
    return change(record_.key, +1, in_amount, EVENT_REFRESH_KEY, log::log_enum::CATEGORY_KEY_ADD, in_reason);
}

bool user_data::key_sub(double in_amount, const std::string& in_reason) {
    return change(record_.key, -1, in_amount, EVENT_REFRESH_KEY, log::log_enum::CATEGORY_KEY_SUB, in_reason);
}

// The balance is passed by reference into the record, so it must be set before save_data writes
// the record. Listeners run after that and see the new value.
bool user_data::change(double& out_balance, int in_sign, double in_amount, const engine::event<>& in_event,
                       const char* in_category, const std::string& in_reason) {
    const double balance = out_balance + in_sign * in_amount;
    // The test for a finite result refuses an overflowing sum and also a NaN amount, which passes
    // both comparisons before it.
    if (in_amount <= 0 || balance < 0 || !std::isfinite(balance)) return false;
    out_balance = balance;
    save_data();
    logic::save_data::save_data_manager::getInstance().sync();
    dispatch_event(in_event);
    log::log::getInstance().track_event(in_category, in_reason, {}, in_amount);
    return true;
}

bool user_data::check_enough_cost(int in_kind, double in_cost) const {
    // Written as a negation so that a NaN cost is refused along with a negative one. Keys are not
    // a pay type here, and neither refusal shows a popup.
    if (!(in_cost >= 0) || (in_kind != shop::shop_enum::PAY_TYPE_GOLD && in_kind != shop::shop_enum::PAY_TYPE_RUBY))
        return false;
    if ((in_kind == shop::shop_enum::PAY_TYPE_GOLD ? gold() : ruby()) >= in_cost) return true;
    if (in_kind == shop::shop_enum::PAY_TYPE_GOLD)
        shop::shop_manager::getInstance().show_gold_shortage_popup();
    else
        shop::shop_manager::getInstance().show_ruby_shortage_popup();
    return false;
}

// A cost of 0 succeeds: the subtraction refuses the amount and changes nothing, but its answer is
// not passed on.
bool user_data::sub_cost(int in_kind, double in_cost, const std::string& in_reason) {
    if (!check_enough_cost(in_kind, in_cost)) return false;
    if (in_kind == shop::shop_enum::PAY_TYPE_GOLD)
        gold_sub(in_cost, in_reason);
    else
        ruby_sub(in_cost, in_reason);
    return true;
}

void user_data::uid(std::string in_uid) {
    record_.uid = std::move(in_uid);
    save_data();
}

// False for an empty uid as well, so a false answer does not prove that there is an offline
// account.
bool user_data::is_online_uid() const { return has_account() && !uid().starts_with(game_enum::UID_OFFLINE_MARK); }

// An online uid 1234567890123456 reads 1234-5678-9012-3456. Any other uid gets a first group of
// five, which leaves room for one leading character. A uid shorter than the first group comes back
// whole.
std::string user_data::uid_seperate() const {
    std::size_t at = is_online_uid() ? UID_GROUP_SIZE : UID_GROUP_SIZE + 1;
    std::string text = uid().substr(0, at);
    for (; at < uid().size(); at += UID_GROUP_SIZE) text += "-" + uid().substr(at, UID_GROUP_SIZE);
    return text;
}

bool user_data::check_make_account() {
    if (has_account()) return false;
    make_random_uid();
    save_data();
    return true;
}

// Replaces the current uid without saving; check_make_account saves it afterwards.
bool user_data::make_random_uid() {
    record_.uid = game_enum::UID_OFFLINE_MARK;
    for (int digit = 0; digit < UID_DIGITS; ++digit)
        record_.uid += std::to_string(engine::to_int(engine::random() * 10));
    return true;
}

void user_data::save_version(int in_version) {
    record_.save_version = in_version;
    // While an offline period is running, this marks it as used up. The period still counts as
    // offline until the run ends or reconnect is called.
    record_.is_offline_settled = record_.is_recent_login_offline;
    // Reconnect must not lower a version set here. If an offline rise went from 7 to 8 and 8 is
    // then taken through this setter, reconnect leaves 8.
    did_raise_version_ = false;
    save_data();
}

// A second call within the same period is refused, so the version rises at most once for it.
bool user_data::login_offline(bool in_count) {
    if (record_.is_recent_login_offline) return false;
    is_recent_login_offline(true);
    // Not through the setter: this rise is the offline period's own, which a reconnect takes back.
    if (in_count) {
        // Added as a double, because adding 1 to the largest int would overflow before the
        // conversion.
        record_.save_version = engine::to_int(record_.save_version + 1.0);
        save_data();
    }
    did_raise_version_ = in_count;
    return true;
}

void user_data::reconnect() {
    if (!record_.is_recent_login_offline) return;
    is_recent_login_offline(false);
    // Reads the flag and clears it in one step, so the rise is taken back only once.
    if (!std::exchange(did_raise_version_, false)) return;
    --record_.save_version;
    save_data();
}

void user_data::is_recent_login_offline(bool in_is_offline) {
    record_.is_recent_login_offline = in_is_offline;
    // A period that begins or ends here has not used up its rise, so an older mark must go.
    record_.is_offline_settled = false;
    save_data();
}

} // namespace packbound::logic::user
