/*
 * Passes advert requests on as game events and settles a watched advert. A shop advert is reported
 * to the server when the player is logged in, then paid, put on cooldown and announced, in that
 * order. A battle advert is only passed on as an event, since the battle pays for it. A failed
 * advert switches off the flag for showing adverts, and the cooldown event then tells listeners to
 * look again.
 */
#include "game/logic/ad/ad_manager.h"

#include "game/logic/Session.h"
#include "game/logic/ad/ad_connect_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/game/save_data.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/log/log.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/logic/user/user_data.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/common/common_popup.h"

namespace packbound::logic::ad {
namespace {

using namespace ad_enum;

// Pays locally, without waiting for the server. A roulette advert has no case here, so it falls
// through and pays nothing.
void take_reward(int in_ad_type) {
    user::user_data& player = user::user_data::getInstance();
    obj::item_manager& items = obj::item_manager::getInstance();
    switch (in_ad_type) {
    case AD_TYPE_RUBY: player.ruby_add(AD_REWARD_RUBY, log::log_enum::GOODS_REASON_AD_SHOW); break;
    case AD_TYPE_GOLD: player.gold_add(AD_REWARD_GOLD, log::log_enum::GOODS_REASON_AD_SHOW); break;
    case AD_TYPE_GOLD_BUFF: items.take_item(obj::item_enum::TYPE_GOLD_DOLL_10M, 1, true); break;
    case AD_TYPE_EXP_BUFF: items.take_item(obj::item_enum::TYPE_EXP_DOLL_10M, 1, true); break;
    }
}

// Shows the amount in a popup and reports the completed advert to analytics, so ruby and gold
// share both steps.
void announce_currency(int in_text_id, int in_amount) {
    popup_manager::getInstance().show_common_popup(lang_text(in_text_id, in_amount),
                                                   common_popup_btn_data{common_popup::BTN_CONFIRM, {}});
    track_ad(log::log_enum::CATEGORY_SHOW_AD_COMPLETE);
}

// Shows what take_reward has just paid. Both read the same amounts and item types, so a changed
// reward stays in step with its message.
void announce(int in_ad_type) {
    obj::reward_manager& rewards = obj::reward_manager::getInstance();
    switch (in_ad_type) {
    case AD_TYPE_RUBY: return announce_currency(lang_enum::TXT_RUBY_GET, AD_REWARD_RUBY);
    case AD_TYPE_GOLD: return announce_currency(lang_enum::TXT_GOLD_GET, AD_REWARD_GOLD);
    case AD_TYPE_GOLD_BUFF: rewards.show_detail_popup_item_buff_doll(obj::item_enum::TYPE_GOLD_DOLL_10M, false); return;
    case AD_TYPE_EXP_BUFF: rewards.show_detail_popup_item_buff_doll(obj::item_enum::TYPE_EXP_DOLL_10M, false); return;
    // The spin itself comes with the server's answer.
    case AD_TYPE_ROULETTTE:
        popup_manager::getInstance().show_common_popup(lang_text(lang_enum::TXT_ROULLETE_AD_COMPLETE),
                                                       common_popup_btn_data{common_popup::BTN_CONFIRM, {}});
        return;
    }
}

} // namespace

// True means that the event was sent, not that an advert was shown. The show type matters later,
// when show_ad_complete picks who pays.
bool ad_manager::dispatch_show_ad(int in_ad_type, int in_show_type) {
    game_manager::getInstance().dispatch_event(game_enum::EVENT_SHOW_ADS, {in_ad_type, in_show_type});
    return true;
}

bool ad_manager::show_ad_complete(int in_ad_type, int in_show_type) {
    // A negative type is refused before anything is paid, sent or stored.
    if (in_ad_type < 0) return false;
    if (in_show_type == AD_SHOW_TYPE_GAME) {
        // Leaves early so that a battle advert gets no reward, cooldown or popup here; paying
        // twice would be the result otherwise.
        dispatch_event(EVENT_AD_COMPLETE_GAME, in_ad_type);
        return true;
    }
    // Login decides only whether the server is told. A player who is not logged in is still paid
    // below.
    if (Session::getInstance().did_login()) ad_connect_manager::getInstance().complete_req(in_ad_type);
    take_reward(in_ad_type);
    // The answer returned is that of the cooldown update, which runs after the reward has been
    // paid.
    const bool is_granted = game::save_data::getInstance().ad_cooltime_end_sec_update(in_ad_type);
    announce(in_ad_type);
    return is_granted;
}

bool ad_manager::show_ad_fail(int in_reason) {
    // Cleared before the event goes out, so a listener that asks is_enable_show_ad already gets
    // false. Both fail reasons clear it; the reason only picks the text.
    is_enable_show_ad_ = false;
    dispatch_refresh_ad_cooltime();
    popup_manager::getInstance().show_common_popup(
        lang_text(in_reason == AD_FAIL_REASON_EMPTY ? lang_enum::TXT_AD_EMPTY : lang_enum::TXT_AD_ERROR),
        common_popup_btn_data{common_popup::BTN_CONFIRM, {}});
    return true;
}

bool ad_manager::dispatch_refresh_ad_cooltime() {
    game_manager::getInstance().dispatch_event(game_enum::EVENT_REFRESH_AD_COOLTIME);
    return true;
}

bool ad_manager::ruby_free_show(int in_type) {
    game_manager::getInstance().dispatch_event(game_enum::EVENT_RUBY_FREE_SHOW, in_type);
    return true;
}

// Adds the current stage to the event, read at the moment of the call.
void track_ad(const char* in_category) {
    log::log::getInstance().track_event(in_category, "unity ads",
                                        stage_data::stage_data_manager::getInstance().current_stage_for_log());
}

} // namespace packbound::logic::ad
