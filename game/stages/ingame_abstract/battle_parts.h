/*
 * Declares the battle's classes by name alone, which is enough for pointers and references and
 * spares headers the full includes. Code that calls a member or needs a size must include the
 * class's own header.
 */
#pragma once

#include "game/stages/game/game_ui/names.h"

// The classes of which a battle is made, for headers that only point at them.

namespace packbound::obj {
class bullet_list;
class bullet_obj_data;
class game_obj_list_abstract;
namespace hero {
class hero;
}
class monster_list;
namespace pet {
class pet;
}
class pet_list;
struct reward_drop;
class reward_ad_maker;
namespace reward::ui {
// Defined in `reward::ui`; the using-declaration below lets code say `obj::reward_list`.
class reward_list;
}
using reward::ui::reward_list;
class reward_maker;
class skill_obj_data;
class skill_obj_list;
class tomb_list;
namespace unit {
class unit;
}
} // namespace packbound::obj

namespace packbound::stages {

namespace game::scene {
// The names in this namespace are lifted into `stages` below, whereas those in `game_ui` keep
// their prefix.
struct boss_room_pieces;
class character_scene;
class effect_scene;
class hud_layer;
class scene;
class ui_scene;
} // namespace game::scene
using game::scene::boss_room_pieces;
using game::scene::character_scene;
using game::scene::effect_scene;
using game::scene::hud_layer;
using game::scene::scene;
using game::scene::ui_scene;

class asset_loader;
class brain_abstract;
class character_layer;
class controller_abstract;
class game_data_abstract;
class item_helper;
class pop_effect;
class skill_bg_effect;
class skill_helper;
class stage_helper;
class stage_ingame_abstract;
class util_reward_abstract;

namespace game_ui {
class boss_info;
class pet_pic;
class potion;
class potion_select;
class skill;
} // namespace game_ui

} // namespace packbound::stages
