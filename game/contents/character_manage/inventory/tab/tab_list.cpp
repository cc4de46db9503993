/*
 * Builds the bag's row of type tabs for one kind of unit. The list of types is worked out first,
 * in the order of the shared piece types, and the base list then makes a button for each through
 * the function it is handed.
 */
#include "game/contents/character_manage/inventory/tab/tab_list.h"

#include "game/logic/equipment/equipment_enum.h"
#include "game/obj/unit/unit_enum.h"

namespace packbound::contents::character_manage::inventory::tab {
namespace {

using logic::equipment::equipment_enum;

using logic::equipment::equipment_kind;

/// Only the hero has a tab for armour.
std::vector<tab_entry> type_tabs(int in_unit_type) {
    std::vector<tab_entry> tabs;
    for (const int type : equipment_kind::PIECE_TYPES) {
        // For the hero each piece type gets a tab; for another unit armour is skipped and the rest
        // keep their order.
        if (type != equipment_enum::TYPE_ARMOR || in_unit_type == obj::unit_enum::UNIT_TYPE_HERO)
            tabs.push_back({type, equipment_enum::str_equipment(type)});
    }
    return tabs;
}

} // namespace

tab_list::tab_list(const engine::texture_atlas* in_atlas, int in_unit_type, theme::color in_selected) {
    fill(in_atlas, type_tabs(in_unit_type),
         [this, in_selected](int in_type, engine::texture* in_face, std::string_view) {
             // The caption passed in is ignored, because the button looks up the same name from
             // its type.
             return engine::make<tab_btn>(in_type, in_face, this, in_selected);
         });
}

tab_btn::tab_btn(int in_type, engine::texture* in_face, tab_list_abstract* in_owner, theme::color in_selected)
    : type_tab(in_type, in_owner, in_face, equipment_enum::str_equipment(in_type), in_selected) {}

} // namespace packbound::contents::character_manage::inventory::tab
