/*
 * Gives the keeper's display name in the loaded language by mapping the armour's equipment row to
 * a text id.
 */
#include "game/logic/infinite_bridge/rebirth_keeper_enum.h"

#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/lang/lang_manager.h"

namespace packbound::logic::infinite_bridge::rebirth_keeper_enum {

std::string get_name(int in_armor_index) {
    using equipment::equipment_enum;
    switch (in_armor_index) {
    case equipment_enum::INDEX_ARMOR_BLOOD:
    // Two rows share this name, so a keeper in either one reads the same.
    case equipment_enum::INDEX_ARMOR_BLOOD_DEFAULT: return lang_text(lang_enum::TXT_REBIRTH_KEEPER_BLOOD);
    case equipment_enum::INDEX_ARMOR_WOOD:
    case equipment_enum::INDEX_ARMOR_WOOD_DEFAULT: return lang_text(lang_enum::TXT_REBIRTH_KEEPER_WOOD);
    case equipment_enum::INDEX_ARMOR_LENNE: return lang_text(lang_enum::TXT_REBIRTH_KEEPER_LENE);
    // Also takes the -1 of a keeper without armour.
    default: return lang_text(lang_enum::TXT_REBIRTH_KEEPER_NORMAL);
    }
}

} // namespace packbound::logic::infinite_bridge::rebirth_keeper_enum
