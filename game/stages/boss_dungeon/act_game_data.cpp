#include "game/stages/boss_dungeon/act_game_data.h"

#include "engine/runtime/numbers.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/user/user_data.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/logic/reward_manager.h"

#include <algorithm>

namespace packbound::stages::boss_dungeon {
namespace {

constexpr const char* GRANT_REASON = "dungeon_end";

} // namespace

bool act_game_data::reset() {
    if (!game_data_abstract::reset()) return false;
    acts_.clear();
    granted_.clear();
    appear_count = 1;
    return true;
}

bool act_game_data::clear() {
    acts_.clear();
    granted_.clear();
    appear_count = 1;
    return game_data_abstract::clear();
}

void act_game_data::make_act_slots() { acts_.assign(MAX_ACT, {}); }

act_game_data::act_slot* act_game_data::slot(int in_slot) {
    return in_slot >= 0 && in_slot < std::ssize(acts_) ? &acts_[in_slot] : nullptr;
}

const act_game_data::act_slot* act_game_data::slot(int in_slot) const {
    return in_slot >= 0 && in_slot < std::ssize(acts_) ? &acts_[in_slot] : nullptr;
}

bool act_game_data::add_gain_gold(int in_wave, int in_gold) { return add_act_gold(in_wave, in_gold); }

bool act_game_data::add_act_gold(int in_wave, int in_gold) {
    act_slot* const act = slot(in_wave - 1);
    if (!act) return false;
    act->gold += in_gold;
    return true;
}

int act_game_data::act_gold(int in_wave) const {
    const act_slot* const act = slot(in_wave - 1);
    return act ? act->gold : 0;
}

bool act_game_data::push_reward_during_game(int in_slot, obj::reward_data& io_reward) {
    act_slot* const act = slot(in_slot);
    if (!act) return false;
    if (io_reward.type() != obj::reward_enum::TYPE_EQUIPMENT) {
        act->rewards.push_back(io_reward);
        return true;
    }
    io_reward = io_reward.with_additional_data(make_random_equipment(io_reward.index()));
    if (!io_reward.additional_data()) return false;
    act->equipment.push_back(io_reward);
    return true;
}

const act_game_data::reward_vec* act_game_data::get_gain_reward_during_game(int in_slot) const {
    const act_slot* const act = slot(in_slot);
    return act ? &act->rewards : nullptr;
}

const act_game_data::reward_vec* act_game_data::get_gain_equipment_during_game(int in_slot) const {
    const act_slot* const act = slot(in_slot);
    return act ? &act->equipment : nullptr;
}

bool act_game_data::take_reward(int in_clear_wave) {
    if (did_take_reward_ || in_clear_wave < 0) return false;
    const int acts = std::min(in_clear_wave, MAX_ACT);
    for (int position = 0; position < acts; ++position) {
        const act_slot* const act = slot(position);
        if (!act) break;
        if (logic::user::user_data::getInstance().gold_add(act->gold, GRANT_REASON)) add_paid_gold(act->gold);
        for (const reward_vec* list : {&act->rewards, &act->equipment}) {
            for (const obj::reward_data& reward : *list) {
                if (!grant(reward)) continue;
                granted_.push_back(reward);
                const int value = engine::to_int(reward.value());
                if (reward.type() == obj::reward_enum::TYPE_GOLD_BOX) gain_gold_using_gold_box_ += value;
                if (reward.type() == obj::reward_enum::TYPE_RUBY) add_gain_ruby(value);
            }
        }
    }
    did_take_reward_ = true;
    logic::save_data::save_data_manager::getInstance().sync();
    return true;
}

bool act_game_data::grant(const obj::reward_data& in_reward) {
    return obj::reward_manager::getInstance().take_reward(in_reward);
}

act_game_data::reward_vec act_game_data::total_gain_reward_vec(int in_clear_act) const {
    reward_vec gained;
    const int acts = std::min(in_clear_act, MAX_ACT);
    for (int position = 0; position < acts; ++position) {
        const act_slot* const act = slot(position);
        if (!act) break;
        gained.insert(gained.end(), act->rewards.begin(), act->rewards.end());
        gained.insert(gained.end(), act->equipment.begin(), act->equipment.end());
    }
    return gained;
}

} // namespace packbound::stages::boss_dungeon
