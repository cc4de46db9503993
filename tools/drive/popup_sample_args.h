#pragma once

#include "game/ui/popup/vexel/popup_enums.h"

// The arguments with which the driver opens the screens that take one: what the game's own openers would give them on
// the save at hand, made from the tables and the save's records. A screen that shows only what the save holds gets it
// first (a piece to look at, a dressed keeper, a filled duel loadout). One overload per argument type; where several
// screens share a type, the id picks the sample.
namespace packbound::drive {

deck_detail_arg sample_arg(popup_id<deck_detail_arg> in_id);
level_up_arg sample_arg(popup_id<level_up_arg> in_id);
reward_detail_arg sample_arg(popup_id<reward_detail_arg> in_id);
common_popup_data sample_arg(popup_id<common_popup_data> in_id);
common_confirm_arg sample_arg(popup_id<common_confirm_arg> in_id);
result_arg sample_arg(popup_id<result_arg> in_id);
revival_arg sample_arg(popup_id<revival_arg> in_id);
infinite_bridge_revival_arg sample_arg(popup_id<infinite_bridge_revival_arg> in_id);
card_pick_arg sample_arg(popup_id<card_pick_arg> in_id);
monster_detail_arg sample_arg(popup_id<monster_detail_arg> in_id);
appear_info_arg sample_arg(popup_id<appear_info_arg> in_id);
deck_detail_have_arg sample_arg(popup_id<deck_detail_have_arg> in_id);
/// A rolled piece for the one, the table's row alone for the other.
reward_detail_equipment_arg sample_arg(popup_id<reward_detail_equipment_arg> in_id);
album_arg sample_arg(popup_id<album_arg> in_id);
notice_arg sample_arg(popup_id<notice_arg> in_id);
reward_detail_pet_arg sample_arg(popup_id<reward_detail_pet_arg> in_id);
reward_detail_skill_arg sample_arg(popup_id<reward_detail_skill_arg> in_id);
reward_detail_equipment_card_arg sample_arg(popup_id<reward_detail_equipment_card_arg> in_id);
dungeon_ready_arg sample_arg(popup_id<dungeon_ready_arg> in_id);
dungeon_result_arg sample_arg(popup_id<dungeon_result_arg> in_id);
dungeon_result_detail_arg sample_arg(popup_id<dungeon_result_detail_arg> in_id);
dungeon_reward_arg sample_arg(popup_id<dungeon_reward_arg> in_id);
dungeon_enter_confirm_arg sample_arg(popup_id<dungeon_enter_confirm_arg> in_id);
dungeon_revival_confirm_arg sample_arg(popup_id<dungeon_revival_confirm_arg> in_id);
card_pick_multi_arg sample_arg(popup_id<card_pick_multi_arg> in_id);
card_big_list_arg sample_arg(popup_id<card_big_list_arg> in_id);
story_note_arg sample_arg(popup_id<story_note_arg> in_id);
story_arg sample_arg(popup_id<story_arg> in_id);
deck_detail_have_boss_arg sample_arg(popup_id<deck_detail_have_boss_arg> in_id);
deck_detail_boss_arg sample_arg(popup_id<deck_detail_boss_arg> in_id);
reward_detail_item_card_arg sample_arg(popup_id<reward_detail_item_card_arg> in_id);
equipment_pick_premium_arg sample_arg(popup_id<equipment_pick_premium_arg> in_id);
equipment_pick_premium_free_arg sample_arg(popup_id<equipment_pick_premium_free_arg> in_id);
pet_detail_arg sample_arg(popup_id<pet_detail_arg> in_id);
reward_detail_item_buff_doll_arg sample_arg(popup_id<reward_detail_item_buff_doll_arg> in_id);
buff_doll_buy_confirm_arg sample_arg(popup_id<buff_doll_buy_confirm_arg> in_id);
boss_dungeon_result_arg sample_arg(popup_id<boss_dungeon_result_arg> in_id);
dungeon_special_enter_confirm_arg sample_arg(popup_id<dungeon_special_enter_confirm_arg> in_id);
equipment_pick_overview_arg sample_arg(popup_id<equipment_pick_overview_arg> in_id);
ingredient_arg sample_arg(popup_id<ingredient_arg> in_id);
event_arg sample_arg(popup_id<event_arg> in_id);
croong_hammer_arg sample_arg(popup_id<croong_hammer_arg> in_id);
equipment_pick_normal_free_multi_result_arg sample_arg(popup_id<equipment_pick_normal_free_multi_result_arg> in_id);
card_pick_multi_result_arg sample_arg(popup_id<card_pick_multi_result_arg> in_id);
infinite_bridge_result_arg sample_arg(popup_id<infinite_bridge_result_arg> in_id);
rebirth_piece_use_arg sample_arg(popup_id<rebirth_piece_use_arg> in_id);
infinite_bridge_common_popup_arg sample_arg(popup_id<infinite_bridge_common_popup_arg> in_id);
rebirth_keeper_detail_arg sample_arg(popup_id<rebirth_keeper_detail_arg> in_id);
reward_detail_rebirth_piece_arg sample_arg(popup_id<reward_detail_rebirth_piece_arg> in_id);
blacksmith_shop_arg sample_arg(popup_id<blacksmith_shop_arg> in_id);
reinforcement_short_sword_arg sample_arg(popup_id<reinforcement_short_sword_arg> in_id);
pvp_hero_pause_arg sample_arg(popup_id<pvp_hero_pause_arg> in_id);
character_detail_arg sample_arg(popup_id<character_detail_arg> in_id);
fire_mountain_result_arg sample_arg(popup_id<fire_mountain_result_arg> in_id);
pvp_hero_common_popup_arg sample_arg(popup_id<pvp_hero_common_popup_arg> in_id);
cube_dungeon_help_arg sample_arg(popup_id<cube_dungeon_help_arg> in_id);
/// A rolled cube for the one, the table's row alone for the other.
reward_detail_cube_have_arg sample_arg(popup_id<reward_detail_cube_have_arg> in_id);
cube_pick_overview_arg sample_arg(popup_id<cube_pick_overview_arg> in_id);
cube_pick_confirm_arg sample_arg(popup_id<cube_pick_confirm_arg> in_id);
cube_dungeon_enter_confirm_arg sample_arg(popup_id<cube_dungeon_enter_confirm_arg> in_id);
pet_select_take_arg sample_arg(popup_id<pet_select_take_arg> in_id);
monster_pet_detail_arg sample_arg(popup_id<monster_pet_detail_arg> in_id);
rebirth_piece_compose_arg sample_arg(popup_id<rebirth_piece_compose_arg> in_id);
reward_detail_cube_card_arg sample_arg(popup_id<reward_detail_cube_card_arg> in_id);

} // namespace packbound::drive
