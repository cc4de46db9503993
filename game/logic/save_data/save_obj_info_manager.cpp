#include "game/logic/save_data/save_obj_info_manager.h"

#include "game/logic/blacksmith/reinforcement/data/save_data.h"
#include "game/logic/boss_dungeon/data/save_data.h"
#include "game/logic/card/data/save_data.h"
#include "game/logic/cube/data/save_data.h"
#include "game/logic/deck/data/save_data.h"
#include "game/logic/dress/full_set/data/save_data.h"
#include "game/logic/dungeon/data/save_data.h"
#include "game/logic/equipment/data/save_data.h"
#include "game/logic/game/save_data.h"
#include "game/logic/infinite_bridge/data/save_data.h"
#include "game/logic/ingredient/data/save_data.h"
#include "game/logic/rebirth_piece/data/save_data.h"
#include "game/logic/rebirth_piece_use/data/save_data.h"
#include "game/logic/skill/data/save_data.h"
#include "game/logic/stage_data/data/save_data.h"
#include "game/logic/story/data/save_data.h"
#include "game/logic/story_note/data/save_data.h"
#include "game/logic/user/save_data.h"
#include "game/logic/warehouse/data/save_data.h"
#include "game/obj/item/logic/data/save_data.h"
#include "game/obj/pet/logic/data/save_data.h"
#include "game/tutorial/logic/data/save_data.h"

namespace packbound::logic::save_data {

// Later objects may refer to earlier ones while they load, so the order is fixed:
// u g c d d_c e_w e_a e_s e_ac e_e e_f cb cb_c i st_e st_n st_h st_vh st_b sy s_n t
// w_w w_s w_ac w_a in rp rp_u ib bd de rf s f_s p
save_obj_info_manager::save_obj_info_manager() {
    add_item("u", &user::save_data::getInstance());
    add_item("g", &game::save_data::getInstance());

    // Cards and decks
    add_item("c", &card::data::save_data::getInstance());
    add_item("d", &deck::data::save_data::getInstance());
    add_item("d_c", &deck::data::save_data_complete::getInstance());

    // The hero's bag and the cubes
    add_item("e_w", &equipment::data::save_data_weapon::getInstance());
    add_item("e_a", &equipment::data::save_data_armor::getInstance());
    add_item("e_s", &equipment::data::save_data_shield::getInstance());
    add_item("e_ac", &equipment::data::save_data_acc::getInstance());
    add_item("e_e", &equipment::data::save_data_etc::getInstance());
    add_item("e_f", &equipment::data::save_data_fix_grade::getInstance());
    add_item("cb", &cube::data::save_data::getInstance());
    add_item("cb_c", &cube::data::save_data_card::getInstance());

    // Battle items
    add_item("i", &obj::item::logic::data::save_data::getInstance());

    // The campaign, the story and the tutorials
    add_item("st_e", &stage_data::data::save_data_etc::getInstance());
    add_item("st_n", &stage_data::data::save_data_normal::getInstance());
    add_item("st_h", &stage_data::data::save_data_hard::getInstance());
    add_item("st_vh", &stage_data::data::save_data_very_hard::getInstance());
    add_item("st_b", &stage_data::data::save_data_blood::getInstance());
    add_item("sy", &story::data::save_data::getInstance());
    add_item("s_n", &story_note::data::save_data::getInstance());
    add_item("t", &tutorial::logic::data::save_data::getInstance());

    // The warehouse and the side modes
    add_item("w_w", &warehouse::data::save_data_weapon::getInstance());
    add_item("w_s", &warehouse::data::save_data_shield::getInstance());
    add_item("w_ac", &warehouse::data::save_data_acc::getInstance());
    add_item("w_a", &warehouse::data::save_data_armor::getInstance());
    add_item("in", &ingredient::data::save_data::getInstance());
    add_item("rp", &rebirth_piece::data::save_data::getInstance());
    add_item("rp_u", &rebirth_piece_use::data::save_data::getInstance());
    add_item("ib", &infinite_bridge::data::save_data::getInstance());
    add_item("bd", &boss_dungeon::data::save_data::getInstance());
    add_item("de", &dungeon::data::save_data::getInstance());
    add_item("rf", &blacksmith::reinforcement::data::save_data::getInstance());

    // Skills
    add_item("s", &skill::data::save_data::getInstance());

    // Costumes
    add_item("f_s", &dress::full_set::data::save_data::getInstance());

    // Pets
    add_item("p", &obj::pet_save_data::getInstance());
}

} // namespace packbound::logic::save_data
