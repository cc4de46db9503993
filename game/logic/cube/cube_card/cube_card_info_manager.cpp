/*
 * Connects the cube pick cards to their surroundings: saving goes to the cube cards' own save
 * record, while added and spent counts go to cube_connect_manager, which sends nothing.
 */
#include "game/logic/cube/cube_card/cube_card_info_manager.h"

#include "game/logic/cube/cube_connect_manager.h"
#include "game/logic/cube/data/save_data.h"

namespace packbound::logic::cube::cube_card {

void cube_card_record::save() { data::save_data_card::getInstance().save(); }

void cube_card_record::card_add(int in_type, int in_count) {
    cube_connect_manager::getInstance().cube_card_add(in_type, in_count);
}

void cube_card_record::card_sub(int in_type, int in_count) {
    cube_connect_manager::getInstance().cube_card_sub(in_type, in_count);
}

} // namespace packbound::logic::cube::cube_card
