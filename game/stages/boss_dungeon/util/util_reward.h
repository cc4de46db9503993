#pragma once

#include "game/stages/ingame_abstract/util/util_reward_abstract.h"

#include <optional>
#include <vector>

namespace packbound::obj {
class monster_data;
}

namespace packbound::stages::boss_dungeon {
class act_game_data;
}

namespace packbound::stages::boss_dungeon::util {

/// What a boss dungeon kill drops: coins from bosses only, now and then a card, and from the last boss the clear reward
/// of the row, which may be a random boss deck under a catch-up rule. Everything is booked to its act as it drops.
class util_reward : public util_reward_abstract {
public:
    bool make_reward_after_monster_dead(stage_ingame_abstract* in_stage, double in_src_x, double in_src_y,
                                        double in_offset, bool in_is_last_monster, int in_monster_index) override;
    bool make_reward_after_boss_dead(stage_ingame_abstract* in_stage, double in_src_x, double in_src_y,
                                     int in_monster_index) override;

    /// What the row's clear reward becomes for this player; nothing for a row without one.
    static std::optional<obj::reward_data> get_clear_data(int in_row, const std::optional<obj::reward_data>& in_reward);
    /// A random boss deck for that row, or nothing when the catch-up rule withholds it or none is left.
    static std::optional<obj::reward_data> get_deck_random(int in_row);
    /// Whether a row grants a deck when the player holds that many of the listed ones (draws where no line decides).
    static bool is_enable_have_deck_random(int in_row, int in_owned);
    /// Mostly the monster's own card, sometimes one of the dungeon's; without a monster, a boss's picked at random.
    static std::optional<obj::reward_data> get_random_card_data(const obj::monster_data* in_monster);
    /// Up to a hundred tries at a candidate, past the grade-B decks from row 20 on; nothing when every try is refused.
    static std::optional<obj::reward_data> get_deck_random_internal(int in_row, const std::vector<int>& in_candidates);

private:
    /// Books a drop to an act and throws it onto the field; false where it cannot be booked.
    bool make_reward_internal(stage_ingame_abstract* in_stage, act_game_data* in_game_data, double in_src_x,
                              double in_src_y, double in_offset, int in_act, int in_type, int in_index,
                              double in_value);
};

} // namespace packbound::stages::boss_dungeon::util
