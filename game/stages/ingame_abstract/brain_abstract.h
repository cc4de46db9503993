#pragma once

#include "game/logic/game/game_enum.h"
#include "game/stages/ingame_abstract/game_data_abstract.h"
#include "game/stages/ingame_abstract/stage_ingame_abstract.h"

#include <memory>

namespace packbound::stages {

class hand_over_state;

/// Owns a battle's state machine and the record of its run, and tells shared code which phase the mode is in.
class brain_abstract : public engine::event_dispatcher {
public:
    explicit brain_abstract(stage_ingame_abstract* in_stage)
        : state_machine_(std::make_unique<battle_state_machine>(in_stage)) {}

protected:
    /// The mode's own making; runs last when the brain is made, after its record.
    void init() override {}
    /// Makes the mode's record of a run into `game_data_`; runs first when the brain is made.
    virtual void init_game_data() {}

public:
    /// The team runs on to its next fight.
    virtual bool is_ready_mode() const { return false; }
    /// The fight is on: only now do skills, potions and bullets work.
    virtual bool is_battle_mode() const { return false; }
    virtual bool is_result_mode() const { return false; }
    /// The team has fallen and the run waits for a revival or for the player to give up.
    virtual bool is_result_fail_mode() const { return false; }
    /// The stage waits between two runs.
    virtual bool is_idle_mode() const { return false; }
    virtual bool is_monster_hiding_mode() const { return false; }
    /// The speed setting is ignored.
    virtual bool is_origin_speed_mode() const { return false; }
    /// A monster is about to change its form.
    virtual bool is_change_mode_ready_mode() const { return false; }
    /// Which drops open their popup when touched.
    virtual int get_take_reward_mode_type() const { return game_enum::TAKE_REWARD_MODE_TYPE_NONE; }

    // Each answers false in a mode without that state.
    virtual bool set_start_game_state() { return false; }
    virtual bool set_battle_state() { return false; }
    virtual bool set_ready_battle_boss_stage_state() { return false; }
    virtual bool set_monster_appear_state() { return false; }
    virtual bool set_change_mode_ready_state() { return false; }
    virtual bool set_idle_state() { return false; }

    /// Drops the states, with no state exited, and ends and drops the run's record: from then on every query and
    /// every setter answers false. The brain goes with the visit right after.
    virtual bool clear() {
        // A state that ends the visit is still running inside the machine, so the machine outlives the brain's hold.
        if (state_machine_) dropped_state_machine_ = std::move(state_machine_);
        if (game_data_) game_data_->clear();
        game_data_.dispose_and_reset();
        return true;
    }

    /// Null once cleared.
    battle_state_machine* state_machine() const { return state_machine_.get(); }
    game_data_abstract* game_data() const { return game_data_; }
    /// While set, the stage leaves the skeletons' clock alone.
    bool is_ani_individual_mode() const { return is_ani_individual_mode_; }
    void is_ani_individual_mode(bool in_is_ani_individual_mode) { is_ani_individual_mode_ = in_is_ani_individual_mode; }
    bool is_use_obj_state() const { return is_battle_mode(); }

private:
    std::unique_ptr<battle_state_machine> state_machine_;

protected:
    engine::ref<game_data_abstract> game_data_;

private:
    bool is_ani_individual_mode_ = false;
    /// Holds the states that `clear` dropped until the brain goes.
    std::unique_ptr<battle_state_machine> dropped_state_machine_;

    /// When the brain is made: the run's record first, then the mode's own making.
    void made() override {
        init_game_data();
        init();
    }
};

// How a mode answers from its own states: whether one of them is current, and the move to one. Both are false once
// the brain is cleared.
template <class... States> bool is_in(const brain_abstract& in_brain) {
    const battle_state_machine* const machine = in_brain.state_machine();
    return machine && ((machine->current_state() == &engine::instance<States>()) || ...);
}
template <class State> bool change_to(brain_abstract& in_brain) {
    battle_state_machine* const machine = in_brain.state_machine();
    if (!machine) return false;
    machine->change_state(&engine::instance<State>());
    return true;
}

} // namespace packbound::stages
