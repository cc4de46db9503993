#include "game/contents/blacksmith_disassemble/equipment/list/list.h"

#include "game/contents/blacksmith/equipment_offer.h"

namespace packbound::contents::blacksmith_disassemble::equipment {

std::vector<equipment_info*> list::list::get_equipment_info_vec() { return blacksmith::equipment_offer::disassemble(); }

} // namespace packbound::contents::blacksmith_disassemble::equipment
