#include "game/logic/card/data/save_data.h"
#include "game/logic/deck/data/save_data.h"
#include "game/logic/game/save_data.h"
#include "game/logic/save_data/save_obj_info_manager.h"
#include "game/logic/skill/data/save_data.h"
#include "game/logic/user/save_data.h"
#include "game/obj/item/logic/data/save_data.h"
#include "game/obj/pet/logic/data/save_data.h"

namespace packbound::logic::save_data {

// Later objects may refer to earlier ones while they load, so the order is fixed:
// u g c d d_c e_w e_a e_s e_ac e_e e_f cb cb_c i st_e st_n st_h st_vh st_b sy s_n t
// w_w w_s w_ac w_a in rp rp_u ib bd rf s f_s p
save_obj_info_manager::save_obj_info_manager() {
    add<user::save_data>("u");
    add<game::save_data>("g");

    // Cards and decks
    add<card::data::save_data>("c");
    add<deck::data::save_data>("d");
    add<deck::data::save_data_complete>("d_c");

    // The hero's bag and the cubes

    // Battle items
    add<obj::item_save_data>("i");

    // The campaign, the story and the tutorials

    // The warehouse and the side modes

    // Skills
    add<skill::data::save_data>("s");

    // Costumes

    // Pets
    add<obj::pet_save_data>("p");
}

} // namespace packbound::logic::save_data
