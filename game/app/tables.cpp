/*
 * Fills the shared registry with the classes of the game's data tables, one type per row. Nothing
 * but the type is passed: unlike a stage, a table gets no ID here, so the type alone sets one row
 * apart from another. No document is read in this function itself. A new table needs its header
 * among the includes and a row below.
 */
#include "game/app/registries.h"
#include "game/common_lib/registry.h"
#include "game/logic/ability/data/local_data.h"
#include "game/logic/blacksmith/reinforcement/data/local_data.h"
#include "game/logic/boss_dungeon/data/local_data.h"
#include "game/logic/card/data/local_data.h"
#include "game/logic/cube/data/local_data.h"
#include "game/logic/deck/data/local_data.h"
#include "game/logic/dress/full_set/data/local_data.h"
#include "game/logic/dress/local_data.h"
#include "game/logic/dungeon/data/local_data.h"
#include "game/logic/dungeon/reward/local_data.h"
#include "game/logic/dungeon_special/data/local_data.h"
#include "game/logic/equipment/appear_set_data/local_data.h"
#include "game/logic/equipment/base_data/local_data.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/set_data/local_data.h"
#include "game/logic/shop/shop_item_data/local_data.h"
#include "game/logic/skill/data/local_data.h"
#include "game/logic/stage_data/data/local_data.h"
#include "game/logic/stage_reward/local_data.h"
#include "game/obj/buff/logic/data/local_data.h"
#include "game/obj/bullet/logic/data/local_data.h"
#include "game/obj/equipment_sub/logic/data/local_data.h"
#include "game/obj/game_obj/logic/data/local_data.h"
#include "game/obj/hero/logic/local_data.h"
#include "game/obj/item/logic/data/local_data.h"
#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/pet/logic/data/local_data.h"

namespace packbound::app {

// One line a row, in any order: rows.add_table<logic::card::data::local_data>();
void register_tables() {
    registry& rows = registry::getInstance();
    // The obj rows have a distinct class name for each table, so a mix-up shows in the name
    // itself.
    rows.add_table<obj::buff_table>();
    rows.add_table<obj::bullet_table>();
    rows.add_table<obj::equipment_sub_table>();
    rows.add_table<obj::game_obj_table>();
    rows.add_table<obj::hero_table>();
    rows.add_table<obj::monster_table>();
    rows.add_table<obj::pet_table>();
    rows.add_table<obj::item_table>();
    // The logic classes from here to the cube row all share the name local_data, and only the
    // namespace path tells them apart. A row copied without changing its path still compiles, but
    // names the same table twice.
    rows.add_table<logic::ability::data::local_data>();
    rows.add_table<logic::skill::data::local_data>();
    rows.add_table<logic::card::data::local_data>();
    rows.add_table<logic::deck::data::local_data>();
    rows.add_table<logic::shop::shop_item_data::local_data>();
    rows.add_table<logic::dress::local_data>();
    rows.add_table<logic::dress::full_set::data::local_data>();
    rows.add_table<logic::equipment::base_data::local_data>();
    rows.add_table<logic::equipment::appear_set_data::local_data>();
    rows.add_table<logic::equipment::data::local_data>();
    rows.add_table<logic::equipment::set_data::local_data>();
    rows.add_table<logic::stage_reward::local_data>();
    // Two tables lie below logic::dungeon, reward and data; boss_dungeon and dungeon_special are
    // namespaces of their own beside it.
    rows.add_table<logic::dungeon::reward::local_data>();
    rows.add_table<logic::dungeon::data::local_data>();
    rows.add_table<logic::boss_dungeon::data::local_data>();
    rows.add_table<logic::dungeon_special::data::local_data>();
    rows.add_table<logic::blacksmith::reinforcement::data::local_data>();
    rows.add_table<logic::cube::data::local_data>();
    // The four stage_data rows are separate types that share one include, so each needs its own
    // row: registering the normal one does not bring in hard, very_hard or blood.
    rows.add_table<logic::stage_data::data::local_data_normal>();
    rows.add_table<logic::stage_data::data::local_data_hard>();
    rows.add_table<logic::stage_data::data::local_data_very_hard>();
    rows.add_table<logic::stage_data::data::local_data_blood>();
}

} // namespace packbound::app
