/*
 * Changes the list of owned pieces and passes each change on: the list first, then the save, then
 * the server report, then the refresh event where one is wanted. The save must follow the change
 * because it writes the list as it stands.
 */
#include "game/logic/rebirth_piece/rebirth_piece_info_manager.h"

#include "game/logic/rebirth_piece/data/save_data.h"
#include "game/logic/rebirth_piece/rebirth_piece_connect_manager.h"

namespace packbound::logic::rebirth_piece {

bool rebirth_piece_info_manager::add(rebirth_piece_info* in_piece) {
    if (!in_piece) return false;
    pieces_.add(in_piece);
    data::save_data::getInstance().save();
    rebirth_piece_connect_manager::getInstance().add(in_piece);
    return true;
}

bool rebirth_piece_info_manager::remove(int in_index, bool in_need_save, bool in_send_server, bool in_need_refresh) {
    // An unknown index ends here, with no save, report or event, whatever the flags say.
    if (!pieces_.remove(in_index)) return false;
    if (in_need_save) data::save_data::getInstance().save();
    if (in_send_server) rebirth_piece_connect_manager::getInstance().remove(in_index);
    if (in_need_refresh) dispatch_refresh();
    return true;
}

// Sends neither a report nor a refresh event.
bool rebirth_piece_info_manager::reset() {
    pieces_.clear();
    data::save_data::getInstance().save();
    return true;
}

} // namespace packbound::logic::rebirth_piece
