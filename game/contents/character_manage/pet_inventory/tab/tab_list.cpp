/*
 * Fills the pet bag's tab bar with two entries, listing TAB_ACC ahead of TAB_CUBE although its
 * value is the higher, and passes a maker that ties each button to this bar and its selected
 * colour.
 */
#include "game/contents/character_manage/pet_inventory/tab/tab_list.h"

#include "game/logic/equipment/equipment_enum.h"

namespace packbound::contents::character_manage::pet_inventory::tab {

using logic::equipment::equipment_enum;

tab_list::tab_list(const engine::texture_atlas* in_atlas, theme::color in_selected) {
    fill(in_atlas,
         {{TAB_ACC, equipment_enum::str_equipment(equipment_enum::TYPE_ACCESSORY)},
          {TAB_CUBE, lang_text(lang_enum::CUBE)}},
         [this, in_selected](int in_type, engine::texture* in_face, std::string_view in_label) {
             return engine::make<tab_btn>(in_type, in_face, in_label, this, in_selected);
         });
}

} // namespace packbound::contents::character_manage::pet_inventory::tab
