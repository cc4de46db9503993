#include "game/logic/equipment/info/equipment_store.h"

#include <array>

#include <algorithm>

#include "game/logic/equipment/base_data/local_data.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/util/lists.h"

namespace packbound::logic::equipment::info {

using equipment_enum::PIECE_TYPES;
using equipment_enum::TYPE_ALL;

namespace {

/// The order in which the four records are saved and read when all of them are.
constexpr std::array RECORD_ORDER{equipment_enum::TYPE_ACCESSORY, equipment_enum::TYPE_ARMOR,
                                  equipment_enum::TYPE_SHIELD, equipment_enum::TYPE_WEAPON};

bool is_piece_type(int in_type) {
    return std::find(PIECE_TYPES.begin(), PIECE_TYPES.end(), in_type) != PIECE_TYPES.end();
}

} // namespace

equipment_info* equipment_store::get_item_using_inventory_index(int in_inventory_index) const {
    return pieces_.find(in_inventory_index);
}

equipment_info* equipment_store::get_item_using_equipment_index(int in_equipment_index) const {
    return pieces_.find_if(
        [=](const equipment_info& in_piece) { return in_piece.equipment_index() == in_equipment_index; });
}

bool equipment_store::is_exist_equipment(int in_equipment_index) const {
    return get_item_using_equipment_index(in_equipment_index);
}

std::vector<equipment_info*> equipment_store::get_item_vec(int in_type) const {
    std::vector<equipment_info*> found;
    for (const int type : PIECE_TYPES) {
        if (in_type != type && in_type != TYPE_ALL) continue;
        for (equipment_info* piece : pieces_.items())
            if (piece->type() == type) found.push_back(piece);
    }
    return found;
}

int equipment_store::last_item_inventory_index() const {
    const equipment_info* piece = last_push_info_;
    return piece && pieces_.find(piece->inventory_index()) == piece ? piece->inventory_index() : -1;
}

bool equipment_store::can_hold(int in_equipment_index) const {
    const auto* row = data::local_data::getInstance().get_data_using_index(in_equipment_index);
    if (!row || (row->is_unique && is_exist_equipment(in_equipment_index))) return false;
    const auto* base = base_data::local_data::getInstance().get_data_using_index(row->base_index);
    return base && is_piece_type(base->type);
}

bool equipment_store::can_add(int in_equipment_index) const { return !is_max() && can_hold(in_equipment_index); }

equipment_info* equipment_store::store_copy(const equipment_info* in_item) {
    if (!in_item || !can_add(in_item->equipment_index())) return nullptr;
    const auto copy = engine::make<equipment_info>(-1, in_item->equipment_index());
    copy->clone(*in_item);
    pieces_.add(copy);
    last_push_info_ = copy;
    return copy;
}

bool equipment_store::remove_item(int in_inventory_index, bool in_is_save) {
    const equipment_info* piece = pieces_.remove(in_inventory_index);
    if (piece && in_is_save) save_to_client(piece->type());
    return piece;
}

bool equipment_store::reset(bool in_need_save) {
    pieces_.clear();
    if (in_need_save) save_to_client(TYPE_ALL);
    return true;
}

void equipment_store::repair_indexes() {
    if (pieces_.repair_indexes()) save_to_client(TYPE_ALL);
}

bool equipment_store::save_to_client(int in_type, bool in_is_force) {
    for (const int type : RECORD_ORDER)
        if (type == in_type || !is_piece_type(in_type)) record(type).save(in_is_force);
    return true;
}

bool equipment_store::load_from_client() {
    for (const int type : RECORD_ORDER) record(type).load();
    return true;
}

engine::json equipment_store::save_info(int in_type) const { return lists::save(get_item_vec(in_type)); }

bool equipment_store::load_info(int in_type, const engine::json& in_data) {
    pieces_.remove_if(
        [in_type](const equipment_info& in_piece) { return in_type == TYPE_ALL || in_piece.type() == in_type; });
    for (const engine::json* entry : lists::entries(in_data)) {
        const auto piece = engine::make<equipment_info>(-1, -1);
        piece->load(*entry);
        if (can_hold(piece->equipment_index())) pieces_.restore(piece);
    }
    return !in_data.is_null();
}

} // namespace packbound::logic::equipment::info
