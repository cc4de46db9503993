#pragma once

#include <map>
#include <optional>
#include <vector>

#include "game/logic/rebirth_piece/rebirth_piece_data.h"
#include "game/logic/rebirth_piece/rebirth_piece_info.h"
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
    int get_random_type(bool in_include_mp, int in_excepted = -1) const;

private:
    using reward_vec = std::vector<obj::reward_data>;
    using overview_vec = std::vector<logic::rebirth_piece::rebirth_piece_overview_info>;

    /// The values of one point: the start, then the step added, for that many.
    static logic::rebirth_piece::rebirth_piece_stat_data make_stat_data(int in_start, int in_step, int in_count);
    // The rolls by hundred, each given the place's fifth of the hundred (0 to 4): to the fifth hundred, the sixth, the
    // seventh, and with two, three and four dual pieces.
    void make_point_normal(reward_vec& io_rewards, int in_band, int in_bucket) const;
    void make_point_5_high(reward_vec& io_rewards, int in_bucket) const;
    void make_point_5_very_high(reward_vec& io_rewards, int in_bucket) const;
    void make_point_5_dual2(reward_vec& io_rewards, int in_bucket) const;
    void make_point_5_dual3(reward_vec& io_rewards, int in_bucket) const;
    void make_point_5_dual4(reward_vec& io_rewards, int in_bucket) const;
    overview_vec make_overview_point_normal(int in_band, int in_bucket) const;
    overview_vec make_overview_point_5_high(int in_bucket) const;
    overview_vec make_overview_point_5_very_high(int in_bucket) const;
    overview_vec make_overview_point_5_dual2(int in_bucket) const;
    overview_vec make_overview_point_5_dual3(int in_bucket) const;
    overview_vec make_overview_point_5_dual4(int in_bucket) const;
    obj::reward_data make_random_type(int in_point, int in_position) const;
    obj::reward_data make_multi_type(int in_point, int in_from, int in_to) const;
    /// Adds the kind's line at that place of the point's values.
    void push_stat(logic::rebirth_piece::rebirth_piece_info& io_piece, int in_type, int in_point,
                   int in_position) const;
    /// Sorts the piece's lines and wraps it as a drop.
    static obj::reward_data make_reward_data(engine::ref<logic::rebirth_piece::rebirth_piece_info> in_piece);
    logic::rebirth_piece::rebirth_piece_overview_info make_overview_type(int in_type, int in_point, int in_from,
                                                                         int in_to = -1) const;
    logic::rebirth_piece::rebirth_piece_overview_info make_overview_multi_type(int in_point, int in_from,
                                                                               int in_to) const;

    std::map<int, logic::rebirth_piece::rebirth_piece_data> tables_;
};

} // namespace packbound::stages::infinite_bridge
