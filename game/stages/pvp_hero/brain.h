/*
 * Translates between shared in-game code and the duel's own state classes. The mode questions test
 * which state is current, the setters change to one fixed state, and init_game_data supplies the
 * duel's own record, whose free match flag the controller reads.
 */
#pragma once

#include "game/stages/ingame_abstract/brain_abstract.h"
#include "game/stages/pvp_hero/game_data.h"
#include "game/stages/pvp_hero/state/pvp_hero_states.h"

namespace packbound::stages::pvp_hero {

/// Tells shared code which of the duel's states mean what.
class brain : public brain_abstract {
public:
    explicit brain(stage_ingame_abstract* in_stage) : brain_abstract(in_stage) {}

    bool is_ready_mode() const override {
        return is_in<pvp_hero::state::intro::state_intro, pvp_hero::state::intro::state_intro_title_show,
                     pvp_hero::state::intro::state_intro_appear>(*this);
    }
    // The walk up to the opponent already counts as battle. Finding a match and making the monster
    // belong to none of the modes here, so every mode question answers false during them.
    bool is_battle_mode() const override {
        return is_in<pvp_hero::state::battle::state_battle, pvp_hero::state::battle::state_move_for_battle>(*this);
    }
    bool is_result_mode() const override {
        return is_in<pvp_hero::state::result::state_result, pvp_hero::state::result::state_win,
                     pvp_hero::state::result::state_lose>(*this);
    }
    bool is_idle_mode() const override { return is_in<pvp_hero::state::state_idle>(*this); }
    // Built from the other modes, so a state added to one of those three is covered here too.
    bool is_origin_speed_mode() const override { return is_idle_mode() || is_ready_mode() || is_result_mode(); }
    bool is_change_mode_ready_mode() const override {
        return is_in<pvp_hero::state::battle::state_change_mode_ready>(*this);
    }

    // A game starts with the search for an opponent, not with the fight.
    bool set_start_game_state() override { return change_to<pvp_hero::state::battle::state_find_match>(*this); }
    bool set_battle_state() override { return change_to<pvp_hero::state::battle::state_battle>(*this); }
    bool set_change_mode_ready_state() override {
        return change_to<pvp_hero::state::battle::state_change_mode_ready>(*this);
    }
    bool set_idle_state() override { return change_to<pvp_hero::state::state_idle>(*this); }

protected:
    void init_game_data() override { game_data_ = engine::make<pvp_hero::game_data>(); }
};

} // namespace packbound::stages::pvp_hero
