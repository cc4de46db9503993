#pragma once

#include "engine/runtime/singleton.h"
#include "game/stages/ingame_abstract/state/battle_steps.h"

// The rebirth: the hero alone against the keeper in the hall at the end of a floor. Every wait counts real seconds.
namespace packbound::stages::infinite_bridge {

/// The room turns into the rebirth's hall; the controller goes on once it has.
class state_rebirth_change_bg : public battle_state, public engine::singleton<state_rebirth_change_bg> {
    void enter(stage_ingame_abstract* in_stage) override;
};

/// The keeper is announced, and the hero restored.
class state_rebirth_intro : public battle_state, public engine::singleton<state_rebirth_intro> {
public:
    /// Real seconds.
    static constexpr double DURATION = 1;

private:
    void enter(stage_ingame_abstract* in_stage) override;
    void execute(stage_ingame_abstract* in_stage, double in_elapsed_time) override;

    double total_time_ = 0;
};

/// The party steps back down the hall.
class state_rebirth_intro_move_back : public battle_state, public engine::singleton<state_rebirth_intro_move_back> {
public:
    /// Units per real second.
    static constexpr double VEL = 200;

private:
    void enter(stage_ingame_abstract* in_stage) override;
    void execute(stage_ingame_abstract* in_stage, double in_elapsed_time) override;

    double target_y_ = 0;
};

/// The keeper is made; the controller goes on once it has loaded.
class state_rebirth_keeper_make : public battle_state, public engine::singleton<state_rebirth_keeper_make> {
    void enter(stage_ingame_abstract* in_stage) override;
};

/// The keeper walks down into the hall.
class state_rebirth_keeper_appear : public battle_state, public engine::singleton<state_rebirth_keeper_appear> {
public:
    /// Units per real second.
    static constexpr double VEL = 200;

private:
    void enter(stage_ingame_abstract* in_stage) override;
    void execute(stage_ingame_abstract* in_stage, double in_elapsed_time) override;

    double target_y_ = 0;
};

class state_rebirth_ready : public battle_state, public engine::singleton<state_rebirth_ready> {
    void enter(stage_ingame_abstract* in_stage) override;
    void execute(stage_ingame_abstract* in_stage, double in_elapsed_time) override;
    void exit(stage_ingame_abstract* in_stage) override;

    double total_time_ = 0;
};

/// The duel, without the pets.
class state_rebirth_battle : public battle_state, public engine::singleton<state_rebirth_battle> {
    void enter(stage_ingame_abstract* in_stage) override;
    void execute(stage_ingame_abstract* in_stage, double in_elapsed_time) override;
};

/// The keeper has fallen: its pieces are the player's and the bridge starts over.
class state_rebirth_clear : public battle_state, public engine::singleton<state_rebirth_clear> {
public:
    /// The longest wait for the pieces to be picked up, in real seconds.
    static constexpr double DURATION = 10;

private:
    void enter(stage_ingame_abstract* in_stage) override;
    void execute(stage_ingame_abstract* in_stage, double in_elapsed_time) override;
    void exit(stage_ingame_abstract* in_stage) override;

    double total_time_ = 0;
};

class state_rebirth_result : public battle_state, public engine::singleton<state_rebirth_result> {
    void enter(stage_ingame_abstract* in_stage) override;
    void execute(stage_ingame_abstract* in_stage, double in_elapsed_time) override;

    double total_time_ = 0;
    once leave_;
};

/// The hero has fallen; a second later a revival is offered.
class state_rebirth_fail : public battle_state, public engine::singleton<state_rebirth_fail> {
    void enter(stage_ingame_abstract* in_stage) override;
    void execute(stage_ingame_abstract* in_stage, double in_elapsed_time) override;

    double total_time_ = 0;
    once offer_;
};

} // namespace packbound::stages::infinite_bridge
