#include "game/contents/character_manage/pet_inventory/tab/tab_list.h"

#include "game/logic/equipment/equipment_enum.h"

namespace packbound::contents::character_manage::pet_inventory::tab {

using logic::equipment::equipment_enum;

tab_list::tab_list(const engine::texture_atlas* in_atlas, theme::color in_selected)
    : sub_tab_list(duel::TAB_PITCH, in_selected, theme::BLACK) {
    fill_tab_bar(this, in_atlas,
                 {{TAB_ACC, equipment_enum::str_equipment(equipment_enum::TYPE_ACCESSORY)},
                  {TAB_CUBE, lang_text(lang_enum::CUBE)}});
}

} // namespace packbound::contents::character_manage::pet_inventory::tab
