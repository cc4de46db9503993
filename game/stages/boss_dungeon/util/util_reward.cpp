/*
 * Decides what falls when a monster or the last boss dies, and books it to an act. An ordinary
 * kill can bring coins and, up to a limit per run, a card; the last boss brings coins and the
 * clear reward of the row given by the clear count. get_clear_data turns that row's entry into a
 * concrete reward, going through the deck rule for a random deck, and an empty answer falls back
 * to a dungeon card. Cards and clear rewards pass through make_reward_internal, which books before
 * it throws anything onto the field.
 */
#include "game/stages/boss_dungeon/util/util_reward.h"

#include "engine/runtime/random.h"
#include "game/logic/boss_dungeon/boss_dungeon_enum.h"
#include "game/logic/boss_dungeon/boss_dungeon_manager.h"
#include "game/logic/boss_dungeon/data/local_data.h"
#include "game/logic/card/card_enum.h"
#include "game/logic/card/data/local_data.h"
#include "game/logic/deck/info/deck_info_manager.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/stages/boss_dungeon/game_data.h"
#include "game/stages/boss_dungeon/stage_boss_dungeon.h"
#include "game/stages/game/game_ui/gain_reward/gain_reward.h"

#include <algorithm>

namespace packbound::stages::boss_dungeon {
namespace {

namespace card_enum = logic::card::card_enum;
namespace boss_dungeon_enum = logic::boss_dungeon::boss_dungeon_enum;

constexpr int BOSS_ACT = boss_dungeon_enum::MAX_ACT;
// Three rings of RING_COINS coins each make 9 fixed coins; the ring at LAST_RING_OFFSET adds a
// random number.
constexpr double BOSS_RING_OFFSETS[] = {0, 60, 90};
constexpr double LAST_RING_OFFSET = 120;
constexpr int RING_COINS = 3;
constexpr double CLEAR_REWARD_OFFSET = 50;
constexpr double DUNGEON_CARD_SHARE = 0.7;
constexpr double DECK_CHANCE = 0.3;
constexpr int ALWAYS_DECK_ROW = 20;
// From this row on, the grade-B decks are no longer drawn.
constexpr int NO_GRADE_B_FROM_ROW = 20;
// These three must also stand in RANDOM_DECKS, which is the only list that is drawn from.
constexpr int GRADE_B_DECKS[] = {276, 278, 279};
constexpr int DECK_DRAW_TRIES = 100;
// The decks that a random boss deck draws from; the last three are of grade B.
constexpr int RANDOM_DECKS[] = {258, 267, 274, 259, 260, 269, 261, 270, 277, 262, 271, 263, 265, 272,
                                266, 273, 280, 486, 487, 488, 489, 493, 494, 495, 276, 278, 279};

/// A band of rows of the catch-up rule: below `bound`, no deck once `cap` are held, and a sure one once the row
/// is `force` or more ahead of the decks held.
struct deck_band {
    int bound;
    int cap;
    int force;
};
// The bounds must rise, because the first band above the row decides. In each band force equals
// bound minus cap (10 - 3 = 7), so cap and force never both apply, and on a band's last row anyone
// below the cap is sure of a deck.
constexpr deck_band DECK_BANDS[] = {{10, 3, 7}, {16, 5, 11}, {30, 8, 22}, {38, 9, 29}, {49, 11, 38}};

// Either sign is enough: a deck that is complete counts as held even if the manager has no item
// for it.
bool is_held(int in_deck) {
    auto& decks = logic::deck::info::deck_info_manager::getInstance();
    return decks.is_complete(in_deck) || decks.get_item(in_deck);
}

bool is_card(int in_card) { return logic::card::data::local_data::getInstance().get_data_using_index(in_card); }

// The cast cuts the draw down to 0, 1 or 2, so 0.5 gives 1, the second card. The min keeps a draw
// of exactly 1 inside the array.
int dungeon_card() {
    constexpr int CARDS[] = {card_enum::INDEX_BOSS_DUNGEON_1, card_enum::INDEX_BOSS_DUNGEON_2,
                             card_enum::INDEX_BOSS_DUNGEON_3};
    return CARDS[std::min(2, static_cast<int>(engine::random() * 3))];
}

// The list must not be empty: the upper limit would become -1. Both callers check that first.
template <class List> int pick(const List& in_list) {
    return in_list[std::min(std::ssize(in_list) - 1,
                            static_cast<std::ptrdiff_t>(engine::random() * std::ssize(in_list)))];
}

// An index without a row in the card table gives nothing, so no unknown card gets booked.
std::optional<obj::reward_data> card_reward(int in_card) {
    if (in_card < 0 || !is_card(in_card)) return std::nullopt;
    return obj::reward_data{obj::reward_enum::TYPE_CARD, in_card, 1, 1};
}

} // namespace

namespace util {

// The constant is the share of the monster's own card: only draws above 0.7 turn to the dungeon's.
// Once the side is chosen there is no second try, so a monster without a valid card yields
// nothing.
std::optional<obj::reward_data> util_reward::get_random_card_data(const obj::monster_data* in_monster) {
    if (engine::random() > DUNGEON_CARD_SHARE) return card_reward(dungeon_card());
    if (in_monster) return card_reward(in_monster->card_index());
    const std::vector<int> bosses = obj::monster_table::getInstance().get_boss_index_vec().value_or(std::vector<int>{});
    if (bosses.empty()) return std::nullopt;
    const auto* const boss = obj::monster_table::getInstance().get_data_using_index(pick(bosses));
    return boss ? card_reward(boss->card_index()) : std::nullopt;
}

bool util_reward::make_reward_after_monster_dead(stage_ingame_abstract* in_stage, double in_src_x, double in_src_y,
                                                 double in_offset, bool, int in_monster_index) {
    auto* const stage = dynamic_cast<stage_boss_dungeon*>(in_stage);
    if (!stage) return false;
    const auto* const monster = obj::monster_table::getInstance().get_data_using_index(in_monster_index);
    // A monster without a row or with a negative sort_order drops no coins, but it still reaches
    // the card draw below.
    if (monster && monster->sort_order() >= 0) {
        for (const double offset : BOSS_RING_OFFSETS) make_reward_gold(stage, in_src_x, in_src_y, RING_COINS, offset);
        make_reward_gold(stage, in_src_x, in_src_y, random_gold_count(), LAST_RING_OFFSET);
    }
    auto& run = *stage->game_data();
    // The limit is tested first, so once it is reached no random number is drawn. Returning true
    // without a card is normal; false is kept for a stage that is not the boss dungeon's.
    if (run.boss_card_drop_count() >= boss_dungeon_enum::MAX_BOSS_CARD_DROP_COUNT ||
        engine::random() > boss_dungeon_enum::BOSS_CARD_DROP_PROB)
        return true;
    // A kill whose row is gone has no card of its own, though one of the dungeon's may still fall.
    const std::optional<obj::reward_data> card =
        monster ? get_random_card_data(monster)
                : (engine::random() > DUNGEON_CARD_SHARE ? card_reward(dungeon_card()) : std::nullopt);
    // A draw that finds no card leaves the drop count alone, so it does not use up the run's
    // limit.
    if (!card) return true;
    make_reward_internal(stage, &run, in_src_x, in_src_y, in_offset, run.wave_phase, card->type(), card->index(),
                         card->value());
    run.boss_card_drop_count(run.boss_card_drop_count() + 1);
    return true;
}

bool util_reward::make_reward_after_boss_dead(stage_ingame_abstract* in_stage, double in_src_x, double in_src_y, int) {
    act_stage* const stage = as_act_stage(in_stage);
    if (!stage) return false;
    // The boss may have been the act's last: the act has moved on by now, but its coins are the tenth act's.
    make_boss_coins_of_wave(*this, stage, in_src_x, in_src_y, random_gold_count(), BOSS_ACT);

    // The number of clears serves as the table row: after 4 clears, row 4 is read. Without such a
    // row the boss leaves only its coins.
    const int row = logic::boss_dungeon::boss_dungeon_manager::getInstance().clear_count();
    const auto* const played = logic::boss_dungeon::data::local_data::getInstance().get_data_using_index(row);
    if (!played) return true;
    // An empty result has several causes: a row without a reward, a deck withheld by the rule, no
    // deck left or no equipment found. Each of them is made up for with a dungeon card.
    std::optional<obj::reward_data> clear = get_clear_data(row, played->reward_data);
    if (!clear) clear = card_reward(dungeon_card());
    if (clear)
        make_reward_internal(stage, act_data_of(*stage), in_src_x, in_src_y, CLEAR_REWARD_OFFSET, BOSS_ACT,
                             clear->type(), clear->index(), clear->value());
    return true;
}

std::optional<obj::reward_data> util_reward::get_clear_data(int in_row,
                                                            const std::optional<obj::reward_data>& in_reward) {
    if (!in_reward) return std::nullopt;
    const obj::reward_data& reward = *in_reward;
    if (reward.type() == obj::reward_enum::TYPE_DECK_RANDOM) return get_deck_random(in_row);
    if (reward.type() == obj::reward_enum::TYPE_EQUIPMENT_USING_BASE_INDEX) {
        // A full bag refuses the piece at the result, as the entrance warns before the run.
        const int piece =
            logic::equipment::equipment_manager::getInstance().get_random_equipment_index_using_base_index(
                reward.index());
        if (piece < 0) return std::nullopt;
        return obj::reward_data{obj::reward_enum::TYPE_EQUIPMENT, piece, 1, 1};
    }
    // A fixed deck the player already holds is replaced by a random card; one not yet held passes
    // through unchanged below.
    if (reward.type() == obj::reward_enum::TYPE_DECK && is_held(reward.index())) return get_random_card_data(nullptr);
    return obj::reward_data{reward.type(), reward.index(), reward.value(), 1};
}

// Row 8 lies in the first band: with 3 decks held the answer is no, with 1 it is yes since 8 - 1
// reaches 7, and with 2 the chance decides. Row 20 is settled before the bands, so no cap can
// block it. From row 49 on no band applies and only the chance is left.
bool util_reward::is_enable_have_deck_random(int in_row, int in_owned) {
    if (in_row == ALWAYS_DECK_ROW) return true;
    for (const deck_band& band : DECK_BANDS) {
        if (in_row >= band.bound) continue;
        if (in_owned >= band.cap) return false;
        if (in_row - in_owned >= band.force) return true;
        break;
    }
    return engine::random() <= DECK_CHANCE;
}

std::optional<obj::reward_data> util_reward::get_deck_random(int in_row) {
    std::vector<int> candidates;
    for (const int deck : RANDOM_DECKS)
        if (!is_held(deck)) candidates.push_back(deck);
    if (candidates.empty()) return std::nullopt;
    // Only decks on the list count as owned. It has 27 entries, so 20 candidates mean 7 held.
    const int owned = static_cast<int>(std::size(RANDOM_DECKS) - candidates.size());
    if (!is_enable_have_deck_random(in_row, owned)) return std::nullopt;
    return get_deck_random_internal(in_row, candidates);
}

std::optional<obj::reward_data> util_reward::get_deck_random_internal(int in_row,
                                                                      const std::vector<int>& in_candidates) {
    if (in_candidates.empty()) return std::nullopt;
    // Refused decks stay among the candidates and are simply drawn again, so the number of tries
    // has to be limited. If only grade-B decks are left from row 20 on, every try is refused and
    // the result is empty, even on row 20 itself.
    for (int attempt = 0; attempt < DECK_DRAW_TRIES; ++attempt) {
        const int deck = pick(in_candidates);
        const bool is_grade_b =
            std::find(std::begin(GRADE_B_DECKS), std::end(GRADE_B_DECKS), deck) != std::end(GRADE_B_DECKS);
        if (in_row >= NO_GRADE_B_FROM_ROW && is_grade_b) continue;
        return obj::reward_data{obj::reward_enum::TYPE_DECK, deck, 1, 1};
    }
    return std::nullopt;
}

bool util_reward::make_reward_internal(stage_ingame_abstract* in_stage, act_game_data* in_game_data, double in_src_x,
                                       double in_src_y, double in_offset, int in_act, int in_type, int in_index,
                                       double in_value) {
    act_stage* const stage = as_act_stage(in_stage);
    // Negative types or indices and values below 1 are turned away before anything is booked.
    if (!stage || !in_game_data || in_type < 0 || in_index < 0 || in_value < 1) return false;
    obj::reward_data reward{in_type, in_index, in_value, 1};
    // Acts count from 1 but are booked from 0, so act 10 goes to slot 9. A refused booking ends
    // here, so the field never shows a drop that the run does not hold.
    if (!in_game_data->push_reward_during_game(in_act - 1, reward)) return false;
    make_reward(stage, reward.type(), reward.index(), reward.value(), in_src_x, in_src_y,
                static_cast<int>(engine::random() * 5), in_offset, false, reward.additional_data());
    // The panel of gained rewards is optional; without it the drop is still booked and thrown.
    if (stage->gain_reward()) stage->gain_reward()->add_item(&reward);
    return true;
}

} // namespace util

} // namespace packbound::stages::boss_dungeon
