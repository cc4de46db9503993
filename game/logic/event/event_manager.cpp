/*
 * Looks up promotions on goods and grants the one-time gift for the social page. On return to the
 * application, check_like_complete consumes the pending flag and like_complete pays out, records
 * the gift as taken in the tutorial data and tells the player. That tutorial entry is the only
 * record, and is_exist_event reads it.
 */
#include "game/logic/event/event_manager.h"

#include "game/logic/game/game_etc_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/user/user_data.h"
#include "game/logic/util/user_currency.h"
#include "game/tutorial/logic/tutorial_data_manager.h"
#include "game/tutorial/logic/tutorial_enum.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/common/common_popup.h"

#include <utility>

namespace packbound::logic::event {
namespace {

using tutorial::tutorial_data_manager;

constexpr const char* LIKE_REASON = "fb_like";

} // namespace

// The first match in list order wins, even if it has expired, so callers check is_expired
// themselves. The pointer refers into promotions and does not survive a change that reallocates
// the list.
const event_data* event_manager::get_data(int in_goods_type, int in_kind) const {
    for (const event_data& listed : promotions)
        if (listed.goods_type == in_goods_type && listed.kind == in_kind) return &listed;
    return nullptr;
}

// The end second itself still counts as running: with end_sec 100, the event is expired at 101 but
// not at 100.
bool event_data::is_expired() const { return game_manager::getInstance().current_date_sec() > end_sec; }

bool event_manager::is_exist_event() const {
    return !tutorial_data_manager::getInstance().is_exist(tutorial::tutorial_enum::TYPE_EVENT_LIKE);
}

bool event_manager::check_like_complete() {
    // The exchange clears the flag whatever follows, so one visit leads to at most one attempt at
    // the gift.
    return std::exchange(game_etc_manager::getInstance().is_deactivate_for_like, false) &&
           connect_manager::getInstance().like_complete();
}

bool connect_manager::like_complete() {
    if (!event_manager::getInstance().is_exist_event()) return false;
    // The gift comes first, so that the sync of the flag carries it too.
    user::user_data::getInstance().gold_add(LIKE_GOLD, LIKE_REASON);
    user::user_data::getInstance().ruby_add(LIKE_RUBY, LIKE_REASON);
    tutorial_data_manager::getInstance().push_data(tutorial::tutorial_enum::TYPE_EVENT_LIKE, true, true);
    popup_manager::getInstance().show_common_popup(
        lang_text(lang_enum::TXT_EVENT_LIKE, UserCurrency::thousandsSeperate(LIKE_GOLD), LIKE_RUBY),
        common_popup_btn_data{common_popup::BTN_CONFIRM, {}});
    // Sent after the gift is recorded, so that listeners can ask for the new state.
    game_manager::getInstance().dispatch_event(game_enum::EVENT_EVENT_REFRESH);
    return true;
}

} // namespace packbound::logic::event
