/*
 * Asks the server for a free roulette refresh and handles its reply, which updates the stored free
 * count, tells listeners, may show a popup and finally requests the player's data again.
 */
#include "game/logic/roulette/roulette_connect_manager.h"

#include "game/logic/lang/lang_manager.h"
#include "game/logic/network/http_connect.h"
#include "game/logic/user/user_connect_manager.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/common/common_popup.h"

namespace packbound::logic::roulette {

// True means only that the request was handed over; the count changes when the reply arrives.
bool roulette_connect_manager::free_refresh() {
    network::send_for_player(network::PacketIDManager::PACKET_ROULETTE_FREE_REFRESH_REQ, {},
                             {this, &roulette_connect_manager::on_free_refresh});
    return true;
}

void roulette_connect_manager::on_free_refresh(const network::reply& in_reply) {
    // Stored before the event, so a listener that reads the count back sees the new number.
    free_count_ = in_reply.integer(2);
    dispatch_event(EVENT_FREE_COUNT, free_count_);
    // The popup depends on field 1 alone; with any other value there, the count and the event
    // still go through.
    if (in_reply.integer(1) == 1)
        popup_manager::getInstance().show_common_popup(lang_text(lang_enum::ROULETTE_FREE_ADD),
                                                       common_popup_btn_data{common_popup::BTN_CONFIRM, {}});
    // The server has changed the player's spins: its clock is read again.
    user::user_connect_manager::getInstance().send_my_info_req();
}

} // namespace packbound::logic::roulette
