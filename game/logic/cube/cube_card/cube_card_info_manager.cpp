#include "game/logic/cube/cube_card/cube_card_info_manager.h"

#include "game/logic/cube/data/save_data.h"

namespace packbound::logic::cube::cube_card {

void cube_card_info_manager::save_record() { data::save_data_card::getInstance().save(); }

} // namespace packbound::logic::cube::cube_card
