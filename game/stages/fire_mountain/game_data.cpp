/*
 * Keeps one fire mountain run's rewards, rolled for its acts before play starts. The run's row
 * sets the coin value and the first act's groups, and the pre-roller fills one list per act slot.
 * During play an early draw takes a reward out of its list and books it, so what get_gain_reward
 * still shows is what remains to be dropped. After clear() the pre-roller is gone, and
 * set_dungeon_data returns false.
 */
#include "game/stages/fire_mountain/game_data.h"

#include "engine/runtime/random.h"
#include "game/contents/fire_mountain/logic/data/fire_mountain_data.h"
#include "game/logic/card/card_enum.h"
#include "game/logic/card/data/local_data.h"
#include "game/logic/dungeon_special/data/local_data.h"
#include "game/obj/monster/logic/monster_enum.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/stages/fire_mountain/stage_fire_mountain.h"

#include <algorithm>

namespace packbound::stages::fire_mountain {
namespace {

constexpr int FIRE_MOUNTAIN_ROW = 2;
constexpr double EARLY_DROP_CHANCE = 0.5;
constexpr int EARLY_DROP_TRIES = 21;

// Story notes and boss cards are held back from the early draw, and so is a card whose data cannot
// be found.
bool may_drop_early(const obj::reward_data& in_reward) {
    if (in_reward.type() == obj::reward_enum::TYPE_STORY_NOTE) return false;
    if (in_reward.type() != obj::reward_enum::TYPE_CARD) return true;
    const auto* const card = logic::card::data::local_data::getInstance().get_data_using_index(in_reward.index());
    return card && card->type != logic::card::card_enum::TYPE_BOSS;
}

} // namespace

game_data::game_data()
    : util_reward_make_(std::make_unique<util::util_reward_make>()), enable_monster_index_vec_{21, 44, 46, 48,
                                                                                               49, 58, 61, 63} {}

bool game_data::clear() {
    // The lists and the groups' count, then the pre-roller and the pool, then what every run's data holds.
    gain_reward_act_vec_.clear();
    boss_dungeon::drop_act_records(*this);
    util_reward_make_.reset();
    enable_monster_index_vec_.clear();
    return game_data_abstract::clear();
}

bool game_data::set_dungeon_data(const fire_mountain_data* in_record) {
    if (!in_record || !util_reward_make_) return false;
    appear_count_e_ = in_record->get_enmey_appear_count(1);
    set_gold_per_coin(in_record->coin_value());
    gain_reward_act_vec_.clear();
    boss_dungeon::make_act_slots(*this);
    // If this row is missing, the coin and groups are already set but the lists stay empty, so
    // get_gain_reward gives null for all slots.
    const auto* const row =
        logic::dungeon_special::data::local_data::getInstance().get_data_using_index(FIRE_MOUNTAIN_ROW);
    return row && util_reward_make_->set_info(gain_reward_act_vec_, in_record, row->boss_deck_index());
}

bool game_data::reset_appear_count(const fire_mountain_data* in_record) {
    if (!in_record) return false;
    appear_count_e_ = in_record->get_enmey_appear_count(wave_phase);
    return true;
}

act_game_data::reward_vec* game_data::get_gain_reward(int in_slot) {
    return in_slot >= 0 && in_slot < std::ssize(gain_reward_act_vec_) ? &gain_reward_act_vec_[in_slot] : nullptr;
}

std::optional<obj::reward_data> game_data::get_random_reward_during_game(int in_slot) {
    if (engine::random() > EARLY_DROP_CHANCE) return std::nullopt;
    reward_vec* const rolled = get_gain_reward(in_slot);
    // A list of one is left alone, so the act keeps something to drop at its end.
    if (!rolled || rolled->size() < 2) return std::nullopt;
    for (int attempt = 0; attempt < EARLY_DROP_TRIES; ++attempt) {
        // With three rewards a draw of 0.7 makes 2.1 and picks index 2. A draw of exactly 1 would
        // make 3, past the end, so the index is capped at 2.
        const auto picked = rolled->begin() + std::min<std::ptrdiff_t>(
                                                  std::ssize(*rolled) - 1,
                                                  static_cast<std::ptrdiff_t>(engine::random() * std::ssize(*rolled)));
        if (!may_drop_early(*picked)) continue;
        // Copied before the erase, which makes the iterator invalid. A reward that the booking
        // then refuses does not go back into the list.
        obj::reward_data reward = *picked;
        rolled->erase(picked);
        if (!push_reward_during_game(in_slot, reward)) return std::nullopt;
        return reward;
    }
    return std::nullopt;
}

} // namespace packbound::stages::fire_mountain
