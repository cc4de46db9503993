/*
 * Tells the registry which of the game's data holders and managers take part in a reset, pairing
 * each class with a reset_step value. The function only hands over types and steps: it names no
 * manager object and calls no reset itself. Keeping the list here means that the registry doesn't
 * have to include the headers of the game's managers. A class takes part through this list only
 * once register_resets has been called.
 */
#include "game/app/registries.h"
#include "game/common_lib/registry.h"
#include "game/contents/cube_dungeon/logic/cube_dungeon_manager.h"
#include "game/contents/pvp_hero/logic/pvp_hero_connect_manager.h"
#include "game/logic/blacksmith/reinforcement/reinforcement_info_manager.h"
#include "game/logic/boss_dungeon/boss_dungeon_manager.h"
#include "game/logic/card/card_shop_info/card_shop_info_manager.h"
#include "game/logic/card/info/card_info_manager.h"
#include "game/logic/cube/cube_card/cube_card_info_manager.h"
#include "game/logic/cube/cube_fix_grade_info/cube_fix_grade_info_manager.h"
#include "game/logic/cube/info/cube_info_manager.h"
#include "game/logic/deck/deck_manager.h"
#include "game/logic/deck/info/deck_info_manager.h"
#include "game/logic/dress/full_set/full_set_info_manager.h"
#include "game/logic/dress/full_set/full_set_manager.h"
#include "game/logic/dungeon/dungeon_entry_credit.h"
#include "game/logic/equipment/equipment_card/equipment_card_info_manager.h"
#include "game/logic/equipment/equipment_fix_grade_info/equipment_fix_grade_info_manager.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/equipment_shop_info/equipment_shop_info_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/game/game_connect_manager.h"
#include "game/logic/game/save_data.h"
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/logic/ingredient/ingredient_info_manager.h"
#include "game/logic/rebirth_piece/rebirth_piece_info_manager.h"
#include "game/logic/rebirth_piece_use/rebirth_piece_use_info_manager.h"
#include "game/logic/skill/info/skill_info_manager.h"
#include "game/logic/stage_data/info/stage_data_info_manager.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/logic/story/story_data_manager.h"
#include "game/logic/story_note/story_note_data_manager.h"
#include "game/logic/user/user_data.h"
#include "game/logic/warehouse/warehouse_info_manager.h"
#include "game/obj/hero/logic/hero_manager.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/tutorial/logic/tutorial_data_manager.h"

namespace packbound::app {

// One line a row, in any order: rows.add_reset<cube_info_manager, true>(reset_step::cube_info_manager);
void register_resets() {
    // The result is bound to a reference so that the rows go into the shared registry itself; a
    // copy would take the rows with it when the function ends.
    registry& rows = registry::getInstance();
    // A row is made of two separate parts, the class in the angle brackets and the step in the
    // parentheses. Both are written by hand, so a copied row needs both changed. Since the rows
    // may stand in any order, a line's position carries no meaning and moving one up or down is no
    // way to change when something is reset.
    rows.add_reset<logic::user::user_data>(reset_step::user_data);
    // The second template argument is given as true in five rows: this one,
    // equipment_info_manager, equipment_fix_grade_info_manager, warehouse_info_manager and
    // cube_info_manager. The other rows leave it to its default. The step is called game_save_data
    // although the class is just save_data, so step names can't be derived blindly from class
    // names.
    rows.add_reset<logic::game::save_data, true>(reset_step::game_save_data);
    rows.add_reset<logic::game::game_connect_manager>(reset_step::game_connect_manager);
    rows.add_reset<logic::deck::deck_manager>(reset_step::deck_manager);
    rows.add_reset<logic::deck::info::deck_info_manager>(reset_step::deck_info_manager);
    rows.add_reset<logic::card::info::card_info_manager>(reset_step::card_info_manager);
    rows.add_reset<logic::card::card_shop_info::card_shop_info_manager>(reset_step::card_shop_info_manager);
    rows.add_reset<logic::skill::info::skill_info_manager>(reset_step::skill_info_manager);
    // The pet, hero and item managers are in obj, not in logic, and pet_info_manager stands
    // directly in obj even though its header lies several folders deeper.
    rows.add_reset<obj::pet_info_manager>(reset_step::pet_info_manager);
    rows.add_reset<obj::hero_manager>(reset_step::hero_manager);
    rows.add_reset<obj::item_manager>(reset_step::item_manager);
    rows.add_reset<logic::stage_data::stage_data_manager>(reset_step::stage_data_manager);
    rows.add_reset<logic::stage_data::info::stage_data_info_manager>(reset_step::stage_data_info_manager);
    rows.add_reset<logic::equipment::equipment_manager>(reset_step::equipment_manager);
    rows.add_reset<logic::equipment::info::equipment_info_manager, true>(reset_step::equipment_info_manager);
    rows.add_reset<logic::equipment::equipment_shop_info_manager>(reset_step::equipment_shop_info_manager);
    rows.add_reset<logic::equipment::equipment_card::equipment_card_info_manager>(
        reset_step::equipment_card_info_manager);
    // The flag is set row by row and doesn't follow from the kind of class: this fix grade manager
    // has it, while cube_fix_grade_info_manager below doesn't. Check it when using a similar row
    // as a pattern.
    rows.add_reset<logic::equipment::equipment_fix_grade_info_manager, true>(
        reset_step::equipment_fix_grade_info_manager);
    rows.add_reset<logic::dress::full_set::full_set_info_manager>(reset_step::full_set_info_manager);
    rows.add_reset<logic::dress::full_set::full_set_manager>(reset_step::full_set_manager);
    rows.add_reset<logic::story::story_data_manager>(reset_step::story_data_manager);
    rows.add_reset<logic::story_note::story_note_data_manager>(reset_step::story_note_data_manager);
    rows.add_reset<logic::boss_dungeon::boss_dungeon_manager>(reset_step::boss_dungeon_manager);
    rows.add_reset<logic::warehouse::warehouse_info_manager, true>(reset_step::warehouse_info_manager);
    rows.add_reset<logic::ingredient::ingredient_info_manager>(reset_step::ingredient_info_manager);
    rows.add_reset<logic::infinite_bridge::infinite_bridge_info_manager>(reset_step::infinite_bridge_info_manager);
    rows.add_reset<logic::rebirth_piece::rebirth_piece_info_manager>(reset_step::rebirth_piece_info_manager);
    rows.add_reset<logic::rebirth_piece_use::rebirth_piece_use_info_manager>(
        reset_step::rebirth_piece_use_info_manager);
    rows.add_reset<logic::blacksmith::reinforcement::reinforcement_info_manager>(
        reset_step::reinforcement_info_manager);
    rows.add_reset<logic::cube::info::cube_info_manager, true>(reset_step::cube_info_manager);
    rows.add_reset<logic::cube::cube_card::cube_card_info_manager>(reset_step::cube_card_info_manager);
    rows.add_reset<logic::cube::cube_fix_grade_info_manager>(reset_step::cube_fix_grade_info_manager);
    // cube_dungeon_manager, like pvp_hero_connect_manager below, is in the logic namespace
    // although its header is under game/contents.
    rows.add_reset<logic::cube_dungeon::cube_dungeon_manager>(reset_step::cube_dungeon_manager);
    rows.add_reset<logic::dungeon::dungeon_entry_credit>(reset_step::dungeon_entry_credit);
    rows.add_reset<logic::pvp_hero::pvp_hero_connect_manager>(reset_step::pvp_hero_connect_manager);
    // The tutorial manager has its own top-level namespace within packbound, found from
    // packbound::app by the same outward lookup as logic and obj.
    rows.add_reset<tutorial::tutorial_data_manager>(reset_step::tutorial_data_manager);
}

} // namespace packbound::app
