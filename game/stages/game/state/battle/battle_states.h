#pragma once

#include "game/stages/ingame_abstract/state/waiting_states.h"
#include "game/stages/ingame_abstract/state/wave_states.h"

namespace packbound::stages::game::state::battle {

/// Tells the field's own wave states from the other modes', which do nothing off the field's stage.
struct field_states {
    static bool owns(stage_ingame_abstract* in_stage);
};
/// The creep up on a wave that lies under graves; the walk in of a wave of the stage's row; the short wait after a
/// wave and before a boss fight; the hold while a boss changes its form.
using state_monster_hiding = own_state<monster_hiding_abstract, field_states>;
/// The field's walk in, which lets others ask it to name a boss that leads an ordinary wave.
class field_monster_appear : public monster_appear_with<state_monster_hiding> {
public:
    using monster_appear_abstract::show_boss_appear_in_normal_stage;
};
using state_monster_appear = own_state<field_monster_appear, field_states>;
/// Its wait counts the time after the frame's updates.
class state_idle_before_battle : public idle_before_battle_abstract,
                                 public engine::singleton<state_idle_before_battle> {
    bool owns(stage_ingame_abstract* in_stage) const override { return field_states::owns(in_stage); }
    bool counts_time_before_step() const override { return false; }
};
/// The field's hold keeps the time after the monsters are ready before its flags.
struct field_hold_fields {
    double total_time_ = 0;
    double duration_ = 0;
    double battle_state_duration_ = 0;
    double battle_state_total_time_ = 0;
    bool is_battle_state_ = false;
    bool did_change_state_ = false;
};
using state_change_mode_ready = own_state<change_mode_ready_of<field_hold_fields>, field_states>;

/// Draws a wave from the stage's row.
class state_make_monster : public state_make_monster_abstract, public engine::singleton<state_make_monster> {
    void enter(stage_ingame_abstract* in_stage) override;
    bool owns(stage_ingame_abstract* in_stage) const override { return field_states::owns(in_stage); }
    bool traces_retry() const override { return true; }
    bool makes_unloaded_wave_at_once() const override { return true; }
    bool reserve_wave(stage_ingame_abstract* in_stage, bool in_is_retry) override;
    bool makes_new_decorations(stage_ingame_abstract* /*in_stage*/) const override { return is_make_new_deco_; }

    /// Decided once a visit: the boss wave scrolls on past the walls and shadows already made.
    bool is_make_new_deco_ = true;
};

class state_battle : public state_battle_with_pets, public engine::singleton<state_battle> {
    bool owns(stage_ingame_abstract* in_stage) const override { return field_states::owns(in_stage); }
    void mark_wave_cleared(stage_ingame_abstract* in_stage) override;
    void on_wave_cleared(stage_ingame_abstract* in_stage) override;
    void tell_wave_cleared(stage_ingame_abstract* in_stage) override;
    void on_touch_reset(stage_ingame_abstract* in_stage) override;
    void on_fighting(stage_ingame_abstract* in_stage) override;
    void on_failed(stage_ingame_abstract* in_stage) override;

    /// Real seconds towards the next call for help; kept from one fight to the next.
    double monster_revival_time_ = 0;
    /// Only the last stage's boss calls for help.
    bool is_enable_monster_revival_ = false;
};

} // namespace packbound::stages::game::state::battle
