#include "game/app/registries.h"
#include "game/common_lib/registry.h"
#include "game/logic/ability/data/local_data.h"
#include "game/logic/card/data/local_data.h"
#include "game/logic/deck/data/local_data.h"
#include "game/logic/shop/shop_item_data/local_data.h"
#include "game/logic/skill/data/local_data.h"
#include "game/obj/game_obj/logic/data/local_data.h"
#include "game/obj/hero/logic/local_data.h"
#include "game/obj/item/logic/data/local_data.h"
#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/pet/logic/data/local_data.h"

namespace packbound::app {

// One line a row, in any order: rows.add_table<logic::card::data::local_data>();
void register_tables() {
    registry& rows = registry::getInstance();
    rows.add_table<obj::hero_table>();
    rows.add_table<obj::game_obj_table>();
    rows.add_table<obj::monster_table>();
    rows.add_table<obj::pet_table>();
    rows.add_table<obj::item_table>();
    rows.add_table<logic::ability::data::local_data>();
    rows.add_table<logic::skill::data::local_data>();
    rows.add_table<logic::card::data::local_data>();
    rows.add_table<logic::deck::data::local_data>();
    rows.add_table<logic::shop::shop_item_data::local_data>();
}

} // namespace packbound::app
