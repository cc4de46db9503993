/*
 * Supplies the equipment side of selling: it gathers the pieces that a sell-all may offer and
 * answers the base class's questions about one piece. Gathering ends in the inherited
 * confirm_sell_all, which gets the pieces, a builder for the texts and a callback that records the
 * chosen type. The overrides below it pass lookups, removal and saving to the inventory,
 * unequipping and the sell event to the equipment manager, and reports to the connect manager.
 */
#include "game/logic/equipment/util/util_sell.h"

#include "game/logic/equipment/equipment_connect_manager.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/util/util_lang.h"

namespace packbound::logic::equipment::util {

using info::equipment_info;

namespace {
info::equipment_info_manager& inventory() { return info::equipment_info_manager::getInstance(); }
} // namespace

bool util_sell::sell_all_confirm(unsigned in_type) {
    std::vector<engine::ref<stat_obj::stat_obj_info>> pieces;
    bool has_rare_piece = false;
    for (equipment_info* piece : inventory().get_item_vec(in_type)) {
        // The cap counts gathered pieces, not visited ones, so skipped pieces use up no places.
        // Whatever lies beyond it in the list is neither offered nor considered for the rare
        // warning.
        if (std::ssize(pieces) == equipment_enum::SELL_COUNT_MAX) break;
        // These pieces are skipped before the grade check, so a locked or worn piece of high grade
        // does not raise the warning.
        if (piece->is_lock() || equipment_kind::is_blacksmith_piece(piece->equipment_index()) ||
            equipment_manager::getInstance().is_equipped_using_info(piece))
            continue;
        pieces.emplace_back(piece);
        // A piece without a table row is still offered, but it has no grade to compare and so
        // cannot count as rare.
        if (piece->data() &&
            equipment_enum::get_total_grade(piece->data()->grade()) >= static_cast<int>(equipment_enum::GRADE_B))
            has_rare_piece = true;
    }
    return confirm_sell_all(
        equipment_manager::getInstance(), pieces,
        [in_type, has_rare_piece]() -> sell_all_texts {
            const std::string type_name = in_type == equipment_enum::TYPE_ALL ? lang_text(lang_enum::TXT_EQUIPMENT)
                                                                              : equipment_enum::str_equipment(in_type);
            std::string question = lang_text(lang_enum::TXT_EQUIPMENT_SELL_CONFIRM, type_name);
            // Marker 2 is filled even without a rare piece, then with an empty text.
            fill_marker(question, 2, has_rare_piece ? lang_text(lang_enum::TXT_EQUIPMENT_SELL_WARNING) : "");
            return {question, lang_text(lang_enum::TXT_EQUIPMENT_SELL_ALL, type_name)};
        },
        [this, in_type] { sell_all_reserve_type_ = static_cast<int>(in_type); });
}

stat_obj::stat_obj_info* util_sell::find_owned(int in_inventory_index) const {
    return inventory().get_item_using_inventory_index(in_inventory_index);
}

bool util_sell::has_rows(const stat_obj::stat_obj_info& in_item) const {
    // The cast is unchecked: the item must really be an equipment_info, as it must in the other
    // overrides that cast.
    return static_cast<const equipment_info&>(in_item).base_data() != nullptr;
}

bool util_sell::has_table_row(const stat_obj::stat_obj_info& in_item) const {
    return static_cast<const equipment_info&>(in_item).data() != nullptr;
}

void util_sell::unequip_owned(const stat_obj::stat_obj_info& in_item) {
    equipment_manager::getInstance().unequip_all(static_cast<const equipment_info&>(in_item).type(),
                                                 in_item.inventory_index());
}

bool util_sell::remove_owned(int in_inventory_index, bool in_save) {
    return inventory().remove_item(in_inventory_index, in_save);
}

// Uses the type recorded by the sell-all callback, or -1 if none has been recorded yet.
void util_sell::save_inventory() { inventory().save_to_client(sell_all_reserve_type_); }

void util_sell::report_sell(int in_inventory_index) {
    equipment_connect_manager::getInstance().sell(in_inventory_index);
}

void util_sell::report_sell_all(int in_gold, const std::string& in_indexes) {
    equipment_connect_manager::getInstance().sell_all(in_gold, in_indexes);
}

std::string util_sell::str_sold(const stat_obj::stat_obj_info& in_item, const std::string& in_gold) const {
    return lang_text(lang_enum::TXT_EQUIPMENT_SELL_OK, in_item.name(),
                     util_lang::str_name_sub_type3(in_item.name_sub_type()), in_gold);
}

void util_sell::dispatch_sell() { equipment_manager::getInstance().dispatch_sell(); }

} // namespace packbound::logic::equipment::util
