#pragma once

#include <map>
#include <optional>
#include <vector>

#include "game/logic/rebirth_piece/rebirth_piece_data.h"
#include "game/obj/reward/logic/reward_data.h"

namespace packbound::stages::infinite_bridge {

/// How many pieces of each sort a keeper drops.
struct rebirth_piece_drop_count {
    int single_count = 0;
    int multi_count = 0;
};

/// What the keeper of a floor drops, rolled or only described: the floor's hundred sets the pieces' point, and its
/// place within the hundred how many pieces come and how high their values lie.
class util_rebirth_piece {
public:
    util_rebirth_piece();

    /// Fills an empty list with the keeper's pieces; false for a list that holds something, or below the rebirth floor.
    bool make(std::vector<obj::reward_data>* io_rewards, int in_floor) const;
    std::optional<rebirth_piece_drop_count> get_drop_count(int in_floor) const;
    /// Each kind that may drop, once, with the range of its values.
    std::optional<std::vector<logic::rebirth_piece::rebirth_piece_overview_info>>
    make_overview_info(int in_floor) const;
    /// A stat kind drawn at random, other than the one excepted; MP only where asked for. -1 when none is found.
    static int get_random_type(bool in_include_mp, int in_excepted = -1);

private:
    /// One piece of a drop: a single one at a fixed place in its value list, or a dual one whose two places are drawn.
    struct piece_plan {
        bool is_dual;
        int from;
        int to;
    };
    struct drop_plan {
        int point;
        std::vector<piece_plan> pieces;
    };

    static std::optional<drop_plan> plan_of(int in_floor);
    int value(int in_type, int in_point, int in_position) const;
    obj::reward_data make_random_type(int in_point, int in_position) const;
    obj::reward_data make_multi_type(int in_point, int in_from, int in_to) const;

    std::map<int, logic::rebirth_piece::rebirth_piece_data> tables_;
};

} // namespace packbound::stages::infinite_bridge
