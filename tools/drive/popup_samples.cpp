#include "tools/drive/popup_samples.h"

#include <algorithm>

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
#include "game/handler/device/device_screens.h"
#include "game/logic/card/card_shop_info/card_shop_info_manager.h"
#include "game/logic/deck/data/local_data.h"
#include "game/logic/deck/deck_manager.h"
#include "game/logic/deck/info/deck_info_manager.h"
#include "game/ui/popup/vexel/popup_manager.h"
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

namespace packbound::drive {
namespace {

using ui::popup::vexel::popup_manager;

template <class Screen, class Arg> bool open_with_sample(popup_id<Arg> in_id) {
    if constexpr (requires { Screen::sample_arg(); })
        return popup_manager::getInstance().show(in_id, Arg{Screen::sample_arg()});
    else
        return popup_manager::getInstance().show(in_id);
}

// The four won decks' screens, on a deck that suits each.
bool open_deck_reward(unsigned in_id) {
    using logic::deck::deck_manager;
    using logic::deck::info::deck_info_manager;
    const bool is_boss = in_id == popup_enums::POPUP_REWARD_DETAIL_DECK_BOSS;
    const auto& decks = *logic::deck::data::local_data::getInstance().get_data_vec_using_type(
        is_boss ? logic::deck::deck_enum::TYPE_BOSS : logic::deck::deck_enum::TYPE_PET);
    const auto unowned = std::find_if(decks.begin(), decks.end() - 1, [](const auto* in_deck) {
        deck_info_manager& records = deck_info_manager::getInstance();
        return !records.get_item(in_deck->index()) && !records.is_complete(in_deck->index());
    });
    const auto& deck = **unowned;
    const int card = deck.card_index_vec().front();
    popup_manager& popups = popup_manager::getInstance();
    switch (in_id) {
    case popup_enums::POPUP_REWARD_DETAIL_DECK_BOSS:
        return popups.show(popup_enums::POPUP_REWARD_DETAIL_DECK_BOSS, {deck.index()});
    case popup_enums::POPUP_REWARD_DETAIL_DECK:
        return popups.show(popup_enums::POPUP_REWARD_DETAIL_DECK, {deck.index()});
    case popup_enums::POPUP_REWARD_DETAIL_CARD_DECK_NOT_HAVE:
        return popups.show(popup_enums::POPUP_REWARD_DETAIL_CARD_DECK_NOT_HAVE, {deck.index(), card});
    default:
        deck_manager::getInstance().take(deck.index(), false);
        return popups.show(popup_enums::POPUP_REWARD_DETAIL_CARD_DECK_HAVE, {deck.index(), card});
    }
}

// The choice from the card shop's select offer, on a fresh offer.
bool open_card_pick_select(unsigned in_id) {
    logic::card::card_shop_info::card_shop_info_manager::getInstance().refresh(false);
    return popup_manager::getInstance().show(in_id);
}

constexpr unsigned IDS[] = {
    popup_enums::POPUP_PAUSE,
    popup_enums::POPUP_MAP,
    popup_enums::POPUP_STAT,
    popup_enums::POPUP_CHARACTER_MANAGE,
    popup_enums::POPUP_DECK_DETAIL,
    popup_enums::POPUP_LEVELUP_CHARACTER,
    popup_enums::POPUP_REWARD_DETAIL,
    popup_enums::POPUP_COMMON,
    popup_enums::POPUP_COMMON_CONFIRM,
    popup_enums::POPUP_RESULT,
    popup_enums::POPUP_REVIVAL,
    popup_enums::POPUP_CARD_PICK,
    popup_enums::POPUP_DECK_HOME,
    popup_enums::POPUP_DECK_MANAGE,
    popup_enums::POPUP_MONSTER_DETAIL,
    popup_enums::POPUP_APPEAR_INFO,
    popup_enums::POPUP_SHOP,
    popup_enums::POPUP_OPTION,
    popup_enums::POPUP_DECK_DETAIL_HAVE,
    popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT,
    popup_enums::POPUP_ALBUM,
    popup_enums::POPUP_NOTICE,
    popup_enums::POPUP_LEVEL_SELECT,
    popup_enums::POPUP_REWARD_DETAIL_PET,
    popup_enums::POPUP_REWARD_DETAIL_DECK,
    popup_enums::POPUP_DEVELOPER,
    popup_enums::POPUP_REWARD_DETAIL_CARD_DECK_HAVE,
    popup_enums::POPUP_REWARD_DETAIL_CARD_DECK_NOT_HAVE,
    popup_enums::POPUP_REWARD_DETAIL_SKILL,
    popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT_CARD,
    popup_enums::POPUP_DUNGEON_READY,
    popup_enums::POPUP_DUNGEON_RESULT,
    popup_enums::POPUP_DUNGEON_RESULT_DETAIL,
    popup_enums::POPUP_DUNGEON_REWARD,
    popup_enums::POPUP_DUNGEON_ENTER_CONFIRM,
    popup_enums::POPUP_DUNGEON_REVIVAL_CONFIRM,
    popup_enums::POPUP_CARD_MANAGE,
    popup_enums::POPUP_CARD_PICK_SELECT,
    popup_enums::POPUP_CONTROL_CONFIG,
    popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT_NOT_HAVE,
    popup_enums::POPUP_CARD_PICK_MULTI,
    popup_enums::POPUP_CARD_BIG_LIST,
    popup_enums::POPUP_STORY_NOTE,
    popup_enums::POPUP_STORY,
    popup_enums::POPUP_REVIVAL_STONE_USE_CONFIRM,
    popup_enums::POPUP_DECK_DETAIL_HAVE_BOSS,
    popup_enums::POPUP_DECK_DETAIL_BOSS,
    popup_enums::POPUP_REWARD_DETAIL_DECK_BOSS,
    popup_enums::POPUP_REWARD_DETAIL_ITEM_CARD,
    popup_enums::POPUP_EQUIPMENT_PICK_PREMIUM,
    popup_enums::POPUP_EQUIPMENT_PICK_PREMIUM_FREE,
    popup_enums::POPUP_PET_DETAIL,
    popup_enums::POPUP_REWARD_DETAIL_ITEM_BUFF_DOLL,
    popup_enums::POPUP_BUFF_DOLL_BUY_CONFIRM,
    popup_enums::POPUP_BOSS_DUNGEON_LOBBY,
    popup_enums::POPUP_BOSS_DUNGEON_RESULT,
    popup_enums::POPUP_DUNGEON_SPECIAL_ENTER_CONFIRM,
    popup_enums::POPUP_BOSS_DUNGEON_REWARD,
    popup_enums::POPUP_EQUIPMENT_PICK_OVERVIEW,
    popup_enums::POPUP_BLACKSMITH,
    popup_enums::POPUP_INGREDIENT,
    popup_enums::POPUP_BLACKSMITH_DISASSEMBLE,
    popup_enums::POPUP_EVENT,
    popup_enums::POPUP_DUPLICATE,
    popup_enums::POPUP_CROONG_HAMMER,
    popup_enums::POPUP_EVENT_LIKE,
    popup_enums::POPUP_EQUIPMENT_PICK_NORMAL_FREE,
    popup_enums::POPUP_EQUIPMENT_PICK_NORMAL_FREE_MULTI_RESULT,
    popup_enums::POPUP_CARD_PICK_MULTI_RESULT,
    popup_enums::POPUP_INFINITE_BRIDGE_LOBBY,
    popup_enums::POPUP_INFINITE_BRIDGE_RESULT,
    popup_enums::POPUP_INFINITE_BRIDGE_REVIVAL,
    popup_enums::POPUP_REBIRTH_PIECE_USE,
    popup_enums::POPUP_INFINITE_BRIDGE_COMMON_POPUP,
    popup_enums::POPUP_INFINITE_BRIDGE_REBIRTH_REVIVAL,
    popup_enums::POPUP_REBIRTH_KEEPER_DETAIL,
    popup_enums::POPUP_REWARD_DETAIL_REBIRTH_PIECE,
    popup_enums::POPUP_INFINITE_BRIDGE_REWARD,
    popup_enums::POPUP_INFINITE_BRIDGE_MAP_SELECT,
    popup_enums::POPUP_INFINITE_BRIDGE_RESULT_PAUSE,
    popup_enums::POPUP_INFINITE_BRIDGE_RESERVE_SELECT,
    popup_enums::POPUP_BLACKSMITH_REINFORCEMENT,
    popup_enums::POPUP_BLACKSMITH_REINFORCEMENT_HELP,
    popup_enums::POPUP_BLACKSMITH_SHOP,
    popup_enums::POPUP_REINFORCEMENT_SHORT_SWORD,
    popup_enums::POPUP_BLACKSMITH_STAT_RESET_HELP,
    popup_enums::POPUP_BLACKSMITH_STAT_RESET,
    popup_enums::POPUP_PVP_HERO_LOBBY,
    popup_enums::POPUP_PVP_HERO_READY,
    popup_enums::POPUP_PVP_HERO_PAUSE,
    popup_enums::POPUP_CHARACTER_DETAIL,
    popup_enums::POPUP_CHARACTER_MANAGE_PVP,
    popup_enums::POPUP_DECK_HOME_HELP,
    popup_enums::POPUP_BAN,
    popup_enums::POPUP_FIRE_MOUNTAIN_LOBBY,
    popup_enums::POPUP_FIRE_MOUNTAIN_RESULT,
    popup_enums::POPUP_FIRE_MOUNTAIN_HELP,
    popup_enums::POPUP_UPDATE_NOTICE,
    popup_enums::POPUP_PVP_HERO_COMMON,
    popup_enums::POPUP_EVENT_LOGIN_REWARD,
    popup_enums::POPUP_CUBE_DUNGEON_RESULT,
    popup_enums::POPUP_CUBE_DUNGEON_HELP,
    popup_enums::POPUP_REWARD_DETAIL_CUBE_HAVE,
    popup_enums::POPUP_REWARD_DETAIL_CUBE_NOT_HAVE,
    popup_enums::POPUP_CUBE_PICK_OVERVIEW,
    popup_enums::POPUP_CUBE_PICK_CONFIRM,
    popup_enums::POPUP_CUBE_DUNGEON_LOBBY,
    popup_enums::POPUP_CUBE_DUNGEON_ENTER_CONFIRM,
    popup_enums::POPUP_PET_SELECT_TAKE,
    popup_enums::POPUP_MONSTER_PET_DETAIL,
    popup_enums::POPUP_REBIRTH_PIECE_COMPOSE,
    popup_enums::POPUP_REWARD_DETAIL_CUBE_CARD,
    handler::device::device_popups::POPUP_LEADERBOARDS,
    handler::device::device_popups::POPUP_ACHIEVEMENTS,
};

} // namespace

bool open_popup_sample(unsigned in_id) {
    switch (in_id) {
    case popup_enums::POPUP_PAUSE: return open_with_sample<ui::popups::pause>(popup_enums::POPUP_PAUSE);
    case popup_enums::POPUP_MAP: return open_with_sample<ui::popups::map::map>(popup_enums::POPUP_MAP);
    case popup_enums::POPUP_STAT: return open_with_sample<ui::popups::stat::stat>(popup_enums::POPUP_STAT);
    case popup_enums::POPUP_CHARACTER_MANAGE:
        return open_with_sample<contents::character_manage::character_manage>(popup_enums::POPUP_CHARACTER_MANAGE);
    case popup_enums::POPUP_DECK_DETAIL:
        return open_with_sample<ui::popups::deck_detail::deck_detail>(popup_enums::POPUP_DECK_DETAIL);
    case popup_enums::POPUP_LEVELUP_CHARACTER:
        return open_with_sample<ui::popups::level_up::level_up>(popup_enums::POPUP_LEVELUP_CHARACTER);
    case popup_enums::POPUP_REWARD_DETAIL:
        return open_with_sample<ui::popups::reward_detail::reward_detail>(popup_enums::POPUP_REWARD_DETAIL);
    case popup_enums::POPUP_COMMON: return open_with_sample<common_popup>(popup_enums::POPUP_COMMON);
    case popup_enums::POPUP_COMMON_CONFIRM: return open_with_sample<common_confirm>(popup_enums::POPUP_COMMON_CONFIRM);
    case popup_enums::POPUP_RESULT: return open_with_sample<ui::popups::result::result>(popup_enums::POPUP_RESULT);
    case popup_enums::POPUP_REVIVAL: return open_with_sample<ui::popups::revival::revival>(popup_enums::POPUP_REVIVAL);
    case popup_enums::POPUP_CARD_PICK: return open_with_sample<ui::popups::card_pick>(popup_enums::POPUP_CARD_PICK);
    case popup_enums::POPUP_DECK_HOME:
        return open_with_sample<ui::popups::deck_home::deck_home>(popup_enums::POPUP_DECK_HOME);
    case popup_enums::POPUP_DECK_MANAGE:
        return open_with_sample<ui::popups::deck_manage::deck_manage>(popup_enums::POPUP_DECK_MANAGE);
    case popup_enums::POPUP_MONSTER_DETAIL:
        return open_with_sample<ui::popups::monster_detail::monster_detail>(popup_enums::POPUP_MONSTER_DETAIL);
    case popup_enums::POPUP_APPEAR_INFO:
        return open_with_sample<ui::popups::appear_info::appear_info>(popup_enums::POPUP_APPEAR_INFO);
    case popup_enums::POPUP_SHOP: return open_with_sample<contents::shop::shop>(popup_enums::POPUP_SHOP);
    case popup_enums::POPUP_OPTION: return open_with_sample<ui::popups::option::option>(popup_enums::POPUP_OPTION);
    case popup_enums::POPUP_DECK_DETAIL_HAVE:
        return open_with_sample<ui::popups::deck_detail::deck_detail_have>(popup_enums::POPUP_DECK_DETAIL_HAVE);
    case popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT:
        return open_with_sample<ui::popups::reward_detail_equipment::reward_detail_equipment>(
            popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT);
    case popup_enums::POPUP_ALBUM: return open_with_sample<contents::album::album>(popup_enums::POPUP_ALBUM);
    case popup_enums::POPUP_NOTICE: return open_with_sample<notice>(popup_enums::POPUP_NOTICE);
    case popup_enums::POPUP_LEVEL_SELECT:
        return open_with_sample<ui::popups::level_select::level_select>(popup_enums::POPUP_LEVEL_SELECT);
    case popup_enums::POPUP_REWARD_DETAIL_PET:
        return open_with_sample<ui::popups::reward_detail_pet>(popup_enums::POPUP_REWARD_DETAIL_PET);
    case popup_enums::POPUP_REWARD_DETAIL_DECK: return open_deck_reward(in_id);
    case popup_enums::POPUP_DEVELOPER: return open_with_sample<ui::popups::developer>(popup_enums::POPUP_DEVELOPER);
    case popup_enums::POPUP_REWARD_DETAIL_CARD_DECK_HAVE: return open_deck_reward(in_id);
    case popup_enums::POPUP_REWARD_DETAIL_CARD_DECK_NOT_HAVE: return open_deck_reward(in_id);
    case popup_enums::POPUP_REWARD_DETAIL_SKILL:
        return open_with_sample<ui::popups::reward_detail_skill>(popup_enums::POPUP_REWARD_DETAIL_SKILL);
    case popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT_CARD:
        return open_with_sample<ui::popups::reward_detail_equipment_card>(
            popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT_CARD);
    case popup_enums::POPUP_DUNGEON_READY:
        return open_with_sample<ui::popups::dungeon_ready::dungeon_ready>(popup_enums::POPUP_DUNGEON_READY);
    case popup_enums::POPUP_DUNGEON_RESULT:
        return open_with_sample<ui::popups::dungeon_result>(popup_enums::POPUP_DUNGEON_RESULT);
    case popup_enums::POPUP_DUNGEON_RESULT_DETAIL:
        return open_with_sample<ui::popups::dungeon_result_detail::dungeon_result_detail>(
            popup_enums::POPUP_DUNGEON_RESULT_DETAIL);
    case popup_enums::POPUP_DUNGEON_REWARD:
        return open_with_sample<ui::popups::dungeon_reward::dungeon_reward>(popup_enums::POPUP_DUNGEON_REWARD);
    case popup_enums::POPUP_DUNGEON_ENTER_CONFIRM:
        return open_with_sample<ui::popups::dungeon_enter_confirm>(popup_enums::POPUP_DUNGEON_ENTER_CONFIRM);
    case popup_enums::POPUP_DUNGEON_REVIVAL_CONFIRM:
        return open_with_sample<ui::popups::dungeon_revival_confirm>(popup_enums::POPUP_DUNGEON_REVIVAL_CONFIRM);
    case popup_enums::POPUP_CARD_MANAGE:
        return open_with_sample<ui::popups::card_manage::card_manage>(popup_enums::POPUP_CARD_MANAGE);
    case popup_enums::POPUP_CARD_PICK_SELECT: return open_card_pick_select(in_id);
    case popup_enums::POPUP_CONTROL_CONFIG:
        return open_with_sample<ui::popups::control_config::control_config>(popup_enums::POPUP_CONTROL_CONFIG);
    case popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT_NOT_HAVE:
        return open_with_sample<ui::popups::reward_detail_equipment_not_have>(
            popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT_NOT_HAVE);
    case popup_enums::POPUP_CARD_PICK_MULTI:
        return open_with_sample<ui::popups::card_pick_multi>(popup_enums::POPUP_CARD_PICK_MULTI);
    case popup_enums::POPUP_CARD_BIG_LIST:
        return open_with_sample<ui::popups::card_big_list::card_big_list>(popup_enums::POPUP_CARD_BIG_LIST);
    case popup_enums::POPUP_STORY_NOTE:
        return open_with_sample<ui::popups::story_note::story_note>(popup_enums::POPUP_STORY_NOTE);
    case popup_enums::POPUP_STORY: return open_with_sample<ui::popups::story::story>(popup_enums::POPUP_STORY);
    case popup_enums::POPUP_REVIVAL_STONE_USE_CONFIRM:
        return open_with_sample<ui::popups::revival_stone_use_confirm>(popup_enums::POPUP_REVIVAL_STONE_USE_CONFIRM);
    case popup_enums::POPUP_DECK_DETAIL_HAVE_BOSS:
        return open_with_sample<ui::popups::deck_detail_have_boss>(popup_enums::POPUP_DECK_DETAIL_HAVE_BOSS);
    case popup_enums::POPUP_DECK_DETAIL_BOSS:
        return open_with_sample<ui::popups::deck_detail_boss>(popup_enums::POPUP_DECK_DETAIL_BOSS);
    case popup_enums::POPUP_REWARD_DETAIL_DECK_BOSS: return open_deck_reward(in_id);
    case popup_enums::POPUP_REWARD_DETAIL_ITEM_CARD:
        return open_with_sample<ui::popups::reward_detail_item_card>(popup_enums::POPUP_REWARD_DETAIL_ITEM_CARD);
    case popup_enums::POPUP_EQUIPMENT_PICK_PREMIUM:
        return open_with_sample<ui::popups::equipment_pick_premium>(popup_enums::POPUP_EQUIPMENT_PICK_PREMIUM);
    case popup_enums::POPUP_EQUIPMENT_PICK_PREMIUM_FREE:
        return open_with_sample<ui::popups::equipment_pick_premium_free>(
            popup_enums::POPUP_EQUIPMENT_PICK_PREMIUM_FREE);
    case popup_enums::POPUP_PET_DETAIL:
        return open_with_sample<ui::popups::pet_detail::pet_detail>(popup_enums::POPUP_PET_DETAIL);
    case popup_enums::POPUP_REWARD_DETAIL_ITEM_BUFF_DOLL:
        return open_with_sample<ui::popups::reward_detail_item_buff_doll>(
            popup_enums::POPUP_REWARD_DETAIL_ITEM_BUFF_DOLL);
    case popup_enums::POPUP_BUFF_DOLL_BUY_CONFIRM:
        return open_with_sample<ui::popups::buff_doll_buy_confirm>(popup_enums::POPUP_BUFF_DOLL_BUY_CONFIRM);
    case popup_enums::POPUP_BOSS_DUNGEON_LOBBY:
        return open_with_sample<ui::popups::boss_dungeon_lobby::boss_dungeon_lobby>(
            popup_enums::POPUP_BOSS_DUNGEON_LOBBY);
    case popup_enums::POPUP_BOSS_DUNGEON_RESULT:
        return open_with_sample<ui::popups::boss_dungeon_result>(popup_enums::POPUP_BOSS_DUNGEON_RESULT);
    case popup_enums::POPUP_DUNGEON_SPECIAL_ENTER_CONFIRM:
        return open_with_sample<ui::popups::dungeon_special_enter_confirm>(
            popup_enums::POPUP_DUNGEON_SPECIAL_ENTER_CONFIRM);
    case popup_enums::POPUP_BOSS_DUNGEON_REWARD:
        return open_with_sample<ui::popups::boss_dungeon_reward::boss_dungeon_reward>(
            popup_enums::POPUP_BOSS_DUNGEON_REWARD);
    case popup_enums::POPUP_EQUIPMENT_PICK_OVERVIEW:
        return open_with_sample<ui::popups::equipment_pick_overview>(popup_enums::POPUP_EQUIPMENT_PICK_OVERVIEW);
    case popup_enums::POPUP_BLACKSMITH:
        return open_with_sample<contents::blacksmith::blacksmith>(popup_enums::POPUP_BLACKSMITH);
    case popup_enums::POPUP_INGREDIENT:
        return open_with_sample<ui::popups::ingredient::ingredient>(popup_enums::POPUP_INGREDIENT);
    case popup_enums::POPUP_BLACKSMITH_DISASSEMBLE:
        return open_with_sample<contents::blacksmith_disassemble::blacksmith_disassemble>(
            popup_enums::POPUP_BLACKSMITH_DISASSEMBLE);
    case popup_enums::POPUP_EVENT: return open_with_sample<ui::popups::event>(popup_enums::POPUP_EVENT);
    case popup_enums::POPUP_DUPLICATE: return open_with_sample<ui::popups::duplicate>(popup_enums::POPUP_DUPLICATE);
    case popup_enums::POPUP_CROONG_HAMMER:
        return open_with_sample<ui::popups::croong_hammer::croong_hammer>(popup_enums::POPUP_CROONG_HAMMER);
    case popup_enums::POPUP_EVENT_LIKE: return open_with_sample<ui::popups::event_like>(popup_enums::POPUP_EVENT_LIKE);
    case popup_enums::POPUP_EQUIPMENT_PICK_NORMAL_FREE:
        return open_with_sample<ui::popups::equipment_pick_normal_free>(popup_enums::POPUP_EQUIPMENT_PICK_NORMAL_FREE);
    case popup_enums::POPUP_EQUIPMENT_PICK_NORMAL_FREE_MULTI_RESULT:
        return open_with_sample<ui::popups::equipment_pick_normal_free_multi_result>(
            popup_enums::POPUP_EQUIPMENT_PICK_NORMAL_FREE_MULTI_RESULT);
    case popup_enums::POPUP_CARD_PICK_MULTI_RESULT:
        return open_with_sample<ui::popups::card_pick_multi_result>(popup_enums::POPUP_CARD_PICK_MULTI_RESULT);
    case popup_enums::POPUP_INFINITE_BRIDGE_LOBBY:
        return open_with_sample<ui::popups::infinite_bridge_lobby>(popup_enums::POPUP_INFINITE_BRIDGE_LOBBY);
    case popup_enums::POPUP_INFINITE_BRIDGE_RESULT:
        return open_with_sample<ui::popups::infinite_bridge_result>(popup_enums::POPUP_INFINITE_BRIDGE_RESULT);
    case popup_enums::POPUP_INFINITE_BRIDGE_REVIVAL:
        return open_with_sample<ui::popups::infinite_bridge_revival>(popup_enums::POPUP_INFINITE_BRIDGE_REVIVAL);
    case popup_enums::POPUP_REBIRTH_PIECE_USE:
        return open_with_sample<ui::popups::rebirth_piece_use::rebirth_piece_use>(popup_enums::POPUP_REBIRTH_PIECE_USE);
    case popup_enums::POPUP_INFINITE_BRIDGE_COMMON_POPUP:
        return open_with_sample<ui::popups::infinite_bridge_common_popup>(
            popup_enums::POPUP_INFINITE_BRIDGE_COMMON_POPUP);
    case popup_enums::POPUP_INFINITE_BRIDGE_REBIRTH_REVIVAL:
        return open_with_sample<ui::popups::infinite_bridge_rebirth_revival>(
            popup_enums::POPUP_INFINITE_BRIDGE_REBIRTH_REVIVAL);
    case popup_enums::POPUP_REBIRTH_KEEPER_DETAIL:
        return open_with_sample<ui::popups::rebirth_keeper_detail::rebirth_keeper_detail>(
            popup_enums::POPUP_REBIRTH_KEEPER_DETAIL);
    case popup_enums::POPUP_REWARD_DETAIL_REBIRTH_PIECE:
        return open_with_sample<ui::popups::reward_detail_rebirth_piece>(
            popup_enums::POPUP_REWARD_DETAIL_REBIRTH_PIECE);
    case popup_enums::POPUP_INFINITE_BRIDGE_REWARD:
        return open_with_sample<ui::popups::infinite_bridge_reward::infinite_bridge_reward>(
            popup_enums::POPUP_INFINITE_BRIDGE_REWARD);
    case popup_enums::POPUP_INFINITE_BRIDGE_MAP_SELECT:
        return open_with_sample<ui::popups::infinite_bridge_map_select::infinite_bridge_map_select>(
            popup_enums::POPUP_INFINITE_BRIDGE_MAP_SELECT);
    case popup_enums::POPUP_INFINITE_BRIDGE_RESULT_PAUSE:
        return open_with_sample<ui::popups::infinite_bridge_result_pause>(
            popup_enums::POPUP_INFINITE_BRIDGE_RESULT_PAUSE);
    case popup_enums::POPUP_INFINITE_BRIDGE_RESERVE_SELECT:
        return open_with_sample<ui::popups::infinite_bridge_reserve_select::infinite_bridge_reserve_select>(
            popup_enums::POPUP_INFINITE_BRIDGE_RESERVE_SELECT);
    case popup_enums::POPUP_BLACKSMITH_REINFORCEMENT:
        return open_with_sample<contents::blacksmith_reinforcement::blacksmith_reinforcement>(
            popup_enums::POPUP_BLACKSMITH_REINFORCEMENT);
    case popup_enums::POPUP_BLACKSMITH_REINFORCEMENT_HELP:
        return open_with_sample<ui::popups::blacksmith_reinforcement_help::blacksmith_reinforcement_help>(
            popup_enums::POPUP_BLACKSMITH_REINFORCEMENT_HELP);
    case popup_enums::POPUP_BLACKSMITH_SHOP:
        return open_with_sample<contents::blacksmith_shop::blacksmith_shop>(popup_enums::POPUP_BLACKSMITH_SHOP);
    case popup_enums::POPUP_REINFORCEMENT_SHORT_SWORD:
        return open_with_sample<ui::popups::reinforcement_short_sword::reinforcement_short_sword>(
            popup_enums::POPUP_REINFORCEMENT_SHORT_SWORD);
    case popup_enums::POPUP_BLACKSMITH_STAT_RESET_HELP:
        return open_with_sample<ui::popups::blacksmith_stat_reset_help::blacksmith_stat_reset_help>(
            popup_enums::POPUP_BLACKSMITH_STAT_RESET_HELP);
    case popup_enums::POPUP_BLACKSMITH_STAT_RESET:
        return open_with_sample<contents::blacksmith_stat_reset::blacksmith_stat_reset>(
            popup_enums::POPUP_BLACKSMITH_STAT_RESET);
    case popup_enums::POPUP_PVP_HERO_LOBBY:
        return open_with_sample<contents::pvp_hero::ui::pvp_hero_lobby>(popup_enums::POPUP_PVP_HERO_LOBBY);
    case popup_enums::POPUP_PVP_HERO_READY:
        return open_with_sample<contents::pvp_hero::ui::pvp_hero_ready::pvp_hero_ready>(
            popup_enums::POPUP_PVP_HERO_READY);
    case popup_enums::POPUP_PVP_HERO_PAUSE:
        return open_with_sample<contents::pvp_hero::ui::pvp_hero_pause>(popup_enums::POPUP_PVP_HERO_PAUSE);
    case popup_enums::POPUP_CHARACTER_DETAIL:
        return open_with_sample<contents::character_detail::character_detail>(popup_enums::POPUP_CHARACTER_DETAIL);
    case popup_enums::POPUP_CHARACTER_MANAGE_PVP:
        return open_with_sample<contents::character_manage_pvp::character_manage_pvp>(
            popup_enums::POPUP_CHARACTER_MANAGE_PVP);
    case popup_enums::POPUP_DECK_HOME_HELP:
        return open_with_sample<ui::popups::deck_home_help::deck_home_help>(popup_enums::POPUP_DECK_HOME_HELP);
    case popup_enums::POPUP_BAN: return open_with_sample<ui::popups::ban>(popup_enums::POPUP_BAN);
    case popup_enums::POPUP_FIRE_MOUNTAIN_LOBBY:
        return open_with_sample<contents::fire_mountain::ui::fire_mountain_lobby>(
            popup_enums::POPUP_FIRE_MOUNTAIN_LOBBY);
    case popup_enums::POPUP_FIRE_MOUNTAIN_RESULT:
        return open_with_sample<ui::popups::fire_mountain_result>(popup_enums::POPUP_FIRE_MOUNTAIN_RESULT);
    case popup_enums::POPUP_FIRE_MOUNTAIN_HELP:
        return open_with_sample<ui::popups::fire_mountain_help>(popup_enums::POPUP_FIRE_MOUNTAIN_HELP);
    case popup_enums::POPUP_UPDATE_NOTICE:
        return open_with_sample<ui::popups::update_notice>(popup_enums::POPUP_UPDATE_NOTICE);
    case popup_enums::POPUP_PVP_HERO_COMMON:
        return open_with_sample<contents::pvp_hero::ui::pvp_hero_common_popup>(popup_enums::POPUP_PVP_HERO_COMMON);
    case popup_enums::POPUP_EVENT_LOGIN_REWARD:
        return open_with_sample<ui::popups::event_login_reward>(popup_enums::POPUP_EVENT_LOGIN_REWARD);
    case popup_enums::POPUP_CUBE_DUNGEON_RESULT:
        return open_with_sample<contents::cube_dungeon::ui::cube_dungeon_result>(
            popup_enums::POPUP_CUBE_DUNGEON_RESULT);
    case popup_enums::POPUP_CUBE_DUNGEON_HELP:
        return open_with_sample<contents::cube_dungeon::ui::cube_dungeon_help>(popup_enums::POPUP_CUBE_DUNGEON_HELP);
    case popup_enums::POPUP_REWARD_DETAIL_CUBE_HAVE:
        return open_with_sample<ui::popups::reward_detail_cube_have>(popup_enums::POPUP_REWARD_DETAIL_CUBE_HAVE);
    case popup_enums::POPUP_REWARD_DETAIL_CUBE_NOT_HAVE:
        return open_with_sample<ui::popups::reward_detail_cube_not_have>(
            popup_enums::POPUP_REWARD_DETAIL_CUBE_NOT_HAVE);
    case popup_enums::POPUP_CUBE_PICK_OVERVIEW:
        return open_with_sample<ui::popups::cube_pick_overview>(popup_enums::POPUP_CUBE_PICK_OVERVIEW);
    case popup_enums::POPUP_CUBE_PICK_CONFIRM:
        return open_with_sample<ui::popups::cube_pick_confirm>(popup_enums::POPUP_CUBE_PICK_CONFIRM);
    case popup_enums::POPUP_CUBE_DUNGEON_LOBBY:
        return open_with_sample<contents::cube_dungeon::ui::cube_dungeon_lobby>(popup_enums::POPUP_CUBE_DUNGEON_LOBBY);
    case popup_enums::POPUP_CUBE_DUNGEON_ENTER_CONFIRM:
        return open_with_sample<contents::cube_dungeon::ui::cube_dungeon_enter_confirm>(
            popup_enums::POPUP_CUBE_DUNGEON_ENTER_CONFIRM);
    case popup_enums::POPUP_PET_SELECT_TAKE:
        return open_with_sample<contents::pet_select::pet_select_take::pet_select_take>(
            popup_enums::POPUP_PET_SELECT_TAKE);
    case popup_enums::POPUP_MONSTER_PET_DETAIL:
        return open_with_sample<ui::popups::monster_pet_detail::monster_pet_detail>(
            popup_enums::POPUP_MONSTER_PET_DETAIL);
    case popup_enums::POPUP_REBIRTH_PIECE_COMPOSE:
        return open_with_sample<ui::popups::rebirth_piece_compose::rebirth_piece_compose>(
            popup_enums::POPUP_REBIRTH_PIECE_COMPOSE);
    case popup_enums::POPUP_REWARD_DETAIL_CUBE_CARD:
        return open_with_sample<ui::popups::reward_detail_cube_card>(popup_enums::POPUP_REWARD_DETAIL_CUBE_CARD);
    case handler::device::device_popups::POPUP_LEADERBOARDS: return handler::device::device_screens::show_list(in_id);
    case handler::device::device_popups::POPUP_ACHIEVEMENTS: return handler::device::device_screens::show_list(in_id);
    default: return false;
    }
}

std::span<const unsigned> popup_sample_ids() { return IDS; }

} // namespace packbound::drive
