#include "game/ui/popup/vexel/popup_factory.h"

#include <type_traits>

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

namespace packbound::ui::popup::vexel {
namespace {

// A screen reads its argument by the very type that its id names.
template <class Screen, class Arg> popup* made_for(popup_id<Arg>) {
    if constexpr (requires { typename Screen::arg_type; })
        static_assert(std::is_same_v<typename Screen::arg_type, Arg>, "a screen takes the argument its id names");
    return engine::make<Screen>().get();
}

} // namespace

popup* popup_factory::make_popup(unsigned in_id) const {
    switch (in_id) {
    case popup_enums::POPUP_PAUSE: return made_for<ui::popups::pause>(popup_enums::POPUP_PAUSE);
    case popup_enums::POPUP_MAP: return made_for<ui::popups::map::map>(popup_enums::POPUP_MAP);
    case popup_enums::POPUP_STAT: return made_for<ui::popups::stat::stat>(popup_enums::POPUP_STAT);
    case popup_enums::POPUP_CHARACTER_MANAGE:
        return made_for<contents::character_manage::character_manage>(popup_enums::POPUP_CHARACTER_MANAGE);
    case popup_enums::POPUP_DECK_DETAIL:
        return made_for<ui::popups::deck_detail::deck_detail>(popup_enums::POPUP_DECK_DETAIL);
    case popup_enums::POPUP_LEVELUP_CHARACTER:
        return made_for<ui::popups::level_up::level_up>(popup_enums::POPUP_LEVELUP_CHARACTER);
    case popup_enums::POPUP_REWARD_DETAIL:
        return made_for<ui::popups::reward_detail::reward_detail>(popup_enums::POPUP_REWARD_DETAIL);
    case popup_enums::POPUP_COMMON: return made_for<common_popup>(popup_enums::POPUP_COMMON);
    case popup_enums::POPUP_COMMON_CONFIRM: return made_for<common_confirm>(popup_enums::POPUP_COMMON_CONFIRM);
    case popup_enums::POPUP_RESULT: return made_for<ui::popups::result::result>(popup_enums::POPUP_RESULT);
    case popup_enums::POPUP_REVIVAL: return made_for<ui::popups::revival::revival>(popup_enums::POPUP_REVIVAL);
    case popup_enums::POPUP_CARD_PICK: return made_for<ui::popups::card_pick>(popup_enums::POPUP_CARD_PICK);
    case popup_enums::POPUP_DECK_HOME: return made_for<ui::popups::deck_home::deck_home>(popup_enums::POPUP_DECK_HOME);
    case popup_enums::POPUP_DECK_MANAGE:
        return made_for<ui::popups::deck_manage::deck_manage>(popup_enums::POPUP_DECK_MANAGE);
    case popup_enums::POPUP_MONSTER_DETAIL:
        return made_for<ui::popups::monster_detail::monster_detail>(popup_enums::POPUP_MONSTER_DETAIL);
    case popup_enums::POPUP_APPEAR_INFO:
        return made_for<ui::popups::appear_info::appear_info>(popup_enums::POPUP_APPEAR_INFO);
    case popup_enums::POPUP_SHOP: return made_for<contents::shop::shop>(popup_enums::POPUP_SHOP);
    case popup_enums::POPUP_OPTION: return made_for<ui::popups::option::option>(popup_enums::POPUP_OPTION);
    case popup_enums::POPUP_DECK_DETAIL_HAVE:
        return made_for<ui::popups::deck_detail::deck_detail_have>(popup_enums::POPUP_DECK_DETAIL_HAVE);
    case popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT:
        return made_for<ui::popups::reward_detail_equipment::reward_detail_equipment>(
            popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT);
    case popup_enums::POPUP_ALBUM: return made_for<contents::album::album>(popup_enums::POPUP_ALBUM);
    case popup_enums::POPUP_NOTICE: return made_for<notice>(popup_enums::POPUP_NOTICE);
    case popup_enums::POPUP_LEVEL_SELECT:
        return made_for<ui::popups::level_select::level_select>(popup_enums::POPUP_LEVEL_SELECT);
    case popup_enums::POPUP_REWARD_DETAIL_PET:
        return made_for<ui::popups::reward_detail_pet>(popup_enums::POPUP_REWARD_DETAIL_PET);
    case popup_enums::POPUP_REWARD_DETAIL_DECK:
        return made_for<ui::popups::reward_detail_deck>(popup_enums::POPUP_REWARD_DETAIL_DECK);
    case popup_enums::POPUP_DEVELOPER: return made_for<ui::popups::developer>(popup_enums::POPUP_DEVELOPER);
    case popup_enums::POPUP_REWARD_DETAIL_CARD_DECK_HAVE:
        return made_for<ui::popups::reward_detail_card_deck_have>(popup_enums::POPUP_REWARD_DETAIL_CARD_DECK_HAVE);
    case popup_enums::POPUP_REWARD_DETAIL_CARD_DECK_NOT_HAVE:
        return made_for<ui::popups::reward_detail_card_deck_not_have>(
            popup_enums::POPUP_REWARD_DETAIL_CARD_DECK_NOT_HAVE);
    case popup_enums::POPUP_REWARD_DETAIL_SKILL:
        return made_for<ui::popups::reward_detail_skill>(popup_enums::POPUP_REWARD_DETAIL_SKILL);
    case popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT_CARD:
        return made_for<ui::popups::reward_detail_equipment_card>(popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT_CARD);
    case popup_enums::POPUP_DUNGEON_READY:
        return made_for<ui::popups::dungeon_ready::dungeon_ready>(popup_enums::POPUP_DUNGEON_READY);
    case popup_enums::POPUP_DUNGEON_RESULT:
        return made_for<ui::popups::dungeon_result>(popup_enums::POPUP_DUNGEON_RESULT);
    case popup_enums::POPUP_DUNGEON_RESULT_DETAIL:
        return made_for<ui::popups::dungeon_result_detail::dungeon_result_detail>(
            popup_enums::POPUP_DUNGEON_RESULT_DETAIL);
    case popup_enums::POPUP_DUNGEON_REWARD:
        return made_for<ui::popups::dungeon_reward::dungeon_reward>(popup_enums::POPUP_DUNGEON_REWARD);
    case popup_enums::POPUP_DUNGEON_ENTER_CONFIRM:
        return made_for<ui::popups::dungeon_enter_confirm>(popup_enums::POPUP_DUNGEON_ENTER_CONFIRM);
    case popup_enums::POPUP_DUNGEON_REVIVAL_CONFIRM:
        return made_for<ui::popups::dungeon_revival_confirm>(popup_enums::POPUP_DUNGEON_REVIVAL_CONFIRM);
    case popup_enums::POPUP_CARD_MANAGE:
        return made_for<ui::popups::card_manage::card_manage>(popup_enums::POPUP_CARD_MANAGE);
    case popup_enums::POPUP_CARD_PICK_SELECT:
        return made_for<ui::popups::card_pick_select>(popup_enums::POPUP_CARD_PICK_SELECT);
    case popup_enums::POPUP_CONTROL_CONFIG:
        return made_for<ui::popups::control_config::control_config>(popup_enums::POPUP_CONTROL_CONFIG);
    case popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT_NOT_HAVE:
        return made_for<ui::popups::reward_detail_equipment_not_have>(
            popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT_NOT_HAVE);
    case popup_enums::POPUP_CARD_PICK_MULTI:
        return made_for<ui::popups::card_pick_multi>(popup_enums::POPUP_CARD_PICK_MULTI);
    case popup_enums::POPUP_CARD_BIG_LIST:
        return made_for<ui::popups::card_big_list::card_big_list>(popup_enums::POPUP_CARD_BIG_LIST);
    case popup_enums::POPUP_STORY_NOTE:
        return made_for<ui::popups::story_note::story_note>(popup_enums::POPUP_STORY_NOTE);
    case popup_enums::POPUP_STORY: return made_for<ui::popups::story::story>(popup_enums::POPUP_STORY);
    case popup_enums::POPUP_REVIVAL_STONE_USE_CONFIRM:
        return made_for<ui::popups::revival_stone_use_confirm>(popup_enums::POPUP_REVIVAL_STONE_USE_CONFIRM);
    case popup_enums::POPUP_DECK_DETAIL_HAVE_BOSS:
        return made_for<ui::popups::deck_detail_have_boss>(popup_enums::POPUP_DECK_DETAIL_HAVE_BOSS);
    case popup_enums::POPUP_DECK_DETAIL_BOSS:
        return made_for<ui::popups::deck_detail_boss>(popup_enums::POPUP_DECK_DETAIL_BOSS);
    case popup_enums::POPUP_REWARD_DETAIL_DECK_BOSS:
        return made_for<ui::popups::reward_detail_deck_boss>(popup_enums::POPUP_REWARD_DETAIL_DECK_BOSS);
    case popup_enums::POPUP_REWARD_DETAIL_ITEM_CARD:
        return made_for<ui::popups::reward_detail_item_card>(popup_enums::POPUP_REWARD_DETAIL_ITEM_CARD);
    case popup_enums::POPUP_EQUIPMENT_PICK_PREMIUM:
        return made_for<ui::popups::equipment_pick_premium>(popup_enums::POPUP_EQUIPMENT_PICK_PREMIUM);
    case popup_enums::POPUP_EQUIPMENT_PICK_PREMIUM_FREE:
        return made_for<ui::popups::equipment_pick_premium_free>(popup_enums::POPUP_EQUIPMENT_PICK_PREMIUM_FREE);
    case popup_enums::POPUP_PET_DETAIL:
        return made_for<ui::popups::pet_detail::pet_detail>(popup_enums::POPUP_PET_DETAIL);
    case popup_enums::POPUP_REWARD_DETAIL_ITEM_BUFF_DOLL:
        return made_for<ui::popups::reward_detail_item_buff_doll>(popup_enums::POPUP_REWARD_DETAIL_ITEM_BUFF_DOLL);
    case popup_enums::POPUP_BUFF_DOLL_BUY_CONFIRM:
        return made_for<ui::popups::buff_doll_buy_confirm>(popup_enums::POPUP_BUFF_DOLL_BUY_CONFIRM);
    case popup_enums::POPUP_BOSS_DUNGEON_LOBBY:
        return made_for<ui::popups::boss_dungeon_lobby::boss_dungeon_lobby>(popup_enums::POPUP_BOSS_DUNGEON_LOBBY);
    case popup_enums::POPUP_BOSS_DUNGEON_RESULT:
        return made_for<ui::popups::boss_dungeon_result>(popup_enums::POPUP_BOSS_DUNGEON_RESULT);
    case popup_enums::POPUP_DUNGEON_SPECIAL_ENTER_CONFIRM:
        return made_for<ui::popups::dungeon_special_enter_confirm>(popup_enums::POPUP_DUNGEON_SPECIAL_ENTER_CONFIRM);
    case popup_enums::POPUP_BOSS_DUNGEON_REWARD:
        return made_for<ui::popups::boss_dungeon_reward::boss_dungeon_reward>(popup_enums::POPUP_BOSS_DUNGEON_REWARD);
    case popup_enums::POPUP_EQUIPMENT_PICK_OVERVIEW:
        return made_for<ui::popups::equipment_pick_overview>(popup_enums::POPUP_EQUIPMENT_PICK_OVERVIEW);
    case popup_enums::POPUP_BLACKSMITH:
        return made_for<contents::blacksmith::blacksmith>(popup_enums::POPUP_BLACKSMITH);
    case popup_enums::POPUP_INGREDIENT:
        return made_for<ui::popups::ingredient::ingredient>(popup_enums::POPUP_INGREDIENT);
    case popup_enums::POPUP_BLACKSMITH_DISASSEMBLE:
        return made_for<contents::blacksmith_disassemble::blacksmith_disassemble>(
            popup_enums::POPUP_BLACKSMITH_DISASSEMBLE);
    case popup_enums::POPUP_EVENT: return made_for<ui::popups::event>(popup_enums::POPUP_EVENT);
    case popup_enums::POPUP_DUPLICATE: return made_for<ui::popups::duplicate>(popup_enums::POPUP_DUPLICATE);
    case popup_enums::POPUP_CROONG_HAMMER:
        return made_for<ui::popups::croong_hammer::croong_hammer>(popup_enums::POPUP_CROONG_HAMMER);
    case popup_enums::POPUP_EVENT_LIKE: return made_for<ui::popups::event_like>(popup_enums::POPUP_EVENT_LIKE);
    case popup_enums::POPUP_EQUIPMENT_PICK_NORMAL_FREE:
        return made_for<ui::popups::equipment_pick_normal_free>(popup_enums::POPUP_EQUIPMENT_PICK_NORMAL_FREE);
    case popup_enums::POPUP_EQUIPMENT_PICK_NORMAL_FREE_MULTI_RESULT:
        return made_for<ui::popups::equipment_pick_normal_free_multi_result>(
            popup_enums::POPUP_EQUIPMENT_PICK_NORMAL_FREE_MULTI_RESULT);
    case popup_enums::POPUP_CARD_PICK_MULTI_RESULT:
        return made_for<ui::popups::card_pick_multi_result>(popup_enums::POPUP_CARD_PICK_MULTI_RESULT);
    case popup_enums::POPUP_INFINITE_BRIDGE_LOBBY:
        return made_for<ui::popups::infinite_bridge_lobby>(popup_enums::POPUP_INFINITE_BRIDGE_LOBBY);
    case popup_enums::POPUP_INFINITE_BRIDGE_RESULT:
        return made_for<ui::popups::infinite_bridge_result>(popup_enums::POPUP_INFINITE_BRIDGE_RESULT);
    case popup_enums::POPUP_INFINITE_BRIDGE_REVIVAL:
        return made_for<ui::popups::infinite_bridge_revival>(popup_enums::POPUP_INFINITE_BRIDGE_REVIVAL);
    case popup_enums::POPUP_REBIRTH_PIECE_USE:
        return made_for<ui::popups::rebirth_piece_use::rebirth_piece_use>(popup_enums::POPUP_REBIRTH_PIECE_USE);
    case popup_enums::POPUP_INFINITE_BRIDGE_COMMON_POPUP:
        return made_for<ui::popups::infinite_bridge_common_popup>(popup_enums::POPUP_INFINITE_BRIDGE_COMMON_POPUP);
    case popup_enums::POPUP_INFINITE_BRIDGE_REBIRTH_REVIVAL:
        return made_for<ui::popups::infinite_bridge_rebirth_revival>(
            popup_enums::POPUP_INFINITE_BRIDGE_REBIRTH_REVIVAL);
    case popup_enums::POPUP_REBIRTH_KEEPER_DETAIL:
        return made_for<ui::popups::rebirth_keeper_detail::rebirth_keeper_detail>(
            popup_enums::POPUP_REBIRTH_KEEPER_DETAIL);
    case popup_enums::POPUP_REWARD_DETAIL_REBIRTH_PIECE:
        return made_for<ui::popups::reward_detail_rebirth_piece>(popup_enums::POPUP_REWARD_DETAIL_REBIRTH_PIECE);
    case popup_enums::POPUP_INFINITE_BRIDGE_REWARD:
        return made_for<ui::popups::infinite_bridge_reward::infinite_bridge_reward>(
            popup_enums::POPUP_INFINITE_BRIDGE_REWARD);
    case popup_enums::POPUP_INFINITE_BRIDGE_MAP_SELECT:
        return made_for<ui::popups::infinite_bridge_map_select::infinite_bridge_map_select>(
            popup_enums::POPUP_INFINITE_BRIDGE_MAP_SELECT);
    case popup_enums::POPUP_INFINITE_BRIDGE_RESULT_PAUSE:
        return made_for<ui::popups::infinite_bridge_result_pause>(popup_enums::POPUP_INFINITE_BRIDGE_RESULT_PAUSE);
    case popup_enums::POPUP_INFINITE_BRIDGE_RESERVE_SELECT:
        return made_for<ui::popups::infinite_bridge_reserve_select::infinite_bridge_reserve_select>(
            popup_enums::POPUP_INFINITE_BRIDGE_RESERVE_SELECT);
    case popup_enums::POPUP_BLACKSMITH_REINFORCEMENT:
        return made_for<contents::blacksmith_reinforcement::blacksmith_reinforcement>(
            popup_enums::POPUP_BLACKSMITH_REINFORCEMENT);
    case popup_enums::POPUP_BLACKSMITH_REINFORCEMENT_HELP:
        return made_for<ui::popups::blacksmith_reinforcement_help::blacksmith_reinforcement_help>(
            popup_enums::POPUP_BLACKSMITH_REINFORCEMENT_HELP);
    case popup_enums::POPUP_BLACKSMITH_SHOP:
        return made_for<contents::blacksmith_shop::blacksmith_shop>(popup_enums::POPUP_BLACKSMITH_SHOP);
    case popup_enums::POPUP_REINFORCEMENT_SHORT_SWORD:
        return made_for<ui::popups::reinforcement_short_sword::reinforcement_short_sword>(
            popup_enums::POPUP_REINFORCEMENT_SHORT_SWORD);
    case popup_enums::POPUP_BLACKSMITH_STAT_RESET_HELP:
        return made_for<ui::popups::blacksmith_stat_reset_help::blacksmith_stat_reset_help>(
            popup_enums::POPUP_BLACKSMITH_STAT_RESET_HELP);
    case popup_enums::POPUP_BLACKSMITH_STAT_RESET:
        return made_for<contents::blacksmith_stat_reset::blacksmith_stat_reset>(
            popup_enums::POPUP_BLACKSMITH_STAT_RESET);
    case popup_enums::POPUP_PVP_HERO_LOBBY:
        return made_for<contents::pvp_hero::ui::pvp_hero_lobby>(popup_enums::POPUP_PVP_HERO_LOBBY);
    case popup_enums::POPUP_PVP_HERO_READY:
        return made_for<contents::pvp_hero::ui::pvp_hero_ready::pvp_hero_ready>(popup_enums::POPUP_PVP_HERO_READY);
    case popup_enums::POPUP_PVP_HERO_PAUSE:
        return made_for<contents::pvp_hero::ui::pvp_hero_pause>(popup_enums::POPUP_PVP_HERO_PAUSE);
    case popup_enums::POPUP_CHARACTER_DETAIL:
        return made_for<contents::character_detail::character_detail>(popup_enums::POPUP_CHARACTER_DETAIL);
    case popup_enums::POPUP_CHARACTER_MANAGE_PVP:
        return made_for<contents::character_manage_pvp::character_manage_pvp>(popup_enums::POPUP_CHARACTER_MANAGE_PVP);
    case popup_enums::POPUP_DECK_HOME_HELP:
        return made_for<ui::popups::deck_home_help::deck_home_help>(popup_enums::POPUP_DECK_HOME_HELP);
    case popup_enums::POPUP_BAN: return made_for<ui::popups::ban>(popup_enums::POPUP_BAN);
    case popup_enums::POPUP_FIRE_MOUNTAIN_LOBBY:
        return made_for<contents::fire_mountain::ui::fire_mountain_lobby>(popup_enums::POPUP_FIRE_MOUNTAIN_LOBBY);
    case popup_enums::POPUP_FIRE_MOUNTAIN_RESULT:
        return made_for<ui::popups::fire_mountain_result>(popup_enums::POPUP_FIRE_MOUNTAIN_RESULT);
    case popup_enums::POPUP_FIRE_MOUNTAIN_HELP:
        return made_for<ui::popups::fire_mountain_help>(popup_enums::POPUP_FIRE_MOUNTAIN_HELP);
    case popup_enums::POPUP_UPDATE_NOTICE: return made_for<ui::popups::update_notice>(popup_enums::POPUP_UPDATE_NOTICE);
    case popup_enums::POPUP_PVP_HERO_COMMON:
        return made_for<contents::pvp_hero::ui::pvp_hero_common_popup>(popup_enums::POPUP_PVP_HERO_COMMON);
    case popup_enums::POPUP_EVENT_LOGIN_REWARD:
        return made_for<ui::popups::event_login_reward>(popup_enums::POPUP_EVENT_LOGIN_REWARD);
    case popup_enums::POPUP_CUBE_DUNGEON_RESULT:
        return made_for<contents::cube_dungeon::ui::cube_dungeon_result>(popup_enums::POPUP_CUBE_DUNGEON_RESULT);
    case popup_enums::POPUP_CUBE_DUNGEON_HELP:
        return made_for<contents::cube_dungeon::ui::cube_dungeon_help>(popup_enums::POPUP_CUBE_DUNGEON_HELP);
    case popup_enums::POPUP_REWARD_DETAIL_CUBE_HAVE:
        return made_for<ui::popups::reward_detail_cube_have>(popup_enums::POPUP_REWARD_DETAIL_CUBE_HAVE);
    case popup_enums::POPUP_REWARD_DETAIL_CUBE_NOT_HAVE:
        return made_for<ui::popups::reward_detail_cube_not_have>(popup_enums::POPUP_REWARD_DETAIL_CUBE_NOT_HAVE);
    case popup_enums::POPUP_CUBE_PICK_OVERVIEW:
        return made_for<ui::popups::cube_pick_overview>(popup_enums::POPUP_CUBE_PICK_OVERVIEW);
    case popup_enums::POPUP_CUBE_PICK_CONFIRM:
        return made_for<ui::popups::cube_pick_confirm>(popup_enums::POPUP_CUBE_PICK_CONFIRM);
    case popup_enums::POPUP_CUBE_DUNGEON_LOBBY:
        return made_for<contents::cube_dungeon::ui::cube_dungeon_lobby>(popup_enums::POPUP_CUBE_DUNGEON_LOBBY);
    case popup_enums::POPUP_CUBE_DUNGEON_ENTER_CONFIRM:
        return made_for<contents::cube_dungeon::ui::cube_dungeon_enter_confirm>(
            popup_enums::POPUP_CUBE_DUNGEON_ENTER_CONFIRM);
    case popup_enums::POPUP_PET_SELECT_TAKE:
        return made_for<contents::pet_select::pet_select_take::pet_select_take>(popup_enums::POPUP_PET_SELECT_TAKE);
    case popup_enums::POPUP_MONSTER_PET_DETAIL:
        return made_for<ui::popups::monster_pet_detail::monster_pet_detail>(popup_enums::POPUP_MONSTER_PET_DETAIL);
    case popup_enums::POPUP_REBIRTH_PIECE_COMPOSE:
        return made_for<ui::popups::rebirth_piece_compose::rebirth_piece_compose>(
            popup_enums::POPUP_REBIRTH_PIECE_COMPOSE);
    case popup_enums::POPUP_REWARD_DETAIL_CUBE_CARD:
        return made_for<ui::popups::reward_detail_cube_card>(popup_enums::POPUP_REWARD_DETAIL_CUBE_CARD);
    default: return nullptr;
    }
}

} // namespace packbound::ui::popup::vexel
