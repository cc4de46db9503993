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
    add<user::save_data>("u");
    add<game::save_data>("g");

    // Cards and decks
    add<card::data::save_data>("c");
    add<deck::data::save_data>("d");
    add<deck::data::save_data_complete>("d_c");

    // The hero's bag and the cubes
    add<equipment::data::save_data_weapon>("e_w");
    add<equipment::data::save_data_armor>("e_a");
    add<equipment::data::save_data_shield>("e_s");
    add<equipment::data::save_data_acc>("e_ac");
    add<equipment::data::save_data_etc>("e_e");
    add<equipment::data::save_data_fix_grade>("e_f");
    add<cube::data::save_data>("cb");
    add<cube::data::save_data_card>("cb_c");

    // Battle items
    add<obj::item::logic::data::save_data>("i");

    // The campaign, the story and the tutorials
    add<stage_data::data::save_data_etc>("st_e");
    add<stage_data::data::save_data_normal>("st_n");
    add<stage_data::data::save_data_hard>("st_h");
    add<stage_data::data::save_data_very_hard>("st_vh");
    add<stage_data::data::save_data_blood>("st_b");
    add<story::data::save_data>("sy");
    add<story_note::data::save_data>("s_n");
    add<tutorial::logic::data::save_data>("t");

    // The warehouse and the side modes
    add<warehouse::data::save_data_weapon>("w_w");
    add<warehouse::data::save_data_shield>("w_s");
    add<warehouse::data::save_data_acc>("w_ac");
    add<warehouse::data::save_data_armor>("w_a");
    add<ingredient::data::save_data>("in");
    add<rebirth_piece::data::save_data>("rp");
    add<rebirth_piece_use::data::save_data>("rp_u");
    add<infinite_bridge::data::save_data>("ib");
    add<boss_dungeon::data::save_data>("bd");
    add<dungeon::data::save_data>("de");
    add<blacksmith::reinforcement::data::save_data>("rf");

    // Skills
    add<skill::data::save_data>("s");

    // Costumes
    add<dress::full_set::data::save_data>("f_s");

    // Pets
    add<obj::pet_save_data>("p");
}

} // namespace packbound::logic::save_data
