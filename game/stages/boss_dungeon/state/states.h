#pragma once

#include "engine/runtime/singleton.h"
#include "game/stages/boss_dungeon/state/act_states.h"
#include "game/stages/dungeon/state/states.h"

namespace packbound::stages::boss_dungeon {

class act_stage;
namespace scene {
class ui_scene;
}
namespace state {
class state_move_bridge;
/// The boss dungeon's timed hand-over.
class state_bridge final : public stages::bridge_state_abstract, public engine::singleton<state_bridge> {
    bool owns(stage_ingame_abstract* in_stage) const override;
};
/// The boss dungeon's rest while the stage is left: the HUD's buttons are off.
class state_idle final : public stages::idle_state_abstract, public engine::singleton<state_idle> {
    bool owns(stage_ingame_abstract* in_stage) const override;
};
} // namespace state
namespace state::intro {
class state_intro_title_show;
class state_intro_item_take;
class state_intro;
} // namespace state::intro
namespace state::battle {
class state_make_monster;
class state_go_to_battle;
class state_monster_appear;
class state_battle;
class state_act_clear;
class state_revival_wait;
class state_change_mode_ready;
/// The pause after an act: the HUD's buttons are off and only the HUD moves.
class state_idle_before_battle final : public stages::idle_before_battle_abstract,
                                       public engine::singleton<state_idle_before_battle> {
    bool owns(stage_ingame_abstract* in_stage) const override;
    // The mode has no clouds.
    bool updates_clouds() const override { return false; }
    // The HUD moves on before the pause counts the frame.
    bool counts_time_before_step() const override { return false; }
};
} // namespace state::battle
namespace state::boss_stage {
class state_boss_stage_clear;
} // namespace state::boss_stage
namespace state::result {
class state_dungeon_clear;
class state_dungeon_fail;
class state_result;
class state_go_to_next;
} // namespace state::result

/// The boss dungeon's states, by the names that the shared ten-act states use.
struct states {
    using ui_scene = boss_dungeon::scene::ui_scene;
    using state_intro_title_show = boss_dungeon::state::intro::state_intro_title_show;
    using state_intro_item_take = boss_dungeon::state::intro::state_intro_item_take;
    using state_intro = boss_dungeon::state::intro::state_intro;
    using state_move_bridge = boss_dungeon::state::state_move_bridge;
    using state_make_monster = boss_dungeon::state::battle::state_make_monster;
    using state_go_to_battle = boss_dungeon::state::battle::state_go_to_battle;
    using state_monster_appear = boss_dungeon::state::battle::state_monster_appear;
    using state_battle = boss_dungeon::state::battle::state_battle;
    using state_act_clear = boss_dungeon::state::battle::state_act_clear;
    using state_revival_wait = boss_dungeon::state::battle::state_revival_wait;
    using state_boss_stage_clear = boss_dungeon::state::boss_stage::state_boss_stage_clear;
    using state_dungeon_clear = boss_dungeon::state::result::state_dungeon_clear;
    using state_dungeon_fail = boss_dungeon::state::result::state_dungeon_fail;
    using state_result = boss_dungeon::state::result::state_result;
    using state_go_to_next = boss_dungeon::state::result::state_go_to_next;
    using state_bridge = boss_dungeon::state::state_bridge;
    using state_idle = boss_dungeon::state::state_idle;
    /// The pause after an act.
    using state_act_pause = boss_dungeon::state::battle::state_idle_before_battle;
    /// Between two runs: the dungeon's idle state, which leaves this stage as it is.
    using state_retry_idle = stages::dungeon::state_idle;
    using state_change_mode_ready = boss_dungeon::state::battle::state_change_mode_ready;
    /// The stage while it is this mode's; null for any other.
    static boss_dungeon::act_stage* owner(stage_ingame_abstract* in_stage);
    /// Refills the groups for the act now played; false without a table row.
    static bool reset_appear_count(boss_dungeon::act_stage& in_stage);
    /// The group loader's watchdog carries the time of earlier visits and is cleared only when it fires.
    static constexpr bool CLEARS_WATCHDOG_ON_ENTER = false;
    /// The walk into battle and the pause after an act set what follows before the length.
    static constexpr bool SETS_NEXT_BEFORE_LENGTH = true;
};

namespace state::intro {
/// The first state of every run: the team takes its places and the title shows.
class state_intro_title_show final : public boss_dungeon::act::state_intro_title_show<states>,
                                     public engine::singleton<state_intro_title_show> {};

/// Lays the gifts on the field and waits until the player has picked them up.
class state_intro_item_take final : public boss_dungeon::act::state_intro_item_take<states>,
                                    public engine::singleton<state_intro_item_take> {};

/// The lobby is open; the controller leaves this on its start.
class state_intro final : public boss_dungeon::act::state_intro<states>, public engine::singleton<state_intro> {};
} // namespace state::intro

namespace state {
/// The team walks over the bridge to the next act.
class state_move_bridge final : public boss_dungeon::act::state_move_bridge<states>,
                                public engine::singleton<state_move_bridge> {};
} // namespace state

namespace state::battle {
/// Makes one group of the current act.
class state_make_monster final : public boss_dungeon::act::state_make_monster<states>,
                                 public engine::singleton<state_make_monster> {
    /// Reserves one group of the current act in the stage's monster list.
    bool reserve_wave(stage_ingame_abstract* in_stage, bool in_is_retry) override;
};

/// An act's first group comes down with the bridge into its places.
class state_go_to_battle final : public boss_dungeon::act::state_go_to_battle<states>,
                                 public engine::singleton<state_go_to_battle> {
public:
    /// Puts every monster of the group into the boss panel and shows it; a later group's does the same.
    static bool set_boss_info(act_stage& in_stage);
};

/// A later group of an act shows up where it stands.
class state_monster_appear final : public boss_dungeon::act::state_monster_appear<states>,
                                   public engine::singleton<state_monster_appear> {};
class state_change_mode_ready final : public stages::change_mode_ready_abstract,
                                      public engine::singleton<state_change_mode_ready> {
    bool owns(stage_ingame_abstract* in_stage) const override;
    // The mode has no clouds.
    bool updates_clouds() const override { return false; }
};

/// The fight.
class state_battle final : public boss_dungeon::act::state_battle<states>, public engine::singleton<state_battle> {};

/// Between two acts: the drops are gathered and the living team is healed.
class state_act_clear final : public boss_dungeon::act::state_act_clear<states>,
                              public engine::singleton<state_act_clear> {};

/// The team has fallen: a revival is offered while there is one.
class state_revival_wait final : public boss_dungeon::act::state_revival_wait<states>,
                                 public engine::singleton<state_revival_wait> {};
} // namespace state::battle

namespace state::boss_stage {
/// The tenth act is cleared.
class state_boss_stage_clear final : public boss_dungeon::act::state_boss_stage_clear<states>,
                                     public engine::singleton<state_boss_stage_clear> {};
} // namespace state::boss_stage

namespace state::result {
/// The run is won: everybody gathers for the result.
class state_dungeon_clear final : public boss_dungeon::act::state_dungeon_clear<states>,
                                  public engine::singleton<state_dungeon_clear> {};

/// The run is lost: the team walks in for the result.
class state_dungeon_fail final : public boss_dungeon::act::state_dungeon_fail<states>,
                                 public engine::singleton<state_dungeon_fail> {};

/// Pays the cleared acts and opens the result.
class state_result final : public boss_dungeon::act::state_result<states>, public engine::singleton<state_result> {};

/// The team walks off the top of the screen; then the next run starts.
class state_go_to_next final : public boss_dungeon::act::state_go_to_next<states>,
                               public engine::singleton<state_go_to_next> {};
} // namespace state::result

} // namespace packbound::stages::boss_dungeon
