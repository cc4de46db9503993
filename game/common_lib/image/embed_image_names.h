/*
 * Gives C++ names to the frame names inside the texture atlases, so that shared code spells each
 * table entry in one place. The four tables split the frames by area of the game, hold no state
 * and need no set-up, since the strings are compile-time constants. The compiler checks the
 * member's name but not its text: a frame renamed in an atlas must be renamed here too. Compare
 * values by content, for example through `std::string_view`, because `==` between two of these
 * pointers compares addresses.
 */
#pragma once

// The frames of the shared atlases, and of the dungeon's own, that code outside one screen relies on: each table is
// a holder of names and nothing else.
namespace packbound {

// Menu buttons, currencies, reward icons, equipment marks and other general frames. The part
// before the slash belongs to the name: "ruby" and "reward_icon/ruby" are two different frames and
// cannot stand in for each other.
class embed_image_common_name {
public:
    // Deleted because the table is only ever read through its class name; an object of it would
    // carry nothing.
    embed_image_common_name() = delete;

    static constexpr const char* btn_option = "menu/option";
    static constexpr const char* btn_shop = "menu/shop";
    static constexpr const char* btn_upgrade = "menu/upgrade";
    static constexpr const char* btn_map = "menu/map";
    static constexpr const char* btn_inventory = "menu/inventory";
    static constexpr const char* btn_card = "menu/card";
    static constexpr const char* btn_dungeon = "menu/dungeon";
    static constexpr const char* btn_ranking = "menu/ranking";
    static constexpr const char* btn_achievement = "menu/achievement";
    // Member and frame differ here: the atlas entry to look for is "menu/save", not a name with
    // "sync" in it.
    static constexpr const char* btn_sync = "menu/save";
    static constexpr const char* btn_blacksmith = "menu/blacksmith";
    static constexpr const char* btn_platform_google = "menu/google_play";
    // The same text stands in `embed_image_outgame_name::menu_pvp`, so a new frame name has to be
    // entered in both tables.
    static constexpr const char* btn_pvp = "menu/pvp";
    static constexpr const char* gold = "gold";
    static constexpr const char* gold2 = "gold2";
    static constexpr const char* ruby = "ruby";
    static constexpr const char* ruby2 = "ruby2";
    static constexpr const char* key = "key";
    // The frames say "choice" where the members say "select", so search the art by the string.
    static constexpr const char* select_character_arrow_left = "character/choice_left";
    static constexpr const char* select_character_arrow_right = "character/choice_right";
    static constexpr const char* select_character_circle = "character/circle";
    static constexpr const char* reward_icon_card_boss = "reward_icon/card_boss";
    static constexpr const char* reward_icon_card = "reward_icon/card";
    static constexpr const char* reward_icon_deck = "reward_icon/deck";
    static constexpr const char* reward_icon_skill = "reward_icon/skill";
    static constexpr const char* reward_icon_gold_box = "reward_icon/gold_box";
    static constexpr const char* reward_icon_ruby = "reward_icon/ruby";
    static constexpr const char* reward_icon_box = "reward_icon/box";
    static constexpr const char* reward_icon_story_note = "reward_icon/story_note";
    static constexpr const char* reward_icon_key = "reward_icon/key";
    static constexpr const char* shadow = "shadow";
    static constexpr const char* lock = "lock";
    static constexpr const char* alarm_normal = "alarm/alarrm";
    static constexpr const char* alarm_new = "alarrm/alarm_new";
    static constexpr const char* alarm_success = "alarrm/alarm_success";
    static constexpr const char* symbol_legend = "equipment/symbol_legend";
    static constexpr const char* lv51 = "equipment/lv_51";
    // One frame for each level from 1 to 5: level 3 is "equipment/plus3". There is no entry for
    // level 0, so code that picks a frame by level has to handle an item without reinforcement
    // separately.
    static constexpr const char* reinforcement_lv_1 = "equipment/plus1";
    static constexpr const char* reinforcement_lv_2 = "equipment/plus2";
    static constexpr const char* reinforcement_lv_3 = "equipment/plus3";
    static constexpr const char* reinforcement_lv_4 = "equipment/plus4";
    static constexpr const char* reinforcement_lv_5 = "equipment/plus5";
    static constexpr const char* question = "equipment/question";
    static constexpr const char* slot_bg = "slot_bg";
    static constexpr const char* btn_close = "btn/btn_close";
    static constexpr const char* btn_close2 = "btn/btn_close2";
    static constexpr const char* btn_close3 = "btn/btn_close3";
    // Unlike the close and buy buttons around it, this frame has no "btn/" folder in its name.
    static constexpr const char* btn_goods_more = "goods_more";
    static constexpr const char* btn_buy = "btn/btn_buy";
    static constexpr const char* btn_arrow_left = "ui/btn_arrow_left";
    static constexpr const char* buff_doll_gold = "buff_doll/gold";
    static constexpr const char* buff_doll_exp = "buff_doll/exp";
    static constexpr const char* ingredient_stone = "ingredient/stone";
    static constexpr const char* ingredient_tear = "ingredient/tear";
    static constexpr const char* ingredient_cube = "ingredient/cube";
    static constexpr const char* ingredient_red_stone = "ingredient/red_stone";
    static constexpr const char* rebirth_piece_blue = "rebirth_piece/blue";
    static constexpr const char* rebirth_piece_green = "rebirth_piece/green";
    static constexpr const char* rebirth_piece_pink = "rebirth_piece/pink";
    static constexpr const char* rebirth_piece_yellow = "rebirth_piece/yellow";
    // The member has an underscore before the number and the frame has none: `txt_top_10` is
    // "ui/txt_top10".
    static constexpr const char* txt_top_10 = "ui/txt_top10";
    static constexpr const char* txt_top_20 = "ui/txt_top20";
};

// Frames for play itself: gauges, minimap, scenery, the controls over the game, result words and
// boss gauges.
class embed_image_ingame_name {
public:
    embed_image_ingame_name() = delete;

    static constexpr const char* light_end = "light/light_end";
    static constexpr const char* gauge_bg = "gauge/bg";
    // The plain and the monster health gauge are separate frames, so a change to one leaves the
    // other as it was.
    static constexpr const char* gauge_hp = "gauge/hp";
    static constexpr const char* gauge_hp_monster = "gauge/hp_monster";
    static constexpr const char* gauge_mp = "gauge/mp";
    static constexpr const char* minimap_bg = "minimap/map";
    static constexpr const char* minimap_hero = "minimap/hero";
    static constexpr const char* minimap_boss = "minimap/boss";
    static constexpr const char* tomb = "game/obj/tomb";
    static constexpr const char* tomb2 = "game/obj/tomb2";
    static constexpr const char* stone = "game/obj/stone";
    static constexpr const char* torch_bar = "game/torch_bar";
    static constexpr const char* shadow_type1 = "deco/shadow/type1";
    static constexpr const char* shadow_type2 = "deco/shadow/type2";
    static constexpr const char* wall_type1 = "deco/wall/type1";
    static constexpr const char* wall_type2 = "deco/wall/type2";
    static constexpr const char* hud_btn_pause = "hud/pause";
    // The speeds are 1, 2, 3 and 5. A name made by counting upwards would ask for "hud/speed/x4",
    // which this table does not have.
    static constexpr const char* hud_btn_speedx1 = "hud/speed/x1";
    static constexpr const char* hud_btn_speedx2 = "hud/speed/x2";
    static constexpr const char* hud_btn_speedx3 = "hud/speed/x3";
    static constexpr const char* hud_btn_speedx5 = "hud/speed/x5";
    // The frames carry only a number, so the meaning of each is fixed here: type1 is automatic,
    // type2 semi-automatic and type3 manual. Swapping two strings still compiles but shows the
    // wrong mode.
    static constexpr const char* control_auto = "hud/control/type1";
    static constexpr const char* control_semi_auto = "hud/control/type2";
    static constexpr const char* control_manual = "hud/control/type3";
    static constexpr const char* item_slot_bg = "hud/item_slot_bg";
    static constexpr const char* repeat_on = "hud/repeat/on";
    static constexpr const char* repeat_off = "hud/repeat/off";
    static constexpr const char* word_start = "game/ui/word/start";
    static constexpr const char* word_win = "game/ui/word/win";
    static constexpr const char* word_lose = "game/ui/word/lose";
    static constexpr const char* word_clear = "game/ui/word/clear";
    static constexpr const char* revival_bg = "revival/bg";
    static constexpr const char* revival_light = "revival/light_revival";
    static constexpr const char* damage_miss = "game/miss";
    static constexpr const char* skill_cooltime_gauge = "game/skill_cooltime_gauge";
    static constexpr const char* potion_shape = "potion/select";
    // The title is named once, under type1; the type2 group below lists only a background and two
    // gauges.
    static constexpr const char* boss_title = "boss_gauge/type1/title";
    // Both types have the same three parts, a background with a blue and a red gauge. Take all
    // three from one type, as the folder is what keeps a set together.
    static constexpr const char* boss_gauge_type1_bg = "boss_gauge/type1/hp_bg";
    static constexpr const char* boss_gauge_type1_blue = "boss_gauge/type1/hp_gauge_blue";
    static constexpr const char* boss_gauge_type1_red = "boss_gauge/type1/hp_gauge_red";
    static constexpr const char* boss_gauge_type2_bg = "boss_gauge/type2/hp_bg";
    static constexpr const char* boss_gauge_type2_blue = "boss_gauge/type2/hp_gauge_blue";
    static constexpr const char* boss_gauge_type2_red = "boss_gauge/type2/hp_gauge_red";
};

// Frames for the screens outside play, such as the empty item slot, the title and the infinite
// bridge menu.
class embed_image_outgame_name {
public:
    embed_image_outgame_name() = delete;

    static constexpr const char* item_empty = "item/empty";
    static constexpr const char* title = "title";
    static constexpr const char* plus_icon = "plus_icon";
    // The plain state has no suffix and the lit one adds "_on", whereas the repeat button in the
    // in-game table has a suffix for both states.
    static constexpr const char* menu_infinite_bridge = "infinite_bridge/btn";
    static constexpr const char* menu_infinite_bridge_on = "infinite_bridge/btn_on";
    static constexpr const char* infinite_bridge_light = "infinite_bridge/light";
    static constexpr const char* event_alarm = "event_msg";
    static constexpr const char* menu_pvp = "menu/pvp";
};

// The dungeon's own frames. Names such as "light" and "door_title" have no dungeon prefix, so the
// text alone does not tell which table it came from.
class embed_image_dungeon_name {
public:
    embed_image_dungeon_name() = delete;

    static constexpr const char* light_dungeon = "light";
    // Acts 1 to 5 come in two sizes, and the folder alone tells them apart: act 3 is
    // "word/act_big/act3" when big and "word/act_small/act3" when small. A further act needs an
    // entry in both groups.
    static constexpr const char* word_act1_big = "word/act_big/act1";
    static constexpr const char* word_act2_big = "word/act_big/act2";
    static constexpr const char* word_act3_big = "word/act_big/act3";
    static constexpr const char* word_act4_big = "word/act_big/act4";
    static constexpr const char* word_act5_big = "word/act_big/act5";
    static constexpr const char* word_act1_small = "word/act_small/act1";
    static constexpr const char* word_act2_small = "word/act_small/act2";
    static constexpr const char* word_act3_small = "word/act_small/act3";
    static constexpr const char* word_act4_small = "word/act_small/act4";
    static constexpr const char* word_act5_small = "word/act_small/act5";
    static constexpr const char* door_title = "door_title";
};

} // namespace packbound
