#include "game/app/registries.h"
#include "game/common_lib/registry.h"
#include "game/logic/card/card_shop_info/card_shop_info_manager.h"
#include "game/logic/card/info/card_info_manager.h"
#include "game/logic/deck/deck_manager.h"
#include "game/logic/deck/info/deck_info_manager.h"
#include "game/logic/game/game_connect_manager.h"
#include "game/logic/game/save_data.h"
#include "game/logic/skill/info/skill_info_manager.h"
#include "game/logic/user/user_data.h"
#include "game/obj/hero/logic/hero_manager.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"

namespace packbound::app {

// One line a row, in any order: rows.add_reset<cube_info_manager, true>(reset_step::cube_info_manager);
void register_resets() {
    registry& rows = registry::getInstance();
    rows.add_reset<logic::user::user_data>(reset_step::user_data);
    rows.add_reset<logic::game::save_data, true>(reset_step::game_save_data);
    rows.add_reset<logic::game::game_connect_manager>(reset_step::game_connect_manager);
    rows.add_reset<logic::deck::deck_manager>(reset_step::deck_manager);
    rows.add_reset<logic::deck::info::deck_info_manager>(reset_step::deck_info_manager);
    rows.add_reset<logic::card::info::card_info_manager>(reset_step::card_info_manager);
    rows.add_reset<logic::card::card_shop_info::card_shop_info_manager>(reset_step::card_shop_info_manager);
    rows.add_reset<logic::skill::info::skill_info_manager>(reset_step::skill_info_manager);
    rows.add_reset<obj::pet_info_manager>(reset_step::pet_info_manager);
    rows.add_reset<obj::hero_manager>(reset_step::hero_manager);
    rows.add_reset<obj::item_manager>(reset_step::item_manager);
}

} // namespace packbound::app
