#include "game/app/registries.h"
#include "game/contents/album/album.h"
#include "game/contents/blacksmith/blacksmith.h"
#include "game/contents/blacksmith_disassemble/blacksmith_disassemble.h"
#include "game/contents/blacksmith_reinforcement/blacksmith_reinforcement.h"
#include "game/contents/blacksmith_shop/blacksmith_shop.h"
#include "game/contents/blacksmith_stat_reset/blacksmith_stat_reset.h"
#include "game/contents/character_detail/character_detail.h"
#include "game/contents/character_manage/character_manage.h"
#include "game/contents/character_manage_pvp/character_manage_pvp.h"
#include "game/contents/cube_dungeon/ui/cube_dungeon_enter_confirm.h"
#include "game/contents/cube_dungeon/ui/cube_dungeon_help.h"
#include "game/contents/cube_dungeon/ui/cube_dungeon_lobby.h"
#include "game/contents/fire_mountain/ui/fire_mountain_lobby.h"
#include "game/contents/fire_mountain/ui/fire_mountain_result.h"
#include "game/contents/fire_mountain/ui/help/fire_mountain_help.h"
#include "game/contents/pet_select/pet_select_take/pet_select_take.h"
#include "game/contents/pvp_hero/ui/pvp_hero_popups.h"
#include "game/contents/pvp_hero/ui/pvp_hero_ready/pvp_hero_ready.h"
#include "game/contents/shop/shop.h"
#include "game/handler/device/device_popups.h"
#include "game/handler/device/record_lists.h"
#include "game/ui/popup/args/infinite_bridge_common_popup_arg.h"
#include "game/ui/popup/args/infinite_bridge_result_pause_arg.h"
#include "game/ui/popup/vexel/popup_factory.h"
#include "game/ui/popups/appear_info/appear_info.h"
#include "game/ui/popups/ban/ban.h"
#include "game/ui/popups/blacksmith_stat_reset_help/blacksmith_stat_reset_help.h"
#include "game/ui/popups/boss_dungeon_lobby/boss_dungeon_lobby.h"
#include "game/ui/popups/boss_dungeon_result/boss_dungeon_result.h"
#include "game/ui/popups/boss_dungeon_reward/boss_dungeon_reward.h"
#include "game/ui/popups/buff_doll_buy_confirm/buff_doll_buy_confirm.h"
#include "game/ui/popups/card_big_list/card_big_list.h"
#include "game/ui/popups/card_manage/card_manage.h"
#include "game/ui/popups/card_pick/card_choice.h"
#include "game/ui/popups/card_pick/card_pick.h"
#include "game/ui/popups/card_pick/card_pick_multi_result.h"
#include "game/ui/popups/common/common_popup.h"
#include "game/ui/popups/common_confirm/common_confirm.h"
#include "game/ui/popups/control_config/control_config.h"
#include "game/ui/popups/croong_hammer/croong_hammer.h"
#include "game/ui/popups/deck_detail/deck_detail.h"
#include "game/ui/popups/deck_detail_boss/deck_detail_boss.h"
#include "game/ui/popups/deck_detail_have/deck_detail_have.h"
#include "game/ui/popups/deck_detail_have_boss/deck_detail_have_boss.h"
#include "game/ui/popups/deck_home/deck_home.h"
#include "game/ui/popups/deck_home_help/deck_home_help.h"
#include "game/ui/popups/deck_manage/deck_manage.h"
#include "game/ui/popups/developer/developer.h"
#include "game/ui/popups/dungeon_enter_confirm/dungeon_enter_confirm.h"
#include "game/ui/popups/dungeon_ready/dungeon_ready.h"
#include "game/ui/popups/dungeon_result/dungeon_result.h"
#include "game/ui/popups/dungeon_result_detail/dungeon_result_detail.h"
#include "game/ui/popups/dungeon_revival_confirm/dungeon_revival_confirm.h"
#include "game/ui/popups/dungeon_reward/dungeon_reward.h"
#include "game/ui/popups/dungeon_special_enter_confirm/dungeon_special_enter_confirm.h"
#include "game/ui/popups/duplicate/duplicate.h"
#include "game/ui/popups/event/event.h"
#include "game/ui/popups/infinite_bridge_common_popup/infinite_bridge_common_popup.h"
#include "game/ui/popups/infinite_bridge_lobby/infinite_bridge_lobby.h"
#include "game/ui/popups/infinite_bridge_map_select/infinite_bridge_map_select.h"
#include "game/ui/popups/infinite_bridge_rebirth_revival/infinite_bridge_rebirth_revival.h"
#include "game/ui/popups/infinite_bridge_reserve_select/infinite_bridge_reserve_select.h"
#include "game/ui/popups/infinite_bridge_result/infinite_bridge_result.h"
#include "game/ui/popups/infinite_bridge_result_pause/infinite_bridge_result_pause.h"
#include "game/ui/popups/infinite_bridge_revival/infinite_bridge_revival.h"
#include "game/ui/popups/infinite_bridge_reward/infinite_bridge_reward.h"
#include "game/ui/popups/ingredient/ingredient.h"
#include "game/ui/popups/level_select/level_select.h"
#include "game/ui/popups/level_up/level_up.h"
#include "game/ui/popups/map/map.h"
#include "game/ui/popups/monster_detail/monster_detail.h"
#include "game/ui/popups/monster_pet_detail/monster_pet_detail.h"
#include "game/ui/popups/notice/notice.h"
#include "game/ui/popups/option/option.h"
#include "game/ui/popups/pause/pause.h"
#include "game/ui/popups/pet_detail/pet_detail.h"
#include "game/ui/popups/pick/pick_confirm.h"
#include "game/ui/popups/pick/pick_multi_result.h"
#include "game/ui/popups/pick/pick_overview.h"
#include "game/ui/popups/rebirth_keeper_detail/rebirth_keeper_detail.h"
#include "game/ui/popups/rebirth_piece_compose/rebirth_piece_compose.h"
#include "game/ui/popups/rebirth_piece_use/rebirth_piece_use.h"
#include "game/ui/popups/reinforcement_short_sword/reinforcement_short_sword.h"
#include "game/ui/popups/result/result.h"
#include "game/ui/popups/revival/revival.h"
#include "game/ui/popups/revival_stone_use_confirm/revival_stone_use_confirm.h"
#include "game/ui/popups/reward_detail/deck_reward_detail.h"
#include "game/ui/popups/reward_detail/rebirth_piece_detail.h"
#include "game/ui/popups/reward_detail/reward_detail.h"
#include "game/ui/popups/reward_detail/stat_obj_detail.h"
#include "game/ui/popups/stat/stat.h"
#include "game/ui/popups/story/story.h"
#include "game/ui/popups/story_note/story_note.h"
#include "game/ui/popups/update_notice/update_notice.h"

namespace packbound::app {

// One line a row, in any order.
void register_popups() {
    popup_factory& rows = popup_factory::getInstance();
    rows.add<common_popup>(popup_enums::POPUP_COMMON);
    rows.add<ui::popups::boss_dungeon_lobby::boss_dungeon_lobby>(popup_enums::POPUP_BOSS_DUNGEON_LOBBY);
    rows.add<ui::popups::boss_dungeon_result>(popup_enums::POPUP_BOSS_DUNGEON_RESULT);
    rows.add<ui::popups::dungeon_ready::dungeon_ready>(popup_enums::POPUP_DUNGEON_READY);
    rows.add<ui::popups::dungeon_result>(popup_enums::POPUP_DUNGEON_RESULT);
    rows.add<ui::popups::dungeon_reward::dungeon_reward>(popup_enums::POPUP_DUNGEON_REWARD);
    rows.add<ui::popups::dungeon_result_detail::dungeon_result_detail>(popup_enums::POPUP_DUNGEON_RESULT_DETAIL);
    rows.add<ui::popups::dungeon_revival_confirm>(popup_enums::POPUP_DUNGEON_REVIVAL_CONFIRM);
    rows.add<ui::popups::dungeon_enter_confirm>(popup_enums::POPUP_DUNGEON_ENTER_CONFIRM);
    rows.add<ui::popups::dungeon_special_enter_confirm>(popup_enums::POPUP_DUNGEON_SPECIAL_ENTER_CONFIRM);
    rows.add<contents::fire_mountain::ui::fire_mountain_lobby>(popup_enums::POPUP_FIRE_MOUNTAIN_LOBBY);
    rows.add<ui::popups::fire_mountain_result>(popup_enums::POPUP_FIRE_MOUNTAIN_RESULT);
    rows.add<ui::popups::boss_dungeon_reward::boss_dungeon_reward>(popup_enums::POPUP_BOSS_DUNGEON_REWARD);
    rows.add<ui::popups::fire_mountain_help>(popup_enums::POPUP_FIRE_MOUNTAIN_HELP);
    rows.add<contents::blacksmith::blacksmith>(popup_enums::POPUP_BLACKSMITH);
    rows.add<ui::popups::ingredient::ingredient>(popup_enums::POPUP_INGREDIENT);
    rows.add<ui::popups::croong_hammer::croong_hammer>(popup_enums::POPUP_CROONG_HAMMER);
    rows.add<ui::popups::reinforcement_short_sword::reinforcement_short_sword>(
        popup_enums::POPUP_REINFORCEMENT_SHORT_SWORD);
    namespace reinforcement_help = ui::popups::blacksmith_reinforcement_help;
    rows.add<reinforcement_help::blacksmith_reinforcement_help>(popup_enums::POPUP_BLACKSMITH_REINFORCEMENT_HELP);
    rows.add<ui::popups::blacksmith_stat_reset_help::blacksmith_stat_reset_help>(
        popup_enums::POPUP_BLACKSMITH_STAT_RESET_HELP);
    rows.add<contents::blacksmith_shop::blacksmith_shop>(popup_enums::POPUP_BLACKSMITH_SHOP);
    rows.add<contents::blacksmith_stat_reset::blacksmith_stat_reset>(popup_enums::POPUP_BLACKSMITH_STAT_RESET);
    rows.add<contents::blacksmith_disassemble::blacksmith_disassemble>(popup_enums::POPUP_BLACKSMITH_DISASSEMBLE);
    rows.add<contents::blacksmith_reinforcement::blacksmith_reinforcement>(popup_enums::POPUP_BLACKSMITH_REINFORCEMENT);
    rows.add<contents::cube_dungeon::ui::cube_dungeon_enter_confirm>(popup_enums::POPUP_CUBE_DUNGEON_ENTER_CONFIRM);
    rows.add<contents::cube_dungeon::ui::cube_dungeon_lobby>(popup_enums::POPUP_CUBE_DUNGEON_LOBBY);
    rows.add<contents::cube_dungeon::ui::cube_dungeon_result>(popup_enums::POPUP_CUBE_DUNGEON_RESULT);
    rows.add<contents::cube_dungeon::ui::cube_dungeon_help>(popup_enums::POPUP_CUBE_DUNGEON_HELP);
    rows.add<contents::pvp_hero::ui::pvp_hero_lobby>(popup_enums::POPUP_PVP_HERO_LOBBY);
    rows.add<contents::pvp_hero::ui::pvp_hero_ready::pvp_hero_ready>(popup_enums::POPUP_PVP_HERO_READY);
    rows.add<contents::pvp_hero::ui::pvp_hero_pause>(popup_enums::POPUP_PVP_HERO_PAUSE);
    rows.add<contents::pvp_hero::ui::pvp_hero_common_popup>(popup_enums::POPUP_PVP_HERO_COMMON);
    rows.add<ui::popups::stat::stat>(popup_enums::POPUP_STAT);
    rows.add<ui::popups::level_up::level_up>(popup_enums::POPUP_LEVELUP_CHARACTER);
    rows.add<contents::character_detail::character_detail>(popup_enums::POPUP_CHARACTER_DETAIL);
    rows.add<ui::popups::rebirth_piece_use::rebirth_piece_use>(popup_enums::POPUP_REBIRTH_PIECE_USE);
    rows.add<ui::popups::rebirth_piece_compose::rebirth_piece_compose>(popup_enums::POPUP_REBIRTH_PIECE_COMPOSE);
    rows.add<ui::popups::pet_detail::pet_detail>(popup_enums::POPUP_PET_DETAIL);
    rows.add<ui::popups::rebirth_keeper_detail::rebirth_keeper_detail>(popup_enums::POPUP_REBIRTH_KEEPER_DETAIL);
    rows.add<contents::album::album>(popup_enums::POPUP_ALBUM);
    rows.add<ui::popups::monster_pet_detail::monster_pet_detail>(popup_enums::POPUP_MONSTER_PET_DETAIL);
    rows.add<contents::pet_select::pet_select_take::pet_select_take>(popup_enums::POPUP_PET_SELECT_TAKE);
    rows.add<ui::popups::story::story>(popup_enums::POPUP_STORY);
    rows.add<ui::popups::story_note::story_note>(popup_enums::POPUP_STORY_NOTE);
    rows.add<ui::popups::option::option>(popup_enums::POPUP_OPTION);
    rows.add<ui::popups::developer>(popup_enums::POPUP_DEVELOPER);
    rows.add<common_confirm>(popup_enums::POPUP_COMMON_CONFIRM);
    rows.add<ui::popups::pause>(popup_enums::POPUP_PAUSE);
    rows.add<ui::popups::result::result>(popup_enums::POPUP_RESULT);
    rows.add<ui::popups::revival::revival>(popup_enums::POPUP_REVIVAL);
    rows.add<ui::popups::infinite_bridge_lobby>(popup_enums::POPUP_INFINITE_BRIDGE_LOBBY);
    rows.add<ui::popups::reward_detail_rebirth_piece>(popup_enums::POPUP_REWARD_DETAIL_REBIRTH_PIECE);
    rows.add<ui::popups::infinite_bridge_result>(popup_enums::POPUP_INFINITE_BRIDGE_RESULT);
    rows.add<ui::popups::infinite_bridge_map_select::infinite_bridge_map_select>(
        popup_enums::POPUP_INFINITE_BRIDGE_MAP_SELECT);
    rows.add<ui::popups::infinite_bridge_reward::infinite_bridge_reward>(popup_enums::POPUP_INFINITE_BRIDGE_REWARD);
    rows.add<ui::popups::infinite_bridge_reserve_select::infinite_bridge_reserve_select>(
        popup_enums::POPUP_INFINITE_BRIDGE_RESERVE_SELECT);
    rows.add<ui::popups::infinite_bridge_result_pause>(popup_enums::POPUP_INFINITE_BRIDGE_RESULT_PAUSE);
    rows.add<ui::popups::infinite_bridge_revival>(popup_enums::POPUP_INFINITE_BRIDGE_REVIVAL);
    rows.add<ui::popups::infinite_bridge_common_popup>(popup_enums::POPUP_INFINITE_BRIDGE_COMMON_POPUP);
    rows.add<ui::popups::infinite_bridge_rebirth_revival>(popup_enums::POPUP_INFINITE_BRIDGE_REBIRTH_REVIVAL);
    rows.add<ui::popups::map::map>(popup_enums::POPUP_MAP);
    rows.add<ui::popups::appear_info::appear_info>(popup_enums::POPUP_APPEAR_INFO);
    rows.add<ui::popups::level_select::level_select>(popup_enums::POPUP_LEVEL_SELECT);
    rows.add<ui::popups::control_config::control_config>(popup_enums::POPUP_CONTROL_CONFIG);
    rows.add<ui::popups::revival_stone_use_confirm>(popup_enums::POPUP_REVIVAL_STONE_USE_CONFIRM);
    rows.add<ui::popups::monster_detail::monster_detail>(popup_enums::POPUP_MONSTER_DETAIL);
    rows.add<ui::popups::reward_detail::reward_detail>(popup_enums::POPUP_REWARD_DETAIL);
    rows.add<ui::popups::reward_detail_item_buff_doll>(popup_enums::POPUP_REWARD_DETAIL_ITEM_BUFF_DOLL);
    rows.add<ui::popups::reward_detail_skill>(popup_enums::POPUP_REWARD_DETAIL_SKILL);
    rows.add<ui::popups::reward_detail_pet>(popup_enums::POPUP_REWARD_DETAIL_PET);
    rows.add<ui::popups::reward_detail_equipment_card>(popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT_CARD);
    rows.add<ui::popups::reward_detail_item_card>(popup_enums::POPUP_REWARD_DETAIL_ITEM_CARD);
    rows.add<ui::popups::reward_detail_cube_card>(popup_enums::POPUP_REWARD_DETAIL_CUBE_CARD);
    rows.add<ui::popups::reward_detail_equipment::reward_detail_equipment>(popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT);
    rows.add<ui::popups::reward_detail_equipment_not_have>(popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT_NOT_HAVE);
    rows.add<ui::popups::reward_detail_cube_have>(popup_enums::POPUP_REWARD_DETAIL_CUBE_HAVE);
    rows.add<ui::popups::reward_detail_cube_not_have>(popup_enums::POPUP_REWARD_DETAIL_CUBE_NOT_HAVE);
    rows.add<ui::popups::reward_detail_deck>(popup_enums::POPUP_REWARD_DETAIL_DECK,
                                             ui::popups::open_deck_reward_sample);
    rows.add<ui::popups::reward_detail_deck_boss>(popup_enums::POPUP_REWARD_DETAIL_DECK_BOSS,
                                                  ui::popups::open_deck_reward_sample);
    rows.add<ui::popups::reward_detail_card_deck_have>(popup_enums::POPUP_REWARD_DETAIL_CARD_DECK_HAVE,
                                                       ui::popups::open_deck_reward_sample);
    rows.add<ui::popups::reward_detail_card_deck_not_have>(popup_enums::POPUP_REWARD_DETAIL_CARD_DECK_NOT_HAVE,
                                                           ui::popups::open_deck_reward_sample);
    rows.add<ui::popups::deck_home::deck_home>(popup_enums::POPUP_DECK_HOME);
    rows.add<ui::popups::deck_home_help::deck_home_help>(popup_enums::POPUP_DECK_HOME_HELP);
    rows.add<ui::popups::deck_manage::deck_manage>(popup_enums::POPUP_DECK_MANAGE);
    rows.add<ui::popups::deck_detail::deck_detail>(popup_enums::POPUP_DECK_DETAIL);
    rows.add<ui::popups::deck_detail::deck_detail_have>(popup_enums::POPUP_DECK_DETAIL_HAVE);
    rows.add<ui::popups::deck_detail_boss>(popup_enums::POPUP_DECK_DETAIL_BOSS);
    rows.add<ui::popups::deck_detail_have_boss>(popup_enums::POPUP_DECK_DETAIL_HAVE_BOSS);
    rows.add<ui::popups::card_manage::card_manage>(popup_enums::POPUP_CARD_MANAGE);
    rows.add<ui::popups::card_big_list::card_big_list>(popup_enums::POPUP_CARD_BIG_LIST);
    rows.add<ui::popups::card_pick>(popup_enums::POPUP_CARD_PICK);
    rows.add<ui::popups::card_pick_select>(popup_enums::POPUP_CARD_PICK_SELECT,
                                           &ui::popups::card_pick_select::open_sample);
    rows.add<ui::popups::card_pick_multi>(popup_enums::POPUP_CARD_PICK_MULTI);
    rows.add<ui::popups::card_pick_multi_result>(popup_enums::POPUP_CARD_PICK_MULTI_RESULT);
    rows.add<notice>(popup_enums::POPUP_NOTICE);
    rows.add<contents::character_manage::character_manage>(popup_enums::POPUP_CHARACTER_MANAGE);
    rows.add<contents::character_manage_pvp::character_manage_pvp>(popup_enums::POPUP_CHARACTER_MANAGE_PVP);
    rows.add<contents::shop::shop>(popup_enums::POPUP_SHOP);
    rows.add<ui::popups::equipment_pick_premium>(popup_enums::POPUP_EQUIPMENT_PICK_PREMIUM);
    rows.add<ui::popups::equipment_pick_premium_free>(popup_enums::POPUP_EQUIPMENT_PICK_PREMIUM_FREE);
    rows.add<ui::popups::cube_pick_confirm>(popup_enums::POPUP_CUBE_PICK_CONFIRM);
    rows.add<ui::popups::equipment_pick_overview>(popup_enums::POPUP_EQUIPMENT_PICK_OVERVIEW);
    rows.add<ui::popups::cube_pick_overview>(popup_enums::POPUP_CUBE_PICK_OVERVIEW);
    rows.add<ui::popups::equipment_pick_normal_free_multi_result>(
        popup_enums::POPUP_EQUIPMENT_PICK_NORMAL_FREE_MULTI_RESULT);
    rows.add<ui::popups::buff_doll_buy_confirm>(popup_enums::POPUP_BUFF_DOLL_BUY_CONFIRM);
    rows.add<ui::popups::equipment_pick_normal_free>(popup_enums::POPUP_EQUIPMENT_PICK_NORMAL_FREE);
    rows.add<ui::popups::event>(popup_enums::POPUP_EVENT);
    rows.add<ui::popups::event_like>(popup_enums::POPUP_EVENT_LIKE);
    rows.add<ui::popups::event_login_reward>(popup_enums::POPUP_EVENT_LOGIN_REWARD);
    rows.add<ui::popups::ban>(popup_enums::POPUP_BAN);
    rows.add<ui::popups::duplicate>(popup_enums::POPUP_DUPLICATE);
    rows.add<ui::popups::update_notice>(popup_enums::POPUP_UPDATE_NOTICE);
    rows.add<handler::device::leaderboard_list>(handler::device::device_popups::POPUP_LEADERBOARDS);
    rows.add<handler::device::achievement_list>(handler::device::device_popups::POPUP_ACHIEVEMENTS);
}

} // namespace packbound::app
