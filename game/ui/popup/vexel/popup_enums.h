/*
 * Gives each screen a fixed number whose C++ type also names the record that the screen takes, and
 * declares the table that tells where each screen is drawn. A caller picks a constant from
 * `popup_enums`; templated code can deduce the record from its type, while code such as
 * `fail_load` compares the plain number. The records are only declared here, so including this
 * header brings in none of their definitions. A placement is found by the same number, and the
 * lookup can answer null, so its result has to be tested before use.
 */
#pragma once

#include <cstdint>
#include <span>

namespace packbound {

/// The number by which a screen is opened, together with the type of the argument that the screen takes.
template <class Arg> struct popup_id {
    // The struct is an aggregate, filled in braces as in `{19}`, where a negative constant is
    // rejected as a narrowing conversion. `Arg` takes no room in it.
    unsigned value;
    // Implicit, so an id can be passed or compared as a number: `in_id ==
    // popup_enums::POPUP_RESULT` compares with 19. The conversion drops `Arg`, so two ids of
    // different types compare as well, by number alone. Being constexpr, it also lets a constant
    // serve as a case label.
    constexpr operator unsigned() const { return value; }
};

// A screen that takes an argument defines its record in game/ui/popup/args/<name>_arg.h; the others leave it undefined.
struct pause_arg;
// A declaration is enough for `popup_id`, which stores no `Arg`. Handing a record to `popup_arg`
// asks for more: it takes the `typeid` of the record, which needs the full definition, so the
// caller has to include the record's own header.
struct map_arg;
struct stat_arg;
struct character_manage_arg;
struct deck_detail_arg;
struct level_up_arg;
struct reward_detail_arg;
// Declared with `class` where its neighbours are structs. Both words name the same kind of type,
// but some compilers warn when a declaration and its definition differ, so the two should change
// together.
class common_popup_data;
struct common_confirm_arg;
struct result_arg;
struct revival_arg;
struct card_pick_arg;
struct deck_home_arg;
struct deck_manage_arg;
struct monster_detail_arg;
struct appear_info_arg;
struct shop_arg;
struct option_arg;
// A type apart from `deck_detail_arg`, and would be even if their fields were alike.
// `popup_arg::as` compares the exact type, so a record of one given to the screen of the other
// reads as null, and a screen built on `popup_with` then keeps its earlier argument.
struct deck_detail_have_arg;
struct reward_detail_equipment_arg;
struct album_arg;
struct notice_arg;
struct level_select_arg;
struct reward_detail_pet_arg;
struct reward_detail_deck_arg;
struct developer_arg;
struct reward_detail_card_deck_have_arg;
struct reward_detail_card_deck_not_have_arg;
struct reward_detail_skill_arg;
struct reward_detail_equipment_card_arg;
struct dungeon_ready_arg;
struct dungeon_result_arg;
struct dungeon_result_detail_arg;
struct dungeon_reward_arg;
struct dungeon_enter_confirm_arg;
struct dungeon_revival_confirm_arg;
struct card_manage_arg;
struct card_pick_select_arg;
struct control_config_arg;
struct reward_detail_equipment_not_have_arg;
struct card_pick_multi_arg;
struct card_big_list_arg;
struct story_note_arg;
struct story_arg;
struct revival_stone_use_confirm_arg;
struct deck_detail_have_boss_arg;
struct deck_detail_boss_arg;
struct reward_detail_deck_boss_arg;
struct reward_detail_item_card_arg;
struct equipment_pick_premium_arg;
struct equipment_pick_premium_free_arg;
struct pet_detail_arg;
struct reward_detail_item_buff_doll_arg;
struct buff_doll_buy_confirm_arg;
struct boss_dungeon_lobby_arg;
struct boss_dungeon_result_arg;
struct dungeon_special_enter_confirm_arg;
struct boss_dungeon_reward_arg;
struct equipment_pick_overview_arg;
struct blacksmith_arg;
struct ingredient_arg;
struct blacksmith_disassemble_arg;
struct event_arg;
struct duplicate_arg;
struct croong_hammer_arg;
struct event_like_arg;
struct equipment_pick_normal_free_arg;
struct equipment_pick_normal_free_multi_result_arg;
struct card_pick_multi_result_arg;
struct infinite_bridge_lobby_arg;
struct infinite_bridge_result_arg;
struct infinite_bridge_revival_arg;
struct rebirth_piece_use_arg;
struct infinite_bridge_common_popup_arg;
struct infinite_bridge_rebirth_revival_arg;
struct rebirth_keeper_detail_arg;
struct reward_detail_rebirth_piece_arg;
struct infinite_bridge_reward_arg;
struct infinite_bridge_map_select_arg;
struct infinite_bridge_result_pause_arg;
struct infinite_bridge_reserve_select_arg;
struct blacksmith_reinforcement_arg;
struct blacksmith_reinforcement_help_arg;
struct blacksmith_shop_arg;
struct reinforcement_short_sword_arg;
struct blacksmith_stat_reset_help_arg;
struct blacksmith_stat_reset_arg;
struct pvp_hero_lobby_arg;
struct pvp_hero_ready_arg;
struct pvp_hero_pause_arg;
struct character_detail_arg;
struct character_manage_pvp_arg;
struct deck_home_help_arg;
struct ban_arg;
struct fire_mountain_lobby_arg;
struct fire_mountain_result_arg;
struct fire_mountain_help_arg;
struct update_notice_arg;
struct pvp_hero_common_popup_arg;
struct event_login_reward_arg;
struct cube_dungeon_result_arg;
struct cube_dungeon_help_arg;
struct reward_detail_cube_have_arg;
struct reward_detail_cube_not_have_arg;
struct cube_pick_overview_arg;
struct cube_pick_confirm_arg;
struct cube_dungeon_lobby_arg;
struct cube_dungeon_enter_confirm_arg;
struct pet_select_take_arg;
struct monster_pet_detail_arg;
struct rebirth_piece_compose_arg;
// The declarations follow the order of the constants below, one record to each constant, which
// makes a missing or doubled one easy to spot.
struct reward_detail_cube_card_arg;

/// The ids of the screens, as constants.
struct popup_enums {
    // Zero is a real screen, so neither a zero id nor a test such as `if (id)` can stand for "no
    // screen"; `id_of` answers `~0u` for that.
    static constexpr popup_id<pause_arg> POPUP_PAUSE{0};
    // The numbers have gaps: 1 and 2 have no constant, nor do 4 and 5. Code must not count from
    // one id to the next and expect a screen at each step.
    static constexpr popup_id<map_arg> POPUP_MAP{3};
    static constexpr popup_id<stat_arg> POPUP_STAT{6};
    static constexpr popup_id<character_manage_arg> POPUP_CHARACTER_MANAGE{7};
    static constexpr popup_id<deck_detail_arg> POPUP_DECK_DETAIL{10};
    // The constant and its record are named differently here, so a search for one does not find
    // the other.
    static constexpr popup_id<level_up_arg> POPUP_LEVELUP_CHARACTER{13};
    static constexpr popup_id<reward_detail_arg> POPUP_REWARD_DETAIL{15};
    // `fail_load` removes this screen like others that no battle waits on, but leaves out the
    // report to `load_failure`.
    static constexpr popup_id<common_popup_data> POPUP_COMMON{16};
    static constexpr popup_id<common_confirm_arg> POPUP_COMMON_CONFIRM{17};
    // One of the four ids that `is_awaited` lists. When its loading fails, `fail_load` keeps the
    // screen and offers a retry that runs `init` again, because a stage stands still until it is
    // answered.
    static constexpr popup_id<result_arg> POPUP_RESULT{19};
    // Also awaited, so a failed load is retried, not removed. A new screen that a stage has to
    // wait for needs its id in `is_awaited` too, or a failure would remove it unanswered.
    static constexpr popup_id<revival_arg> POPUP_REVIVAL{26};
    static constexpr popup_id<card_pick_arg> POPUP_CARD_PICK{28};
    static constexpr popup_id<deck_home_arg> POPUP_DECK_HOME{29};
    static constexpr popup_id<deck_manage_arg> POPUP_DECK_MANAGE{31};
    static constexpr popup_id<monster_detail_arg> POPUP_MONSTER_DETAIL{32};
    static constexpr popup_id<appear_info_arg> POPUP_APPEAR_INFO{35};
    // From here to 68 the numbers run without a gap.
    static constexpr popup_id<shop_arg> POPUP_SHOP{37};
    static constexpr popup_id<option_arg> POPUP_OPTION{38};
    static constexpr popup_id<deck_detail_have_arg> POPUP_DECK_DETAIL_HAVE{39};
    static constexpr popup_id<reward_detail_equipment_arg> POPUP_REWARD_DETAIL_EQUIPMENT{40};
    static constexpr popup_id<album_arg> POPUP_ALBUM{41};
    static constexpr popup_id<notice_arg> POPUP_NOTICE{42};
    static constexpr popup_id<level_select_arg> POPUP_LEVEL_SELECT{43};
    static constexpr popup_id<reward_detail_pet_arg> POPUP_REWARD_DETAIL_PET{44};
    static constexpr popup_id<reward_detail_deck_arg> POPUP_REWARD_DETAIL_DECK{45};
    static constexpr popup_id<developer_arg> POPUP_DEVELOPER{46};
    static constexpr popup_id<reward_detail_card_deck_have_arg> POPUP_REWARD_DETAIL_CARD_DECK_HAVE{47};
    static constexpr popup_id<reward_detail_card_deck_not_have_arg> POPUP_REWARD_DETAIL_CARD_DECK_NOT_HAVE{48};
    static constexpr popup_id<reward_detail_skill_arg> POPUP_REWARD_DETAIL_SKILL{49};
    static constexpr popup_id<reward_detail_equipment_card_arg> POPUP_REWARD_DETAIL_EQUIPMENT_CARD{50};
    static constexpr popup_id<dungeon_ready_arg> POPUP_DUNGEON_READY{51};
    static constexpr popup_id<dungeon_result_arg> POPUP_DUNGEON_RESULT{52};
    static constexpr popup_id<dungeon_result_detail_arg> POPUP_DUNGEON_RESULT_DETAIL{53};
    static constexpr popup_id<dungeon_reward_arg> POPUP_DUNGEON_REWARD{54};
    static constexpr popup_id<dungeon_enter_confirm_arg> POPUP_DUNGEON_ENTER_CONFIRM{55};
    static constexpr popup_id<dungeon_revival_confirm_arg> POPUP_DUNGEON_REVIVAL_CONFIRM{56};
    static constexpr popup_id<card_manage_arg> POPUP_CARD_MANAGE{57};
    static constexpr popup_id<card_pick_select_arg> POPUP_CARD_PICK_SELECT{58};
    static constexpr popup_id<control_config_arg> POPUP_CONTROL_CONFIG{59};
    static constexpr popup_id<reward_detail_equipment_not_have_arg> POPUP_REWARD_DETAIL_EQUIPMENT_NOT_HAVE{60};
    static constexpr popup_id<card_pick_multi_arg> POPUP_CARD_PICK_MULTI{61};
    static constexpr popup_id<card_big_list_arg> POPUP_CARD_BIG_LIST{62};
    static constexpr popup_id<story_note_arg> POPUP_STORY_NOTE{63};
    // Awaited by a stage, as is the revival stone's confirmation just below; both get the retry
    // when they fail to load.
    static constexpr popup_id<story_arg> POPUP_STORY{64};
    static constexpr popup_id<revival_stone_use_confirm_arg> POPUP_REVIVAL_STONE_USE_CONFIRM{65};
    static constexpr popup_id<deck_detail_have_boss_arg> POPUP_DECK_DETAIL_HAVE_BOSS{66};
    static constexpr popup_id<deck_detail_boss_arg> POPUP_DECK_DETAIL_BOSS{67};
    static constexpr popup_id<reward_detail_deck_boss_arg> POPUP_REWARD_DETAIL_DECK_BOSS{68};
    // 69 is skipped before this and 71 after it; the run then goes on from 72 to 84.
    static constexpr popup_id<reward_detail_item_card_arg> POPUP_REWARD_DETAIL_ITEM_CARD{70};
    static constexpr popup_id<equipment_pick_premium_arg> POPUP_EQUIPMENT_PICK_PREMIUM{72};
    static constexpr popup_id<equipment_pick_premium_free_arg> POPUP_EQUIPMENT_PICK_PREMIUM_FREE{73};
    static constexpr popup_id<pet_detail_arg> POPUP_PET_DETAIL{74};
    static constexpr popup_id<reward_detail_item_buff_doll_arg> POPUP_REWARD_DETAIL_ITEM_BUFF_DOLL{75};
    static constexpr popup_id<buff_doll_buy_confirm_arg> POPUP_BUFF_DOLL_BUY_CONFIRM{76};
    static constexpr popup_id<boss_dungeon_lobby_arg> POPUP_BOSS_DUNGEON_LOBBY{77};
    static constexpr popup_id<boss_dungeon_result_arg> POPUP_BOSS_DUNGEON_RESULT{78};
    static constexpr popup_id<dungeon_special_enter_confirm_arg> POPUP_DUNGEON_SPECIAL_ENTER_CONFIRM{79};
    static constexpr popup_id<boss_dungeon_reward_arg> POPUP_BOSS_DUNGEON_REWARD{80};
    static constexpr popup_id<equipment_pick_overview_arg> POPUP_EQUIPMENT_PICK_OVERVIEW{81};
    static constexpr popup_id<blacksmith_arg> POPUP_BLACKSMITH{82};
    static constexpr popup_id<ingredient_arg> POPUP_INGREDIENT{83};
    static constexpr popup_id<blacksmith_disassemble_arg> POPUP_BLACKSMITH_DISASSEMBLE{84};
    // 85 and 86 have no constant, so this number does not follow from the one above.
    static constexpr popup_id<event_arg> POPUP_EVENT{87};
    static constexpr popup_id<duplicate_arg> POPUP_DUPLICATE{88};
    static constexpr popup_id<croong_hammer_arg> POPUP_CROONG_HAMMER{89};
    static constexpr popup_id<event_like_arg> POPUP_EVENT_LIKE{90};
    static constexpr popup_id<equipment_pick_normal_free_arg> POPUP_EQUIPMENT_PICK_NORMAL_FREE{91};
    static constexpr popup_id<equipment_pick_normal_free_multi_result_arg>
        POPUP_EQUIPMENT_PICK_NORMAL_FREE_MULTI_RESULT{92};
    static constexpr popup_id<card_pick_multi_result_arg> POPUP_CARD_PICK_MULTI_RESULT{93};
    // 94 is left out; from here to 109 each number has its constant.
    static constexpr popup_id<infinite_bridge_lobby_arg> POPUP_INFINITE_BRIDGE_LOBBY{95};
    static constexpr popup_id<infinite_bridge_result_arg> POPUP_INFINITE_BRIDGE_RESULT{96};
    static constexpr popup_id<infinite_bridge_revival_arg> POPUP_INFINITE_BRIDGE_REVIVAL{97};
    static constexpr popup_id<rebirth_piece_use_arg> POPUP_REBIRTH_PIECE_USE{98};
    // A screen apart from `POPUP_COMMON`, with a record of its own. `fail_load` compares with 16
    // alone, so a failure of this one, 99, is reported.
    static constexpr popup_id<infinite_bridge_common_popup_arg> POPUP_INFINITE_BRIDGE_COMMON_POPUP{99};
    static constexpr popup_id<infinite_bridge_rebirth_revival_arg> POPUP_INFINITE_BRIDGE_REBIRTH_REVIVAL{100};
    static constexpr popup_id<rebirth_keeper_detail_arg> POPUP_REBIRTH_KEEPER_DETAIL{101};
    static constexpr popup_id<reward_detail_rebirth_piece_arg> POPUP_REWARD_DETAIL_REBIRTH_PIECE{102};
    static constexpr popup_id<infinite_bridge_reward_arg> POPUP_INFINITE_BRIDGE_REWARD{103};
    static constexpr popup_id<infinite_bridge_map_select_arg> POPUP_INFINITE_BRIDGE_MAP_SELECT{104};
    static constexpr popup_id<infinite_bridge_result_pause_arg> POPUP_INFINITE_BRIDGE_RESULT_PAUSE{105};
    static constexpr popup_id<infinite_bridge_reserve_select_arg> POPUP_INFINITE_BRIDGE_RESERVE_SELECT{106};
    static constexpr popup_id<blacksmith_reinforcement_arg> POPUP_BLACKSMITH_REINFORCEMENT{107};
    static constexpr popup_id<blacksmith_reinforcement_help_arg> POPUP_BLACKSMITH_REINFORCEMENT_HELP{108};
    static constexpr popup_id<blacksmith_shop_arg> POPUP_BLACKSMITH_SHOP{109};
    // Stands alone between gaps: 110, 111 and 113 have no constant.
    static constexpr popup_id<reinforcement_short_sword_arg> POPUP_REINFORCEMENT_SHORT_SWORD{112};
    static constexpr popup_id<blacksmith_stat_reset_help_arg> POPUP_BLACKSMITH_STAT_RESET_HELP{114};
    static constexpr popup_id<blacksmith_stat_reset_arg> POPUP_BLACKSMITH_STAT_RESET{115};
    static constexpr popup_id<pvp_hero_lobby_arg> POPUP_PVP_HERO_LOBBY{116};
    static constexpr popup_id<pvp_hero_ready_arg> POPUP_PVP_HERO_READY{117};
    static constexpr popup_id<pvp_hero_pause_arg> POPUP_PVP_HERO_PAUSE{118};
    static constexpr popup_id<character_detail_arg> POPUP_CHARACTER_DETAIL{119};
    static constexpr popup_id<character_manage_pvp_arg> POPUP_CHARACTER_MANAGE_PVP{120};
    static constexpr popup_id<deck_home_help_arg> POPUP_DECK_HOME_HELP{122};
    static constexpr popup_id<ban_arg> POPUP_BAN{123};
    static constexpr popup_id<fire_mountain_lobby_arg> POPUP_FIRE_MOUNTAIN_LOBBY{124};
    static constexpr popup_id<fire_mountain_result_arg> POPUP_FIRE_MOUNTAIN_RESULT{125};
    static constexpr popup_id<fire_mountain_help_arg> POPUP_FIRE_MOUNTAIN_HELP{126};
    static constexpr popup_id<update_notice_arg> POPUP_UPDATE_NOTICE{127};
    // Its record keeps the word "popup" that the constant drops. The numbers on either side, 128
    // and 130, differ: 128 is unused and 130 is the next screen.
    static constexpr popup_id<pvp_hero_common_popup_arg> POPUP_PVP_HERO_COMMON{129};
    static constexpr popup_id<event_login_reward_arg> POPUP_EVENT_LOGIN_REWARD{130};
    static constexpr popup_id<cube_dungeon_result_arg> POPUP_CUBE_DUNGEON_RESULT{131};
    static constexpr popup_id<cube_dungeon_help_arg> POPUP_CUBE_DUNGEON_HELP{132};
    static constexpr popup_id<reward_detail_cube_have_arg> POPUP_REWARD_DETAIL_CUBE_HAVE{133};
    static constexpr popup_id<reward_detail_cube_not_have_arg> POPUP_REWARD_DETAIL_CUBE_NOT_HAVE{134};
    static constexpr popup_id<cube_pick_overview_arg> POPUP_CUBE_PICK_OVERVIEW{135};
    static constexpr popup_id<cube_pick_confirm_arg> POPUP_CUBE_PICK_CONFIRM{136};
    static constexpr popup_id<cube_dungeon_lobby_arg> POPUP_CUBE_DUNGEON_LOBBY{137};
    static constexpr popup_id<cube_dungeon_enter_confirm_arg> POPUP_CUBE_DUNGEON_ENTER_CONFIRM{138};
    static constexpr popup_id<pet_select_take_arg> POPUP_PET_SELECT_TAKE{140};
    static constexpr popup_id<monster_pet_detail_arg> POPUP_MONSTER_PET_DETAIL{141};
    static constexpr popup_id<rebirth_piece_compose_arg> POPUP_REBIRTH_PIECE_COMPOSE{142};
    // The highest number is 143, yet there are 112 constants, since 32 of the 144 numbers from 0
    // are unused. A table indexed directly by id would need 144 places, not 112.
    static constexpr popup_id<reward_detail_cube_card_arg> POPUP_REWARD_DETAIL_CUBE_CARD{143};
};

/// Where a screen is drawn, and whether the back key closes it (which also makes it hold a battle paused).
struct popup_placement {
    // A plain number, because one span holds the rows of ids whose `popup_id` types all differ. A
    // constant put here converts by itself and loses its record type, so a row cannot tell which
    // argument its screen takes.
    unsigned id;
    // Held as a bare 32-bit number, so this header needs no layer type; the compiler therefore
    // does not check that a value names a real layer.
    std::uint32_t layer;
    // The back key can reach a stacked screen while it is still loading. `popup::hide` then calls
    // off the first show, so that the screen does not appear later, after it has left the stack.
    bool is_stacked;
};

/// Every screen of the game, by rising id.
std::span<const popup_placement> popup_placements();

/// Null for a number that is no screen.
const popup_placement* find_popup_placement(unsigned in_id);

} // namespace packbound
