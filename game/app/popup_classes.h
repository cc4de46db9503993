/*
 * Turns a popup number known only at run time into a screen class known at compile time: a switch
 * calls the caller's visitor with the class that belongs to the number. popup_factory::make_popup
 * uses it with a generic lambda that makes the screen and returns a popup pointer, and with
 * nullptr as the answer for unlisted numbers. The visitor also gets the id constant, whose type
 * names the screen's argument, so that lambda can check the pairing while compiling. The table
 * keeps no state, and one call makes at most one visit. The screen headers are here because the
 * visitor may need complete classes.
 */
#pragma once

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
#include "game/ui/popup/vexel/popup_enums.h"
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

/// The one table of the screens' classes: calls `in_visit.template operator()<Screen>(in_id)` with the class of a
/// popup id, and answers `in_otherwise` for a number that is no screen.
template <class Result, class Visit> Result with_popup_class(unsigned in_id, Visit&& in_visit, Result in_otherwise) {
    // The switch runs on a plain unsigned and not on an enum type, so the compiler can't warn that
    // an id has no case: an id added to popup_enums but not here builds cleanly and ends in the
    // default branch at run time. The reverse slip is caught, since two cases of equal value don't
    // compile. The labels must be constants that convert to unsigned, which the popup_enums names
    // do while still carrying a richer type of their own.
    switch (in_id) {
    // The visitor is handed the constant POPUP_PAUSE and not in_id, though both hold the same
    // number here. The lambda in make_popup takes a popup_id<Arg> and deduces Arg from the
    // constant's type; an unsigned would give it nothing to deduce from, and the call wouldn't
    // compile. The word template is needed because the type of in_visit depends on a template
    // parameter; without it the following < would be read as a comparison.
    case popup_enums::POPUP_PAUSE: return in_visit.template operator()<ui::popups::pause>(popup_enums::POPUP_PAUSE);
    // Here map::map is a namespace followed by the class of the same name, a pattern many rows
    // share, while others such as pause sit straight in ui::popups. The prefixes ui:: and
    // contents:: are looked up from packbound::app outwards and so reach the namespaces in
    // packbound. A namespace called ui or contents declared inside packbound::app would be found
    // first and hide them.
    case popup_enums::POPUP_MAP: return in_visit.template operator()<ui::popups::map::map>(popup_enums::POPUP_MAP);
    case popup_enums::POPUP_STAT: return in_visit.template operator()<ui::popups::stat::stat>(popup_enums::POPUP_STAT);
    // Which case runs is settled at run time, but the visitor's body is compiled for the class of
    // every case. A visitor must therefore be valid for all the listed screens, and each of its
    // results must convert to Result. For make_popup this means that engine::make has to accept
    // each class and that what get() returns has to convert to popup*. One screen that breaks this
    // stops the build even if its id is never asked for.
    case popup_enums::POPUP_CHARACTER_MANAGE:
        return in_visit.template operator()<contents::character_manage::character_manage>(
            popup_enums::POPUP_CHARACTER_MANAGE);
    // The check in make_popup compares argument types and nothing else. If deck_detail names an
    // arg_type, it must equal the Arg of POPUP_DECK_DETAIL; a screen without an arg_type isn't
    // compared at all. Two screens that take the same argument type could thus be swapped between
    // their cases and still build, and the wrong popup would open. The match of name and class has
    // to be checked by eye.
    case popup_enums::POPUP_DECK_DETAIL:
        return in_visit.template operator()<ui::popups::deck_detail::deck_detail>(popup_enums::POPUP_DECK_DETAIL);
    // The class name doesn't always follow from the id: POPUP_LEVELUP_CHARACTER leads to level_up.
    // To find the screen behind an id, look it up here instead of searching for a class spelled
    // like the constant.
    case popup_enums::POPUP_LEVELUP_CHARACTER:
        return in_visit.template operator()<ui::popups::level_up::level_up>(popup_enums::POPUP_LEVELUP_CHARACTER);
    case popup_enums::POPUP_REWARD_DETAIL:
        return in_visit.template operator()<ui::popups::reward_detail::reward_detail>(popup_enums::POPUP_REWARD_DETAIL);
    // The names common_popup, common_confirm and, further down, notice carry no ui::popups prefix.
    // They don't depend on the template parameters, so they are resolved where this template is
    // defined, from packbound::app outwards, and must be declared before this point. A class of
    // the same name added to packbound::app ahead of the template would be picked instead.
    case popup_enums::POPUP_COMMON: return in_visit.template operator()<common_popup>(popup_enums::POPUP_COMMON);
    case popup_enums::POPUP_COMMON_CONFIRM:
        return in_visit.template operator()<common_confirm>(popup_enums::POPUP_COMMON_CONFIRM);
    // A worked call: make_popup gets the number of POPUP_RESULT, the switch stops here, and the
    // lambda runs with Screen as result::result and Arg taken from the type of POPUP_RESULT. It
    // compares Arg with Screen::arg_type if there is one, makes the screen and returns its
    // pointer, which goes back through this return as the Result, a popup*. No later case is
    // reached, since each case returns.
    case popup_enums::POPUP_RESULT:
        return in_visit.template operator()<ui::popups::result::result>(popup_enums::POPUP_RESULT);
    case popup_enums::POPUP_REVIVAL:
        return in_visit.template operator()<ui::popups::revival::revival>(popup_enums::POPUP_REVIVAL);
    // The card pick ids, POPUP_CARD_PICK here and the SELECT, MULTI and MULTI_RESULT ones below,
    // each lead to a class of their own. The table has no notion of a mode inside one screen, so a
    // variant that needs another class needs another id too.
    case popup_enums::POPUP_CARD_PICK:
        return in_visit.template operator()<ui::popups::card_pick>(popup_enums::POPUP_CARD_PICK);
    case popup_enums::POPUP_DECK_HOME:
        return in_visit.template operator()<ui::popups::deck_home::deck_home>(popup_enums::POPUP_DECK_HOME);
    case popup_enums::POPUP_DECK_MANAGE:
        return in_visit.template operator()<ui::popups::deck_manage::deck_manage>(popup_enums::POPUP_DECK_MANAGE);
    case popup_enums::POPUP_MONSTER_DETAIL:
        return in_visit.template operator()<ui::popups::monster_detail::monster_detail>(
            popup_enums::POPUP_MONSTER_DETAIL);
    case popup_enums::POPUP_APPEAR_INFO:
        return in_visit.template operator()<ui::popups::appear_info::appear_info>(popup_enums::POPUP_APPEAR_INFO);
    case popup_enums::POPUP_SHOP: return in_visit.template operator()<contents::shop::shop>(popup_enums::POPUP_SHOP);
    case popup_enums::POPUP_OPTION:
        return in_visit.template operator()<ui::popups::option::option>(popup_enums::POPUP_OPTION);
    // The class deck_detail_have lives in the namespace deck_detail, next to the plain deck_detail
    // screen, and not in a namespace of its own name. The boss variants further down,
    // deck_detail_boss and deck_detail_have_boss, sit directly in ui::popups. Copying the
    // qualification from one of these rows to another would name something that isn't there.
    case popup_enums::POPUP_DECK_DETAIL_HAVE:
        return in_visit.template operator()<ui::popups::deck_detail::deck_detail_have>(
            popup_enums::POPUP_DECK_DETAIL_HAVE);
    // Of the reward detail screens, this one and the plain reward_detail have a namespace named
    // after the class; the ones for pets, decks, skills, cards, cubes and the rest are direct
    // members of ui::popups. When adding another, take the qualification from its declaration, not
    // from a neighbouring row.
    case popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT:
        return in_visit.template operator()<ui::popups::reward_detail_equipment::reward_detail_equipment>(
            popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT);
    case popup_enums::POPUP_ALBUM:
        return in_visit.template operator()<contents::album::album>(popup_enums::POPUP_ALBUM);
    case popup_enums::POPUP_NOTICE: return in_visit.template operator()<notice>(popup_enums::POPUP_NOTICE);
    case popup_enums::POPUP_LEVEL_SELECT:
        return in_visit.template operator()<ui::popups::level_select::level_select>(popup_enums::POPUP_LEVEL_SELECT);
    case popup_enums::POPUP_REWARD_DETAIL_PET:
        return in_visit.template operator()<ui::popups::reward_detail_pet>(popup_enums::POPUP_REWARD_DETAIL_PET);
    case popup_enums::POPUP_REWARD_DETAIL_DECK:
        return in_visit.template operator()<ui::popups::reward_detail_deck>(popup_enums::POPUP_REWARD_DETAIL_DECK);
    case popup_enums::POPUP_DEVELOPER:
        return in_visit.template operator()<ui::popups::developer>(popup_enums::POPUP_DEVELOPER);
    // HAVE and NOT_HAVE are two ids with two classes, and nothing in this function asks what the
    // player owns. The choice is made before the number arrives here, by whoever picks the id. The
    // same holds for the equipment and cube pairs below.
    case popup_enums::POPUP_REWARD_DETAIL_CARD_DECK_HAVE:
        return in_visit.template operator()<ui::popups::reward_detail_card_deck_have>(
            popup_enums::POPUP_REWARD_DETAIL_CARD_DECK_HAVE);
    case popup_enums::POPUP_REWARD_DETAIL_CARD_DECK_NOT_HAVE:
        return in_visit.template operator()<ui::popups::reward_detail_card_deck_not_have>(
            popup_enums::POPUP_REWARD_DETAIL_CARD_DECK_NOT_HAVE);
    case popup_enums::POPUP_REWARD_DETAIL_SKILL:
        return in_visit.template operator()<ui::popups::reward_detail_skill>(popup_enums::POPUP_REWARD_DETAIL_SKILL);
    case popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT_CARD:
        return in_visit.template operator()<ui::popups::reward_detail_equipment_card>(
            popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT_CARD);
    // Each case writes its id twice, and the two uses do different work: the label selects the
    // row, the argument gives the visitor the type. Changing only the label of a copied row leaves
    // the visitor with the other popup's constant. If both constants have the same type this still
    // builds. make_popup leaves that parameter unnamed and uses only its type, but a visitor that
    // reads the value would see the wrong id.
    case popup_enums::POPUP_DUNGEON_READY:
        return in_visit.template operator()<ui::popups::dungeon_ready::dungeon_ready>(popup_enums::POPUP_DUNGEON_READY);
    case popup_enums::POPUP_DUNGEON_RESULT:
        return in_visit.template operator()<ui::popups::dungeon_result>(popup_enums::POPUP_DUNGEON_RESULT);
    case popup_enums::POPUP_DUNGEON_RESULT_DETAIL:
        return in_visit.template operator()<ui::popups::dungeon_result_detail::dungeon_result_detail>(
            popup_enums::POPUP_DUNGEON_RESULT_DETAIL);
    case popup_enums::POPUP_DUNGEON_REWARD:
        return in_visit.template operator()<ui::popups::dungeon_reward::dungeon_reward>(
            popup_enums::POPUP_DUNGEON_REWARD);
    case popup_enums::POPUP_DUNGEON_ENTER_CONFIRM:
        return in_visit.template operator()<ui::popups::dungeon_enter_confirm>(
            popup_enums::POPUP_DUNGEON_ENTER_CONFIRM);
    case popup_enums::POPUP_DUNGEON_REVIVAL_CONFIRM:
        return in_visit.template operator()<ui::popups::dungeon_revival_confirm>(
            popup_enums::POPUP_DUNGEON_REVIVAL_CONFIRM);
    case popup_enums::POPUP_CARD_MANAGE:
        return in_visit.template operator()<ui::popups::card_manage::card_manage>(popup_enums::POPUP_CARD_MANAGE);
    case popup_enums::POPUP_CARD_PICK_SELECT:
        return in_visit.template operator()<ui::popups::card_pick_select>(popup_enums::POPUP_CARD_PICK_SELECT);
    case popup_enums::POPUP_CONTROL_CONFIG:
        return in_visit.template operator()<ui::popups::control_config::control_config>(
            popup_enums::POPUP_CONTROL_CONFIG);
    case popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT_NOT_HAVE:
        return in_visit.template operator()<ui::popups::reward_detail_equipment_not_have>(
            popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT_NOT_HAVE);
    // The visitor is taken as Visit&& so that both a temporary lambda, as in make_popup, and a
    // named callable can be passed. It is then called as an ordinary named object and isn't
    // forwarded. A function object whose call operator is restricted to rvalues would therefore
    // not compile here.
    case popup_enums::POPUP_CARD_PICK_MULTI:
        return in_visit.template operator()<ui::popups::card_pick_multi>(popup_enums::POPUP_CARD_PICK_MULTI);
    case popup_enums::POPUP_CARD_BIG_LIST:
        return in_visit.template operator()<ui::popups::card_big_list::card_big_list>(popup_enums::POPUP_CARD_BIG_LIST);
    case popup_enums::POPUP_STORY_NOTE:
        return in_visit.template operator()<ui::popups::story_note::story_note>(popup_enums::POPUP_STORY_NOTE);
    case popup_enums::POPUP_STORY:
        return in_visit.template operator()<ui::popups::story::story>(popup_enums::POPUP_STORY);
    case popup_enums::POPUP_REVIVAL_STONE_USE_CONFIRM:
        return in_visit.template operator()<ui::popups::revival_stone_use_confirm>(
            popup_enums::POPUP_REVIVAL_STONE_USE_CONFIRM);
    case popup_enums::POPUP_DECK_DETAIL_HAVE_BOSS:
        return in_visit.template operator()<ui::popups::deck_detail_have_boss>(
            popup_enums::POPUP_DECK_DETAIL_HAVE_BOSS);
    case popup_enums::POPUP_DECK_DETAIL_BOSS:
        return in_visit.template operator()<ui::popups::deck_detail_boss>(popup_enums::POPUP_DECK_DETAIL_BOSS);
    case popup_enums::POPUP_REWARD_DETAIL_DECK_BOSS:
        return in_visit.template operator()<ui::popups::reward_detail_deck_boss>(
            popup_enums::POPUP_REWARD_DETAIL_DECK_BOSS);
    case popup_enums::POPUP_REWARD_DETAIL_ITEM_CARD:
        return in_visit.template operator()<ui::popups::reward_detail_item_card>(
            popup_enums::POPUP_REWARD_DETAIL_ITEM_CARD);
    // The premium and premium free picks are separate classes, as are the normal free pick and its
    // multi result further down. The table passes on no price or count; what sets these popups
    // apart lies in the class chosen and in the argument type its id names.
    case popup_enums::POPUP_EQUIPMENT_PICK_PREMIUM:
        return in_visit.template operator()<ui::popups::equipment_pick_premium>(
            popup_enums::POPUP_EQUIPMENT_PICK_PREMIUM);
    case popup_enums::POPUP_EQUIPMENT_PICK_PREMIUM_FREE:
        return in_visit.template operator()<ui::popups::equipment_pick_premium_free>(
            popup_enums::POPUP_EQUIPMENT_PICK_PREMIUM_FREE);
    case popup_enums::POPUP_PET_DETAIL:
        return in_visit.template operator()<ui::popups::pet_detail::pet_detail>(popup_enums::POPUP_PET_DETAIL);
    case popup_enums::POPUP_REWARD_DETAIL_ITEM_BUFF_DOLL:
        return in_visit.template operator()<ui::popups::reward_detail_item_buff_doll>(
            popup_enums::POPUP_REWARD_DETAIL_ITEM_BUFF_DOLL);
    case popup_enums::POPUP_BUFF_DOLL_BUY_CONFIRM:
        return in_visit.template operator()<ui::popups::buff_doll_buy_confirm>(
            popup_enums::POPUP_BUFF_DOLL_BUY_CONFIRM);
    case popup_enums::POPUP_BOSS_DUNGEON_LOBBY:
        return in_visit.template operator()<ui::popups::boss_dungeon_lobby::boss_dungeon_lobby>(
            popup_enums::POPUP_BOSS_DUNGEON_LOBBY);
    case popup_enums::POPUP_BOSS_DUNGEON_RESULT:
        return in_visit.template operator()<ui::popups::boss_dungeon_result>(popup_enums::POPUP_BOSS_DUNGEON_RESULT);
    case popup_enums::POPUP_DUNGEON_SPECIAL_ENTER_CONFIRM:
        return in_visit.template operator()<ui::popups::dungeon_special_enter_confirm>(
            popup_enums::POPUP_DUNGEON_SPECIAL_ENTER_CONFIRM);
    case popup_enums::POPUP_BOSS_DUNGEON_REWARD:
        return in_visit.template operator()<ui::popups::boss_dungeon_reward::boss_dungeon_reward>(
            popup_enums::POPUP_BOSS_DUNGEON_REWARD);
    case popup_enums::POPUP_EQUIPMENT_PICK_OVERVIEW:
        return in_visit.template operator()<ui::popups::equipment_pick_overview>(
            popup_enums::POPUP_EQUIPMENT_PICK_OVERVIEW);
    // The blacksmith screens are spread over two trees: blacksmith, disassemble, reinforcement,
    // shop and stat reset come from contents, while the two help popups and
    // reinforcement_short_sword come from ui::popups. The tree makes no difference to the visitor,
    // which sees only a class.
    case popup_enums::POPUP_BLACKSMITH:
        return in_visit.template operator()<contents::blacksmith::blacksmith>(popup_enums::POPUP_BLACKSMITH);
    case popup_enums::POPUP_INGREDIENT:
        return in_visit.template operator()<ui::popups::ingredient::ingredient>(popup_enums::POPUP_INGREDIENT);
    case popup_enums::POPUP_BLACKSMITH_DISASSEMBLE:
        return in_visit.template operator()<contents::blacksmith_disassemble::blacksmith_disassemble>(
            popup_enums::POPUP_BLACKSMITH_DISASSEMBLE);
    case popup_enums::POPUP_EVENT: return in_visit.template operator()<ui::popups::event>(popup_enums::POPUP_EVENT);
    case popup_enums::POPUP_DUPLICATE:
        return in_visit.template operator()<ui::popups::duplicate>(popup_enums::POPUP_DUPLICATE);
    case popup_enums::POPUP_CROONG_HAMMER:
        return in_visit.template operator()<ui::popups::croong_hammer::croong_hammer>(popup_enums::POPUP_CROONG_HAMMER);
    // event_like is a class beside event, not a member of it, and event_login_reward near the end
    // is a third. The shared word event in their ids creates no link here: POPUP_EVENT reaches
    // only the event class, whatever argument comes with it.
    case popup_enums::POPUP_EVENT_LIKE:
        return in_visit.template operator()<ui::popups::event_like>(popup_enums::POPUP_EVENT_LIKE);
    case popup_enums::POPUP_EQUIPMENT_PICK_NORMAL_FREE:
        return in_visit.template operator()<ui::popups::equipment_pick_normal_free>(
            popup_enums::POPUP_EQUIPMENT_PICK_NORMAL_FREE);
    case popup_enums::POPUP_EQUIPMENT_PICK_NORMAL_FREE_MULTI_RESULT:
        return in_visit.template operator()<ui::popups::equipment_pick_normal_free_multi_result>(
            popup_enums::POPUP_EQUIPMENT_PICK_NORMAL_FREE_MULTI_RESULT);
    case popup_enums::POPUP_CARD_PICK_MULTI_RESULT:
        return in_visit.template operator()<ui::popups::card_pick_multi_result>(
            popup_enums::POPUP_CARD_PICK_MULTI_RESULT);
    case popup_enums::POPUP_INFINITE_BRIDGE_LOBBY:
        return in_visit.template operator()<ui::popups::infinite_bridge_lobby>(
            popup_enums::POPUP_INFINITE_BRIDGE_LOBBY);
    case popup_enums::POPUP_INFINITE_BRIDGE_RESULT:
        return in_visit.template operator()<ui::popups::infinite_bridge_result>(
            popup_enums::POPUP_INFINITE_BRIDGE_RESULT);
    case popup_enums::POPUP_INFINITE_BRIDGE_REVIVAL:
        return in_visit.template operator()<ui::popups::infinite_bridge_revival>(
            popup_enums::POPUP_INFINITE_BRIDGE_REVIVAL);
    case popup_enums::POPUP_REBIRTH_PIECE_USE:
        return in_visit.template operator()<ui::popups::rebirth_piece_use::rebirth_piece_use>(
            popup_enums::POPUP_REBIRTH_PIECE_USE);
    // Three general popups exist side by side: common_popup for POPUP_COMMON, this one, and
    // pvp_hero_common_popup for POPUP_PVP_HERO_COMMON. They are distinct classes, so a change made
    // in one reaches the others only if they share code elsewhere. Note that the word popup is
    // part of this id but absent from the other two.
    case popup_enums::POPUP_INFINITE_BRIDGE_COMMON_POPUP:
        return in_visit.template operator()<ui::popups::infinite_bridge_common_popup>(
            popup_enums::POPUP_INFINITE_BRIDGE_COMMON_POPUP);
    case popup_enums::POPUP_INFINITE_BRIDGE_REBIRTH_REVIVAL:
        return in_visit.template operator()<ui::popups::infinite_bridge_rebirth_revival>(
            popup_enums::POPUP_INFINITE_BRIDGE_REBIRTH_REVIVAL);
    case popup_enums::POPUP_REBIRTH_KEEPER_DETAIL:
        return in_visit.template operator()<ui::popups::rebirth_keeper_detail::rebirth_keeper_detail>(
            popup_enums::POPUP_REBIRTH_KEEPER_DETAIL);
    case popup_enums::POPUP_REWARD_DETAIL_REBIRTH_PIECE:
        return in_visit.template operator()<ui::popups::reward_detail_rebirth_piece>(
            popup_enums::POPUP_REWARD_DETAIL_REBIRTH_PIECE);
    case popup_enums::POPUP_INFINITE_BRIDGE_REWARD:
        return in_visit.template operator()<ui::popups::infinite_bridge_reward::infinite_bridge_reward>(
            popup_enums::POPUP_INFINITE_BRIDGE_REWARD);
    case popup_enums::POPUP_INFINITE_BRIDGE_MAP_SELECT:
        return in_visit.template operator()<ui::popups::infinite_bridge_map_select::infinite_bridge_map_select>(
            popup_enums::POPUP_INFINITE_BRIDGE_MAP_SELECT);
    // This id extends the name of POPUP_INFINITE_BRIDGE_RESULT, and
    // POPUP_INFINITE_BRIDGE_REBIRTH_REVIVAL likewise resembles the plain REVIVAL one. Since such
    // names differ by one word and may well share an argument type, a mix-up isn't sure to be
    // caught by the build.
    case popup_enums::POPUP_INFINITE_BRIDGE_RESULT_PAUSE:
        return in_visit.template operator()<ui::popups::infinite_bridge_result_pause>(
            popup_enums::POPUP_INFINITE_BRIDGE_RESULT_PAUSE);
    case popup_enums::POPUP_INFINITE_BRIDGE_RESERVE_SELECT:
        return in_visit.template operator()<ui::popups::infinite_bridge_reserve_select::infinite_bridge_reserve_select>(
            popup_enums::POPUP_INFINITE_BRIDGE_RESERVE_SELECT);
    case popup_enums::POPUP_BLACKSMITH_REINFORCEMENT:
        return in_visit.template operator()<contents::blacksmith_reinforcement::blacksmith_reinforcement>(
            popup_enums::POPUP_BLACKSMITH_REINFORCEMENT);
    case popup_enums::POPUP_BLACKSMITH_REINFORCEMENT_HELP:
        return in_visit.template operator()<ui::popups::blacksmith_reinforcement_help::blacksmith_reinforcement_help>(
            popup_enums::POPUP_BLACKSMITH_REINFORCEMENT_HELP);
    case popup_enums::POPUP_BLACKSMITH_SHOP:
        return in_visit.template operator()<contents::blacksmith_shop::blacksmith_shop>(
            popup_enums::POPUP_BLACKSMITH_SHOP);
    case popup_enums::POPUP_REINFORCEMENT_SHORT_SWORD:
        return in_visit.template operator()<ui::popups::reinforcement_short_sword::reinforcement_short_sword>(
            popup_enums::POPUP_REINFORCEMENT_SHORT_SWORD);
    case popup_enums::POPUP_BLACKSMITH_STAT_RESET_HELP:
        return in_visit.template operator()<ui::popups::blacksmith_stat_reset_help::blacksmith_stat_reset_help>(
            popup_enums::POPUP_BLACKSMITH_STAT_RESET_HELP);
    case popup_enums::POPUP_BLACKSMITH_STAT_RESET:
        return in_visit.template operator()<contents::blacksmith_stat_reset::blacksmith_stat_reset>(
            popup_enums::POPUP_BLACKSMITH_STAT_RESET);
    // In the pvp hero rows ui is a namespace inside contents::pvp_hero, unrelated to the ui that
    // starts other rows. pvp_hero_ready adds one more namespace of its own name, whereas the
    // lobby, pause and common classes stand directly in contents::pvp_hero::ui.
    case popup_enums::POPUP_PVP_HERO_LOBBY:
        return in_visit.template operator()<contents::pvp_hero::ui::pvp_hero_lobby>(popup_enums::POPUP_PVP_HERO_LOBBY);
    case popup_enums::POPUP_PVP_HERO_READY:
        return in_visit.template operator()<contents::pvp_hero::ui::pvp_hero_ready::pvp_hero_ready>(
            popup_enums::POPUP_PVP_HERO_READY);
    case popup_enums::POPUP_PVP_HERO_PAUSE:
        return in_visit.template operator()<contents::pvp_hero::ui::pvp_hero_pause>(popup_enums::POPUP_PVP_HERO_PAUSE);
    case popup_enums::POPUP_CHARACTER_DETAIL:
        return in_visit.template operator()<contents::character_detail::character_detail>(
            popup_enums::POPUP_CHARACTER_DETAIL);
    case popup_enums::POPUP_CHARACTER_MANAGE_PVP:
        return in_visit.template operator()<contents::character_manage_pvp::character_manage_pvp>(
            popup_enums::POPUP_CHARACTER_MANAGE_PVP);
    case popup_enums::POPUP_DECK_HOME_HELP:
        return in_visit.template operator()<ui::popups::deck_home_help::deck_home_help>(
            popup_enums::POPUP_DECK_HOME_HELP);
    case popup_enums::POPUP_BAN: return in_visit.template operator()<ui::popups::ban>(popup_enums::POPUP_BAN);
    case popup_enums::POPUP_FIRE_MOUNTAIN_LOBBY:
        return in_visit.template operator()<contents::fire_mountain::ui::fire_mountain_lobby>(
            popup_enums::POPUP_FIRE_MOUNTAIN_LOBBY);
    // The folder of a header doesn't tell the namespace of its class. The fire mountain headers
    // are all included from game/contents/fire_mountain/ui, yet only the lobby is in
    // contents::fire_mountain::ui; the result and help classes are in ui::popups.
    case popup_enums::POPUP_FIRE_MOUNTAIN_RESULT:
        return in_visit.template operator()<ui::popups::fire_mountain_result>(popup_enums::POPUP_FIRE_MOUNTAIN_RESULT);
    case popup_enums::POPUP_FIRE_MOUNTAIN_HELP:
        return in_visit.template operator()<ui::popups::fire_mountain_help>(popup_enums::POPUP_FIRE_MOUNTAIN_HELP);
    case popup_enums::POPUP_UPDATE_NOTICE:
        return in_visit.template operator()<ui::popups::update_notice>(popup_enums::POPUP_UPDATE_NOTICE);
    case popup_enums::POPUP_PVP_HERO_COMMON:
        return in_visit.template operator()<contents::pvp_hero::ui::pvp_hero_common_popup>(
            popup_enums::POPUP_PVP_HERO_COMMON);
    case popup_enums::POPUP_EVENT_LOGIN_REWARD:
        return in_visit.template operator()<ui::popups::event_login_reward>(popup_enums::POPUP_EVENT_LOGIN_REWARD);
    // The cube dungeon screens, from the result here to the enter confirm below, are found in
    // contents::cube_dungeon::ui. The cube pick and cube reward detail popups placed among them
    // belong to ui::popups, so a row's neighbours say nothing about where its class lives.
    case popup_enums::POPUP_CUBE_DUNGEON_RESULT:
        return in_visit.template operator()<contents::cube_dungeon::ui::cube_dungeon_result>(
            popup_enums::POPUP_CUBE_DUNGEON_RESULT);
    case popup_enums::POPUP_CUBE_DUNGEON_HELP:
        return in_visit.template operator()<contents::cube_dungeon::ui::cube_dungeon_help>(
            popup_enums::POPUP_CUBE_DUNGEON_HELP);
    case popup_enums::POPUP_REWARD_DETAIL_CUBE_HAVE:
        return in_visit.template operator()<ui::popups::reward_detail_cube_have>(
            popup_enums::POPUP_REWARD_DETAIL_CUBE_HAVE);
    case popup_enums::POPUP_REWARD_DETAIL_CUBE_NOT_HAVE:
        return in_visit.template operator()<ui::popups::reward_detail_cube_not_have>(
            popup_enums::POPUP_REWARD_DETAIL_CUBE_NOT_HAVE);
    case popup_enums::POPUP_CUBE_PICK_OVERVIEW:
        return in_visit.template operator()<ui::popups::cube_pick_overview>(popup_enums::POPUP_CUBE_PICK_OVERVIEW);
    case popup_enums::POPUP_CUBE_PICK_CONFIRM:
        return in_visit.template operator()<ui::popups::cube_pick_confirm>(popup_enums::POPUP_CUBE_PICK_CONFIRM);
    case popup_enums::POPUP_CUBE_DUNGEON_LOBBY:
        return in_visit.template operator()<contents::cube_dungeon::ui::cube_dungeon_lobby>(
            popup_enums::POPUP_CUBE_DUNGEON_LOBBY);
    case popup_enums::POPUP_CUBE_DUNGEON_ENTER_CONFIRM:
        return in_visit.template operator()<contents::cube_dungeon::ui::cube_dungeon_enter_confirm>(
            popup_enums::POPUP_CUBE_DUNGEON_ENTER_CONFIRM);
    case popup_enums::POPUP_PET_SELECT_TAKE:
        return in_visit.template operator()<contents::pet_select::pet_select_take::pet_select_take>(
            popup_enums::POPUP_PET_SELECT_TAKE);
    case popup_enums::POPUP_MONSTER_PET_DETAIL:
        return in_visit.template operator()<ui::popups::monster_pet_detail::monster_pet_detail>(
            popup_enums::POPUP_MONSTER_PET_DETAIL);
    case popup_enums::POPUP_REBIRTH_PIECE_COMPOSE:
        return in_visit.template operator()<ui::popups::rebirth_piece_compose::rebirth_piece_compose>(
            popup_enums::POPUP_REBIRTH_PIECE_COMPOSE);
    // The order of the cases has no effect on the outcome: their values are distinct and each one
    // returns. A new row can go anywhere above the default, and the rows needn't follow the
    // numeric order of the ids.
    case popup_enums::POPUP_REWARD_DETAIL_CUBE_CARD:
        return in_visit.template operator()<ui::popups::reward_detail_cube_card>(
            popup_enums::POPUP_REWARD_DETAIL_CUBE_CARD);
    // For an unlisted number the visitor isn't called, and the fallback comes back as it was
    // given. The caller has already evaluated it before the switch, even when a case matches, so
    // it should be cheap and free of side effects. make_popup names Result as popup* explicitly,
    // because deducing it from nullptr would give std::nullptr_t, to which no screen pointer
    // converts. Its callers have to expect a null pointer for such a number.
    default: return in_otherwise;
    }
}

} // namespace packbound::app
