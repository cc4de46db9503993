#pragma once

// The frames of the shared atlases that more than one screen relies on.
namespace packbound {

namespace embed_image_common_name {
inline constexpr const char* btn_option = "menu/option";
inline constexpr const char* btn_shop = "menu/shop";
inline constexpr const char* btn_upgrade = "menu/upgrade";
inline constexpr const char* btn_map = "menu/map";
inline constexpr const char* btn_inventory = "menu/inventory";
inline constexpr const char* btn_card = "menu/card";
inline constexpr const char* btn_dungeon = "menu/dungeon";
inline constexpr const char* btn_ranking = "menu/ranking";
inline constexpr const char* btn_achievement = "menu/achievement";
inline constexpr const char* btn_sync = "menu/save";
inline constexpr const char* btn_blacksmith = "menu/blacksmith";
inline constexpr const char* btn_platform_google = "menu/google_play";
inline constexpr const char* btn_pvp = "menu/pvp";
inline constexpr const char* gold = "gold";
inline constexpr const char* gold2 = "gold2";
inline constexpr const char* ruby = "ruby";
inline constexpr const char* ruby2 = "ruby2";
inline constexpr const char* key = "key";
inline constexpr const char* select_character_arrow = "character/choice_left";
inline constexpr const char* select_character_circle = "character/circle";
inline constexpr const char* reward_icon_card_boss = "reward_icon/card_boss";
inline constexpr const char* reward_icon_card = "reward_icon/card";
inline constexpr const char* reward_icon_deck = "reward_icon/deck";
inline constexpr const char* reward_icon_skill = "reward_icon/skill";
inline constexpr const char* reward_icon_gold_box = "reward_icon/gold_box";
inline constexpr const char* reward_icon_ruby = "reward_icon/ruby";
inline constexpr const char* reward_icon_box = "reward_icon/box";
inline constexpr const char* reward_icon_story_note = "reward_icon/story_note";
inline constexpr const char* reward_icon_key = "reward_icon/key";
inline constexpr const char* shadow = "shadow";
inline constexpr const char* lock = "lock";
inline constexpr const char* alarm_normal = "alarm/alarrm";
inline constexpr const char* alarm_new = "alarrm/alarm_new";
inline constexpr const char* alarm_success = "alarrm/alarm_success";
inline constexpr const char* symbol_legend = "equipment/symbol_legend";
inline constexpr const char* lv51 = "equipment/lv_51";
inline constexpr const char* reinforcement_lv_1 = "equipment/plus1";
inline constexpr const char* reinforcement_lv_2 = "equipment/plus2";
inline constexpr const char* reinforcement_lv_3 = "equipment/plus3";
inline constexpr const char* reinforcement_lv_4 = "equipment/plus4";
inline constexpr const char* reinforcement_lv_5 = "equipment/plus5";
inline constexpr const char* question = "equipment/question";
inline constexpr const char* slot_bg = "slot_bg";
inline constexpr const char* btn_close = "btn/btn_close";
inline constexpr const char* btn_close2 = "btn/btn_close2";
inline constexpr const char* btn_close3 = "btn/btn_close3";
inline constexpr const char* btn_goods_more = "goods_more";
inline constexpr const char* btn_buy = "btn/btn_buy";
inline constexpr const char* btn_arrow_left = "ui/btn_arrow_left";
inline constexpr const char* buff_doll_gold = "buff_doll/gold";
inline constexpr const char* buff_doll_exp = "buff_doll/exp";
inline constexpr const char* ingredient_stone = "ingredient/stone";
inline constexpr const char* ingredient_tear = "ingredient/tear";
inline constexpr const char* ingredient_cube = "ingredient/cube";
inline constexpr const char* ingredient_red_stone = "ingredient/red_stone";
inline constexpr const char* rebirth_piece_blue = "rebirth_piece/blue";
inline constexpr const char* rebirth_piece_green = "rebirth_piece/green";
inline constexpr const char* rebirth_piece_pink = "rebirth_piece/pink";
inline constexpr const char* rebirth_piece_yellow = "rebirth_piece/yellow";
inline constexpr const char* txt_top_10 = "ui/txt_top10";
inline constexpr const char* txt_top_20 = "ui/txt_top20";
} // namespace embed_image_common_name

namespace embed_image_ingame_name {
inline constexpr const char* light_end = "light/light_end";
inline constexpr const char* gauge_bg = "gauge/bg";
inline constexpr const char* gauge_hp = "gauge/hp";
inline constexpr const char* gauge_hp_monster = "gauge/hp_monster";
inline constexpr const char* gauge_mp = "gauge/mp";
inline constexpr const char* minimap_bg = "minimap/map";
inline constexpr const char* minimap_hero = "minimap/hero";
inline constexpr const char* minimap_boss = "minimap/boss";
inline constexpr const char* tomb = "game/obj/tomb";
inline constexpr const char* tomb2 = "game/obj/tomb2";
inline constexpr const char* stone = "game/obj/stone";
inline constexpr const char* torch_bar = "game/torch_bar";
inline constexpr const char* shadow_type1 = "deco/shadow/type1";
inline constexpr const char* shadow_type2 = "deco/shadow/type2";
inline constexpr const char* wall_type1 = "deco/wall/type1";
inline constexpr const char* wall_type2 = "deco/wall/type2";
inline constexpr const char* hud_btn_pause = "hud/pause";
inline constexpr const char* hud_btn_speedx1 = "hud/speed/x1";
inline constexpr const char* hud_btn_speedx2 = "hud/speed/x2";
inline constexpr const char* hud_btn_speedx3 = "hud/speed/x3";
inline constexpr const char* hud_btn_speedx5 = "hud/speed/x5";
inline constexpr const char* control_auto = "hud/control/type1";
inline constexpr const char* control_semi_auto = "hud/control/type2";
inline constexpr const char* control_manual = "hud/control/type3";
inline constexpr const char* item_slot_bg = "hud/item_slot_bg";
inline constexpr const char* repeat_on = "hud/repeat/on";
inline constexpr const char* repeat_off = "hud/repeat/off";
inline constexpr const char* word_start = "game/ui/word/start";
inline constexpr const char* word_win = "game/ui/word/win";
inline constexpr const char* word_lose = "game/ui/word/lose";
inline constexpr const char* word_clear = "game/ui/word/clear";
inline constexpr const char* revival_bg = "revival/bg";
inline constexpr const char* revival_light = "revival/light_revival";
inline constexpr const char* damage_miss = "game/miss";
inline constexpr const char* skill_cooltime_gauge = "game/skill_cooltime_gauge";
inline constexpr const char* potion_shape = "potion/select";
inline constexpr const char* boss_title = "boss_gauge/type1/title";
inline constexpr const char* boss_gauge_type1_bg = "boss_gauge/type1/hp_bg";
inline constexpr const char* boss_gauge_type1_blue = "boss_gauge/type1/hp_gauge_blue";
inline constexpr const char* boss_gauge_type1_red = "boss_gauge/type1/hp_gauge_red";
inline constexpr const char* boss_gauge_type2_bg = "boss_gauge/type2/hp_bg";
inline constexpr const char* boss_gauge_type2_blue = "boss_gauge/type2/hp_gauge_blue";
inline constexpr const char* boss_gauge_type2_red = "boss_gauge/type2/hp_gauge_red";
} // namespace embed_image_ingame_name

namespace embed_image_outgame_name {
inline constexpr const char* item_empty = "item/empty";
inline constexpr const char* title = "title";
inline constexpr const char* plus_icon = "plus_icon";
inline constexpr const char* menu_infinite_bridge = "infinite_bridge/btn";
inline constexpr const char* menu_infinite_bridge_on = "infinite_bridge/btn_on";
inline constexpr const char* infinite_bridge_light = "infinite_bridge/light";
inline constexpr const char* event_alarm = "event_msg";
inline constexpr const char* menu_pvp = "menu/pvp";
} // namespace embed_image_outgame_name

namespace embed_image_dungeon_name {
inline constexpr const char* light_dungeon = "light";
inline constexpr const char* word_act1_big = "word/act_big/act1";
inline constexpr const char* word_act2_big = "word/act_big/act2";
inline constexpr const char* word_act3_big = "word/act_big/act3";
inline constexpr const char* word_act4_big = "word/act_big/act4";
inline constexpr const char* word_act5_big = "word/act_big/act5";
inline constexpr const char* word_act1_small = "word/act_small/act1";
inline constexpr const char* word_act2_small = "word/act_small/act2";
inline constexpr const char* word_act3_small = "word/act_small/act3";
inline constexpr const char* word_act4_small = "word/act_small/act4";
inline constexpr const char* word_act5_small = "word/act_small/act5";
inline constexpr const char* door_title = "door_title";
} // namespace embed_image_dungeon_name

} // namespace packbound
