#pragma once

// What the ten-act states do, for a mode's own states to instantiate.
#include "game/stages/boss_dungeon/state/battle_states_impl.h"
#include "game/stages/boss_dungeon/state/intro_states_impl.h"
#include "game/stages/boss_dungeon/state/result_states_impl.h"

/// Makes the ten-act states of a mode whose own states `Mode` names.
#define PACKBOUND_ACT_STATES(Mode)                                                                                     \
    template class act_state<Mode>;                                                                                    \
    template class state_intro_title_show<Mode>;                                                                       \
    template class state_intro_item_take<Mode>;                                                                        \
    template class state_intro<Mode>;                                                                                  \
    template class state_move_bridge<Mode>;                                                                            \
    template class state_make_monster<Mode>;                                                                           \
    template class state_go_to_battle<Mode>;                                                                           \
    template class state_monster_appear<Mode>;                                                                         \
    template class state_battle<Mode>;                                                                                 \
    template class state_act_clear<Mode>;                                                                              \
    template class state_revival_wait<Mode>;                                                                           \
    template class state_boss_stage_clear<Mode>;                                                                       \
    template class state_dungeon_clear<Mode>;                                                                          \
    template class state_dungeon_fail<Mode>;                                                                           \
    template class state_result<Mode>;                                                                                 \
    template class state_go_to_next<Mode>
