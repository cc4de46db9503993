/*
 * Connects the card holdings to their storage: save() writes the equipment's other record, while
 * card_add and card_sub hand the type and count to the connect manager and drop its answer.
 */
#include "game/logic/equipment/equipment_card/equipment_card_info_manager.h"

#include "game/logic/equipment/data/save_data.h"
#include "game/logic/equipment/equipment_connect_manager.h"

namespace packbound::logic::equipment::equipment_card {

void equipment_card_record::save() { data::save_data_etc::getInstance().save(); }

void equipment_card_record::card_add(int in_type, int in_count) {
    equipment_connect_manager::getInstance().equipment_card_add(in_type, in_count);
}

void equipment_card_record::card_sub(int in_type, int in_count) {
    equipment_connect_manager::getInstance().equipment_card_sub(in_type, in_count);
}

} // namespace packbound::logic::equipment::equipment_card
