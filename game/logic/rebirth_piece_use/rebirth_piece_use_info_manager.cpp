/*
 * Keeps the records of used pieces, saving after every change and then reporting single additions
 * and removals to the connect manager. A record is a separate object with copied lines, so the
 * owned piece can be dropped once it exists.
 */
#include "game/logic/rebirth_piece_use/rebirth_piece_use_info_manager.h"

#include "game/logic/rebirth_piece_use/data/save_data.h"
#include "game/logic/rebirth_piece_use/rebirth_piece_use_connect_manager.h"

namespace packbound::logic::rebirth_piece_use {

rebirth_piece_use_info* rebirth_piece_use_info_manager::add(const rebirth_piece::rebirth_piece_info* in_piece,
                                                            int in_unit_type, int in_unit_index) {
    if (!in_piece) return nullptr;
    // Numbered first, then filled from the piece, then appended.
    const auto record = engine::make<rebirth_piece_use_info>(pieces_.lowest_free_index(), in_piece->type(),
                                                             in_unit_type, in_unit_index, in_piece->point());
    record->clone_stat(in_piece->stat_vec());
    // Keeps the index chosen above. The list's own reference holds the record after the local one
    // ends, so the returned pointer lasts until the record is removed or the list is cleared.
    pieces_.restore(record);
    data::save_data::getInstance().save();
    rebirth_piece_use_connect_manager::getInstance().add(record);
    return record;
}

bool rebirth_piece_use_info_manager::remove(int in_index) {
    // An unknown index causes no save and no report.
    if (!pieces_.remove(in_index)) return false;
    data::save_data::getInstance().save();
    rebirth_piece_use_connect_manager::getInstance().remove(in_index);
    return true;
}

bool rebirth_piece_use_info_manager::reset() {
    // Units keep the stats already applied; only the records go.
    pieces_.clear();
    data::save_data::getInstance().save();
    return true;
}

} // namespace packbound::logic::rebirth_piece_use
