/*
 * Keeps the counters of one run and rolls what may drop in it. The record gets its start values in
 * init, is set back by reset for a new run and ends with clear, after which reset and the gold and
 * ruby adders refuse and answer false. Coins are worth what set_gold_per_coin worked out
 * beforehand. The free functions at the end work on a mode's list of rolled rewards and keep no
 * state.
 */
#include "game/stages/ingame_abstract/game_data_abstract.h"

#include "engine/runtime/numbers.h"
#include "engine/runtime/random.h"
#include "game/conf.h"
#include "game/logic/ability/ability_enum.h"
#include "game/logic/ability/ability_manager.h"
#include "game/logic/card/card_enum.h"
#include "game/logic/card/data/local_data.h"
#include "game/logic/equipment/appear_set_data/local_data.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/game/game_enum.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/reward/logic/reward_enum.h"

namespace packbound::stages {
namespace {

constexpr double EARLY_DROP_CHANCE = 0.5;
constexpr int EARLY_DROP_TRIES = 21;

bool is_known_equipment(int in_index) {
    return logic::equipment::data::local_data::getInstance().get_data_using_index(in_index);
}

// Boss cards and story notes are kept for the end.
bool may_drop_early(const obj::reward_data& in_reward) {
    // Types other than cards are settled here without a table lookup; a card without a row may not
    // drop early.
    if (in_reward.type() != obj::reward_enum::TYPE_CARD) return in_reward.type() != obj::reward_enum::TYPE_STORY_NOTE;
    const auto* const card = logic::card::data::local_data::getInstance().get_data_using_index(in_reward.index());
    return card && card->type != logic::card::card_enum::TYPE_BOSS;
}

} // namespace

void game_data_abstract::init() {
    is_pause = false;
    game_speed = 1;
    game_speed_kinemo = 1;
    select_skill_index = -1;
    select_item_index = -1;
    select_src_unit = nullptr;
    revival_type_ = -1;
    revival_hp_ratio_ = 0;
    wave_phase = 1;
    stage_exp_ = 0;
    gain_gold_ = 0;
    gain_gold_using_gold_box_ = 0;
    gold_per_coin_ = 0;
    gain_ruby_ = 0;
    revival_count = 0;
    did_take_reward_ = false;
}

// Pause, speeds, stage_exp_ and gold_per_coin_ keep their values here; the last two are for the
// mode's own reset to set.
bool game_data_abstract::reset() {
    if (is_cleared_) return false;
    select_skill_index = -1;
    select_item_index = -1;
    wave_phase = 1;
    gain_gold_ = 0;
    gain_gold_using_gold_box_ = 0;
    gain_ruby_ = 0;
    revival_count = 0;
    did_take_reward_ = false;
    reset_revival();
    return true;
}

bool game_data_abstract::clear() {
    is_cleared_ = true;
    is_pause = false;
    select_skill_index = -1;
    select_item_index = -1;
    revival_count = -1;
    stage_exp_ = 0;
    gold_per_coin_ = 0;
    gain_gold_ = 0;
    gain_gold_using_gold_box_ = 0;
    gain_ruby_ = 0;
    did_take_reward_ = false;
    reset_revival();
    return true;
}

bool game_data_abstract::add_gain_gold_internal(int in_gold) {
    if (is_cleared_) return false;
    gain_gold_ += in_gold;
    return true;
}

bool game_data_abstract::add_gain_ruby(int in_ruby) {
    if (is_cleared_) return false;
    gain_ruby_ += in_ruby;
    return true;
}

// Only stores the request, replacing an earlier one. It does not look at is_cleared_, so clear can
// still withdraw a reservation through reset_revival.
bool game_data_abstract::reserve_revival(int in_type, double in_hp_ratio) {
    revival_type_ = in_type;
    revival_hp_ratio_ = in_hp_ratio;
    return true;
}

bool game_data_abstract::set_gold_per_coin(double in_default_value) {
    double ratio =
        logic::ability::ability_manager::getInstance().get_total_ratio(logic::ability::ability_enum::TYPE_GOLD_ADD);
    if (obj::item_manager::getInstance().gold_doll_remain_time() > 0) ratio += obj::item_enum::BUFF_GOLD_RATIO;
    if (conf::is_korro()) ratio += game_enum::BUFF_GOLD_IN_KORRO_VERSION;
    // The bonus shares are summed before they are applied, so they do not multiply one another: a
    // value of 100 with shares of 0.2 and 0.3 becomes 100 + 100 * 0.5 = 150.
    gold_per_coin_ = engine::to_int(in_default_value + in_default_value * ratio);
    return true;
}

std::optional<obj::reward_data> game_data_abstract::make_reward_equipment(int in_appear_set_index) {
    const auto* const set =
        logic::equipment::appear_set_data::local_data::getInstance().get_data_using_index(in_appear_set_index);
    // A missing set and a roll that points at no piece both leave this null, and the caller gets
    // nullopt.
    const obj::reward_data* const drop = set ? set->get_data_using_index(set->random_index()) : nullptr;
    if (!drop || !is_known_equipment(drop->index())) return std::nullopt;
    return obj::reward_data{obj::reward_enum::TYPE_EQUIPMENT, drop->index(), drop->value(), 1};
}

engine::ref<logic::equipment::info::equipment_info> game_data_abstract::make_random_equipment(int in_equipment_index) {
    return logic::equipment::info::equipment_info_manager::getInstance().make_info_using_data(
        logic::equipment::data::local_data::getInstance().get_data_using_index(in_equipment_index));
}

} // namespace packbound::stages

namespace packbound::stages {

std::optional<obj::reward_data> pull_early(std::vector<obj::reward_data>& io_rolled,
                                           const std::function<bool(obj::reward_data&)>& in_move) {
    if (engine::random() > EARLY_DROP_CHANCE || io_rolled.size() < 2) return std::nullopt;
    // Refused picks stay in the list and may come up again; the bound ends the search when only
    // boss cards and story notes are left.
    for (int attempt = 0; attempt < EARLY_DROP_TRIES; ++attempt) {
        // With 4 rewards, a random value of 0.6 gives 2.4, cut to index 2. The value has to stay
        // below 1, or the iterator would reach the end.
        const auto picked = io_rolled.begin() + static_cast<int>(engine::random() * std::ssize(io_rolled));
        if (!may_drop_early(*picked)) continue;
        // Copied out first because erase invalidates the iterator; in_move works on the copy and
        // may change it before it is returned.
        obj::reward_data reward = *picked;
        io_rolled.erase(picked);
        if (!in_move(reward)) break;
        return reward;
    }
    return std::nullopt;
}

bool is_buff_doll(const obj::reward_data& in_reward) {
    return in_reward.type() == obj::reward_enum::TYPE_ITEM &&
           obj::item_enum::convert_buff_doll_type_using_index(in_reward.index()) >= 0;
}

} // namespace packbound::stages
