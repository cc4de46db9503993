/*
 * Supplies the argument for each popup through overloads told apart by the argument type inside
 * `popup_id`, so the compiler picks the sample and the id's value matters only where two screens
 * share a type. Many samples are fixed literals; others read the data tables or the save's
 * managers and so follow the save's progress. Some overloads call another one for a fallback or
 * for a payload that two screens share. A few change the managers before they return: one adds a
 * rebirth piece when none is owned, one sets the keeper's info and one fills the duel loadout.
 */
#include "tools/drive/popup_sample_args.h"

#include <algorithm>

#include "game/app/popup_classes.h"
#include "game/contents/cube_dungeon/logic/cube_dungeon_enum.h"
#include "game/contents/pvp_hero/logic/pvp_hero_manager.h"
#include "game/logic/card/card_enum.h"
#include "game/logic/cube/cube_enum.h"
#include "game/logic/cube/info/cube_info.h"
#include "game/logic/deck/data/local_data.h"
#include "game/logic/deck/deck_manager.h"
#include "game/logic/deck/info/deck_info_manager.h"
#include "game/logic/dungeon/data/local_data.h"
#include "game/logic/dungeon_special/data/local_data.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/equipment_card/equipment_card_enum.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/rebirth_piece/rebirth_piece_enum.h"
#include "game/logic/rebirth_piece/rebirth_piece_info_manager.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/monster/logic/monster_enum.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/unit/stat/stat_enum.h"
#include "game/stages/infinite_bridge/util/util_rebirth_keeper.h"
#include "game/ui/popups/level_up/rebirth_piece/rebirth_piece.h"

namespace packbound::drive {
namespace {

using logic::stage_data::stage_data_manager;
using deck_table = logic::deck::data::local_data;
using equipment_enum = logic::equipment::equipment_enum;
using cube_enum = logic::cube::cube_enum;
using rebirth_piece_enum = logic::rebirth_piece::rebirth_piece_enum;
using reward_enum = obj::reward_enum;

// The pieces and the bridge floor that the detail screens show.
constexpr int SAMPLE_EQUIPMENT = equipment_enum::INDEX_WEAPON_BLOOD;
constexpr int SAMPLE_CUBE = cube_enum::INDEX_LUNA_GRADE_A_51;
// Used both to dress the keeper and as the argument of its screen, so that the two speak of the
// same floor.
constexpr int KEEPER_SAMPLE_FLOOR = 385;
// The duel's question on leaving a ranked match, as its screen words it.
constexpr const char* TXT_ASK_LEAVE_AS_LOSS = "성 밖으로 나가면\n패배로 기록됩니다.\n나가시겠습니까?";

/// The deck with the most places, or -1.
int fullest_deck(const std::vector<const logic::deck::data::deck_data*>& in_decks) {
    // On a tie the first of the largest wins: decks of 5, 8 and 8 places give the second deck.
    const auto found =
        std::max_element(in_decks.begin(), in_decks.end(), [](const auto* in_first, const auto* in_second) {
            return in_first->card_count() < in_second->card_count();
        });
    // An empty list makes `max_element` return `end()`, which must not be dereferenced, hence the
    // test before the index is read.
    return found == in_decks.end() ? -1 : (*found)->index();
}

/// A boss run's end: its gold, a boss card and forge ingredients, and the act reached.
act_result_arg boss_run_end() {
    // The fire mountain result takes its sample from the boss dungeon result, so a change here
    // shows on both screens.
    return {5180,
            {{reward_enum::TYPE_CARD, logic::card::card_enum::INDEX_BOSS_DUNGEON_1, 1, 1},
             {reward_enum::TYPE_INGREDIENT, 0, 4, 1}},
            10};
}

} // namespace

deck_detail_arg sample_arg(popup_id<deck_detail_arg>) {
    // Looks only at the decks the shop lists. When it lists none, the index is -1, and
    // `deck_detail_have_arg` passes that on when it falls back to this sample.
    return {fullest_deck(logic::deck::deck_manager::getInstance().get_shop_item_vec())};
}

// The empty braces leave the members at their defaults, as they do in the other samples that
// return `{}`.
level_up_arg sample_arg(popup_id<level_up_arg>) { return {}; }

reward_detail_arg sample_arg(popup_id<reward_detail_arg>) { return {reward_enum::TYPE_GOLD_BOX, 0, 1500, true}; }

common_popup_data sample_arg(popup_id<common_popup_data>) {
    return {lang_text(lang_enum::TXT_TUTO_SKIP), {{common_popup::BTN_CANCEL, {}}, {common_popup::BTN_OK, {}}}};
}

common_confirm_arg sample_arg(popup_id<common_confirm_arg>) {
    return {lang_text(lang_enum::TXT_SAVE), lang_text(lang_enum::TXT_SAVE_CONFIRM1), {}};
}

result_arg sample_arg(popup_id<result_arg>) {
    // A save with nothing cleared would give a stage below 1, so the number is raised to 1: 0
    // becomes 1, while 60 stays 60.
    return {std::max(1, stage_data_manager::getInstance().last_clear_stage()),
            1240,
            {{reward_enum::TYPE_RUBY, 0, 5, 1},
             {reward_enum::TYPE_ITEM, 0, 2, 1},
             {reward_enum::TYPE_GOLD_BOX, 0, 300, 1}}};
}

revival_arg sample_arg(popup_id<revival_arg>) {
    // Designated initialisers have to follow the order in which the members are declared; members
    // not named here keep their defaults.
    return {.gold = 480, .phase = 2, .reward_vec = {{reward_enum::TYPE_ITEM, 0, 2, 1}}};
}

infinite_bridge_revival_arg sample_arg(popup_id<infinite_bridge_revival_arg>) {
    return {.gold = 360, .phase = 2, .reward_vec = {{reward_enum::TYPE_GOLD_BOX, 0, 520, 1}}};
}

card_pick_arg sample_arg(popup_id<card_pick_arg>) { return {.pick_idx = 1, .need_ani = true, .is_pick = true}; }

monster_detail_arg sample_arg(popup_id<monster_detail_arg>) { return {{{1, 5}, {19, 10}, {65, 60}}}; }

appear_info_arg sample_arg(popup_id<appear_info_arg>) {
    const stage_data_manager& progress = stage_data_manager::getInstance();
    // The stage is held at 1 or more before its starting floor is looked up, so a save without a
    // cleared stage asks for stage 1.
    return {progress.current_level(),
            stage_data_manager::get_stage_lv_floor_start(std::max(1, progress.last_clear_stage()))};
}

deck_detail_have_arg sample_arg(popup_id<deck_detail_have_arg>) {
    logic::deck::util_deck_shop::deck_list owned;
    // Walks the save's deck records and looks up the table row of each, because the place count
    // and the type are read from the row.
    for (const auto& [index, info] : logic::deck::info::deck_info_manager::getInstance().dic()) {
        const logic::deck::data::deck_data* const deck = deck_table::getInstance().get_data_using_index(index);
        // A record without a table row is skipped, and boss decks are left out because they have
        // samples of their own.
        if (deck && deck->type() != logic::deck::deck_enum::TYPE_BOSS) owned.push_back(deck);
    }
    // Without an owned deck the screen gets the shop's fullest one, so that it still has a deck to
    // show. The type of the id constant selects the overload that is called here.
    return {owned.empty() ? sample_arg(popup_enums::POPUP_DECK_DETAIL).deck_index : fullest_deck(owned), false};
}

reward_detail_equipment_arg sample_arg(popup_id<reward_detail_equipment_arg> in_id) {
    // The screen for a piece not owned needs the row index alone, so it returns before any piece
    // is made.
    if (in_id == popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT_NOT_HAVE) return {SAMPLE_EQUIPMENT};
    // Nothing here hands the piece to the inventory manager: it lives only through the shared
    // argument, and opening the screen does not fill a place in the bag.
    const auto piece = engine::make<logic::equipment::info::equipment_info>(-1, SAMPLE_EQUIPMENT);
    piece->make_all_stat();
    return {SAMPLE_EQUIPMENT,           piece, false, true, true, equipment_enum::GRADE_TYPE_PREMIUM,
            equipment_enum::TYPE_WEAPON};
}

album_arg sample_arg(popup_id<album_arg>) { return {}; }

notice_arg sample_arg(popup_id<notice_arg>) { return {.msg = lang_text(lang_enum::TXT_SAVE_COMPLETE), .duration = 0}; }

reward_detail_pet_arg sample_arg(popup_id<reward_detail_pet_arg>) { return {0, true}; }

reward_detail_skill_arg sample_arg(popup_id<reward_detail_skill_arg>) { return {0, true, false}; }

reward_detail_equipment_card_arg sample_arg(popup_id<reward_detail_equipment_card_arg>) { return {2, true}; }

dungeon_ready_arg sample_arg(popup_id<dungeon_ready_arg>) { return {dungeon_ready_arg::TAB_DUNGEON}; }

dungeon_result_arg sample_arg(popup_id<dungeon_result_arg>) {
    // Filled member by member, so whatever is not assigned keeps its default.
    dungeon_result_arg sample;
    sample.gold = 2480;
    sample.reward_vec = {{reward_enum::TYPE_GOLD_BOX, 0, 3000, 1},
                         {reward_enum::TYPE_RUBY, 0, 5, 1},
                         {reward_enum::TYPE_EQUIPMENT_CARD, 3, 1, 1}};
    sample.clear_wave = 4;
    return sample;
}

dungeon_result_detail_arg sample_arg(popup_id<dungeon_result_detail_arg>) {
    // Gold and rewards are the same as in the `dungeon_result_arg` sample, so that the result and
    // its detail tell of one run; a change to one needs the same change in the other.
    return {0,
            5,
            2480,
            {{reward_enum::TYPE_GOLD_BOX, 0, 3000, 1},
             {reward_enum::TYPE_RUBY, 0, 5, 1},
             {reward_enum::TYPE_EQUIPMENT_CARD, 3, 1, 1}}};
}

dungeon_reward_arg sample_arg(popup_id<dungeon_reward_arg>) {
    return {logic::dungeon::data::local_data::getInstance().get_data_using_index(0)};
}

dungeon_enter_confirm_arg sample_arg(popup_id<dungeon_enter_confirm_arg>) {
    return {logic::dungeon::data::local_data::getInstance().get_data_using_index(0)};
}

dungeon_revival_confirm_arg sample_arg(popup_id<dungeon_revival_confirm_arg>) { return {.act = 3}; }

card_pick_multi_arg sample_arg(popup_id<card_pick_multi_arg>) { return {{30, 2, 16}}; }

// The second member repeats a value of the list: 34 is one of 3, 34 and 12.
card_big_list_arg sample_arg(popup_id<card_big_list_arg>) { return {std::vector<int>{3, 34, 12}, 34}; }

story_note_arg sample_arg(popup_id<story_note_arg>) { return {}; }

story_arg sample_arg(popup_id<story_arg>) { return {1}; }

deck_detail_have_boss_arg sample_arg(popup_id<deck_detail_have_boss_arg>) {
    // Takes the index from the boss detail sample, so both screens show the same boss deck.
    return {sample_arg(popup_enums::POPUP_DECK_DETAIL_BOSS).deck_index};
}

deck_detail_boss_arg sample_arg(popup_id<deck_detail_boss_arg>) {
    // Needs at least one boss deck in the table: both the list and its first entry are
    // dereferenced.
    return {deck_table::getInstance().get_data_vec_using_type(logic::deck::deck_enum::TYPE_BOSS)->front()->index()};
}

reward_detail_item_card_arg sample_arg(popup_id<reward_detail_item_card_arg>) { return {2, true}; }

equipment_pick_premium_arg sample_arg(popup_id<equipment_pick_premium_arg>) {
    return {equipment_enum::GRADE_TYPE_PREMIUM, equipment_enum::TYPE_WEAPON, {}};
}

equipment_pick_premium_free_arg sample_arg(popup_id<equipment_pick_premium_free_arg>) { return {}; }

pet_detail_arg sample_arg(popup_id<pet_detail_arg>) {
    const auto& rows = obj::pet_table::getInstance().data();
    // The first pet of the table, whether or not the save owns it; -1 when the table has no rows.
    return {rows.empty() ? -1 : rows.front().index()};
}

reward_detail_item_buff_doll_arg sample_arg(popup_id<reward_detail_item_buff_doll_arg>) { return {7, false}; }

buff_doll_buy_confirm_arg sample_arg(popup_id<buff_doll_buy_confirm_arg>) {
    return {obj::item_enum::TYPE_GOLD_DOLL_1H, {}};
}

boss_dungeon_result_arg sample_arg(popup_id<boss_dungeon_result_arg>) { return {boss_run_end()}; }

dungeon_special_enter_confirm_arg sample_arg(popup_id<dungeon_special_enter_confirm_arg>) {
    return {logic::dungeon_special::data::local_data::getInstance().get_data_using_index(0)};
}

equipment_pick_overview_arg sample_arg(popup_id<equipment_pick_overview_arg>) {
    // Type comes before grade here, while `equipment_pick_premium_arg` takes the grade first. The
    // members are filled by position, so the order counts.
    return {equipment_enum::TYPE_WEAPON, equipment_enum::GRADE_TYPE_PREMIUM, true};
}

ingredient_arg sample_arg(popup_id<ingredient_arg>) { return {3, true}; }

event_arg sample_arg(popup_id<event_arg>) { return {}; }

croong_hammer_arg sample_arg(popup_id<croong_hammer_arg>) { return {199}; }

equipment_pick_normal_free_multi_result_arg sample_arg(popup_id<equipment_pick_normal_free_multi_result_arg>) {
    using card_enum = logic::equipment::equipment_card::equipment_card_enum;
    // Starts with an empty list, which the loop below fills in table order.
    equipment_pick_normal_free_multi_result_arg sample{equipment_enum::TYPE_WEAPON, {}};
    const auto& inventory = logic::equipment::info::equipment_info_manager::getInstance();
    for (const auto& row : logic::equipment::data::local_data::getInstance().data()) {
        // Ends the walk once the list has a full multi pick. A table with too few fitting rows
        // simply gives a shorter list.
        if (std::ssize(sample.info_vec) == card_enum::PICK_NORMAL_MULTI_COUNT) break;
        // The cast turns a negative grade into a very large number, so it fails the upper bound
        // too: -1 becomes 4294967295 with a 32-bit int. A row for which `make_info` returns null
        // adds nothing.
        if (row.pick_enable() && !row.is_unique() && static_cast<unsigned>(row.grade()) <= equipment_enum::GRADE_A)
            if (auto piece = inventory.make_info(row.index())) sample.info_vec.push_back(piece);
    }
    return sample;
}

card_pick_multi_result_arg sample_arg(popup_id<card_pick_multi_result_arg>) {
    return {{30, 31, 16, 44, 2, 30, 51, 22, 57, 60}};
}

infinite_bridge_result_arg sample_arg(popup_id<infinite_bridge_result_arg>) {
    infinite_bridge_result_arg arg;
    // Shows the stage before the one the bridge stands on, but never less than 1: current stage 12
    // gives 11, and stage 1 gives max(1, 0), which is 1.
    arg.stage_level =
        std::max(1, logic::infinite_bridge::infinite_bridge_info_manager::getInstance().current_stage() - 1);
    arg.gold = 860;
    arg.reward_vec = {{reward_enum::TYPE_GOLD_BOX, 0, 420, 1}, {reward_enum::TYPE_ITEM, 1, 1, 1}};
    return arg;
}

rebirth_piece_use_arg sample_arg(popup_id<rebirth_piece_use_arg>) {
    using ui::popups::level_up::sorted_pieces;
    // The screen shows an owned piece only, so a save without one is given one to look at.
    if (sorted_pieces().empty()) {
        const auto piece = engine::make<logic::rebirth_piece::rebirth_piece_info>(-1, rebirth_piece_enum::TYPE_ATK, 5);
        piece->push_stat(obj::stat_enum::INDEX_ATTACK, 20);
        // Adding the piece changes the save's records, unlike the loose pieces made for the reward
        // screens. The lookup below relies on finding it in the list.
        logic::rebirth_piece::rebirth_piece_info_manager::getInstance().add(piece);
    }
    // The list is fetched anew because the piece may have been added since the first call, and the
    // index is read from the listed piece, as a new one is constructed with -1.
    return {sorted_pieces().front()->index()};
}

infinite_bridge_common_popup_arg sample_arg(popup_id<infinite_bridge_common_popup_arg>) {
    // The inner braces fill the member that this argument wraps, and the outer ones fill the
    // argument itself.
    return {{lang_text(lang_enum::TXT_CONFIRM), lang_text(lang_enum::REBIRTH_CONFIRM), {}}};
}

rebirth_keeper_detail_arg sample_arg(popup_id<rebirth_keeper_detail_arg>) {
    // The bridge dresses its keeper before it offers this view; a sample dresses one of its own.
    stages::infinite_bridge::util_rebirth_keeper().set_info(KEEPER_SAMPLE_FLOOR);
    return {KEEPER_SAMPLE_FLOOR};
}

reward_detail_rebirth_piece_arg sample_arg(popup_id<reward_detail_rebirth_piece_arg>) {
    // A piece for display only, not added to the manager. Being of the multi type it gets two
    // stats, where the single-type piece made for `rebirth_piece_use_arg` gets one.
    const auto piece = engine::make<logic::rebirth_piece::rebirth_piece_info>(-1, rebirth_piece_enum::TYPE_MULTI, 3);
    piece->push_stat(0, 11);
    piece->push_stat(7, 3);
    return {false, piece};
}

blacksmith_shop_arg sample_arg(popup_id<blacksmith_shop_arg>) { return {}; }

reinforcement_short_sword_arg sample_arg(popup_id<reinforcement_short_sword_arg>) { return {295}; }

pvp_hero_pause_arg sample_arg(popup_id<pvp_hero_pause_arg>) { return {{}, {}, false, false}; }

character_detail_arg sample_arg(popup_id<character_detail_arg>) {
    // The duel's editor fills the loadout before it offers this view; a sample fills it from what the hero wears.
    logic::pvp_hero::pvp_hero_manager::getInstance().set_default_my_data();
    return {true};
}

fire_mountain_result_arg sample_arg(popup_id<fire_mountain_result_arg>) {
    return {sample_arg(popup_enums::POPUP_BOSS_DUNGEON_RESULT)};
}

pvp_hero_common_popup_arg sample_arg(popup_id<pvp_hero_common_popup_arg>) {
    return {TXT_ASK_LEAVE_AS_LOSS, "", true, {{common_popup::BTN_CANCEL, {}, ""}, {common_popup::BTN_OK, {}, ""}}};
}

cube_dungeon_help_arg sample_arg(popup_id<cube_dungeon_help_arg>) { return {0}; }

reward_detail_cube_have_arg sample_arg(popup_id<reward_detail_cube_have_arg> in_id) {
    // As with equipment, the screen for a cube not owned gets only the row index, and no cube is
    // made for it.
    if (in_id == popup_enums::POPUP_REWARD_DETAIL_CUBE_NOT_HAVE) return {SAMPLE_CUBE};
    const auto cube = engine::make<logic::cube::info::cube_info>(-1, SAMPLE_CUBE);
    cube->make_all_stat();
    return {SAMPLE_CUBE, cube, false, cube_enum::GRADE_NORMAL_51};
}

cube_pick_overview_arg sample_arg(popup_id<cube_pick_overview_arg>) { return {cube_enum::GRADE_NORMAL}; }

cube_pick_confirm_arg sample_arg(popup_id<cube_pick_confirm_arg>) { return {cube_enum::GRADE_NORMAL_51, {}}; }

cube_dungeon_enter_confirm_arg sample_arg(popup_id<cube_dungeon_enter_confirm_arg>) {
    using cube_dungeon_enum = logic::cube_dungeon::cube_dungeon_enum;
    // The cube dungeon's row sits in the special dungeon table, which has its own numbering, so
    // the index is converted before the lookup.
    return {logic::dungeon_special::data::local_data::getInstance().get_data_using_index(
        cube_dungeon_enum::convert_cube_dungeon_idx_to_special_dungeon_idx(cube_dungeon_enum::INDEX_DUNGEON_WED))};
}

pet_select_take_arg sample_arg(popup_id<pet_select_take_arg>) { return {}; }

monster_pet_detail_arg sample_arg(popup_id<monster_pet_detail_arg>) {
    // Takes the first monster in table order that has a pet form; a negative pet index marks one
    // that has none.
    for (const obj::monster_data& row : obj::monster_table::getInstance().data())
        if (obj::monster_enum::convert_monster_index_to_pet_index(row.index()) >= 0) return {row.index(), 30};
    // Reached only when no monster converts to a pet; the argument then holds its defaults.
    return {};
}

rebirth_piece_compose_arg sample_arg(popup_id<rebirth_piece_compose_arg>) { return {}; }

reward_detail_cube_card_arg sample_arg(popup_id<reward_detail_cube_card_arg>) { return {2, true}; }

} // namespace packbound::drive
