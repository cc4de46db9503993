#include "game/logic/equipment/equipment_card/equipment_card_info_manager.h"

#include "game/logic/equipment/data/save_data.h"

namespace packbound::logic::equipment::equipment_card {

void equipment_card_info_manager::save_record() { data::save_data_etc::getInstance().save(); }

} // namespace packbound::logic::equipment::equipment_card
