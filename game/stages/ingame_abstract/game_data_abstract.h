#pragma once

#include "engine/runtime/object.h"
#include "game/obj/reward/logic/reward_data.h"
#include "game/stages/ingame_abstract/battle_parts.h"

#include <functional>
#include <optional>
#include <vector>

namespace packbound::logic::equipment::info {
class equipment_info;
}

namespace packbound::stages {

/// The record of one run: its pause and speed, what the player is aiming, and what has been won. Never saved.
class game_data_abstract : public engine::object {
public:
    /// Written through the controller, which also stops the buff dolls' timer.
    bool is_pause = false;
    /// The factors of the battle's clock and of the skeletons'.
    double game_speed = 1;
    double game_speed_kinemo = 1;

    /// The skill or the item that waits for a touched target, or -1.
    int select_skill_index = -1;
    int select_item_index = -1;
    engine::weak<obj::unit::unit> select_src_unit;

private:
    /// The reserved revival: one of game_enum::REVIVAL_TYPE_* or -1, and the share of hit points it restores.
    int revival_type_ = -1;
    double revival_hp_ratio_ = 0;

public:
    /// Counted from 1.
    int wave_phase = 1;

protected:
    int stage_exp_ = 0;

private:
    int gain_gold_ = 0;

protected:
    int gain_gold_using_gold_box_ = 0;

private:
    int gold_per_coin_ = 0;
    int gain_ruby_ = 0;

public:
    /// Revivals of the whole team in this run.
    int revival_count = 0;

protected:
    /// The run's result is paid and recorded: leaving now loses nothing.
    bool did_take_reward_ = false;

private:
    bool is_cleared_ = false;

protected:
    /// Gives the record its start values; a mode extends it for its own fields.
    void init() override;

public:
    /// Starts a new run. A mode extends it to set the stage's experience and coin value. False once cleared.
    virtual bool reset();

protected:
    /// Rolls an appear set; nothing when none of its pieces drops.
    static std::optional<obj::reward_data> make_reward_equipment(int in_appear_set_index);
    /// Adds the team's gold bonuses to the stage's own coin value.
    bool set_gold_per_coin(double in_default_value);

public:
    bool reset_revival() { return reserve_revival(-1, 0); }
    bool reserve_revival(int in_type, double in_hp_ratio);
    bool take_a_gold(int in_wave) { return add_gain_gold(in_wave, gold_per_coin_); }
    /// True; a mode that counts gold by wave answers false for a wave it does not have.
    virtual bool add_gain_gold(int /*in_wave*/, int in_gold) {
        add_gain_gold_internal(in_gold);
        return true;
    }

protected:
    /// False once cleared.
    bool add_gain_gold_internal(int in_gold);

public:
    /// False once cleared.
    bool add_gain_ruby(int in_ruby);
    /// A reward rolled for a kill in that wave.
    virtual std::optional<obj::reward_data> get_random_reward_during_game(int /*in_wave*/) { return std::nullopt; }

protected:
    /// A freshly rolled piece that is not in the bag; null for an index without a row.
    static engine::ref<logic::equipment::info::equipment_info> make_random_equipment(int in_equipment_index);

public:
    /// Ends the record: its counters are dropped and it is not used again.
    virtual bool clear();

    /// One of game_enum::REVIVAL_TYPE_*, or -1.
    int revival_type() const { return revival_type_; }
    double revival_hp_ratio() const { return revival_hp_ratio_; }
    int stage_exp() const { return stage_exp_; }
    int gain_gold() const { return gain_gold_; }
    int total_gain_gold() const { return gain_gold_ + gain_gold_using_gold_box(); }
    int gold_per_coin() const { return gold_per_coin_; }
    int gain_ruby() const { return gain_ruby_; }
    virtual std::vector<obj::reward_data> total_gain_reward_during_game_vec() const { return {}; }
    virtual bool is_boss_appear_phase() const { return false; }

private:
    /// The gold of the gold boxes, which a mode books apart from the coins.
    int gain_gold_using_gold_box() const { return gain_gold_using_gold_box_; }
};

/// A doll is only given while the server is reached.
bool is_buff_doll(const obj::reward_data& in_reward);
/// Half of the kills take one of the rolled rewards out early, never the last one, a boss card or a story note.
/// `in_move` records the taken reward as dropped; the reward is gone when it cannot.
std::optional<obj::reward_data> pull_early(std::vector<obj::reward_data>& io_rolled,
                                           const std::function<bool(obj::reward_data&)>& in_move);

} // namespace packbound::stages
