#pragma once

#include <string>
#include <vector>

#include "game/contents/pvp_hero/logic/ranking_data.h"

namespace packbound::contents::pvp_hero::logic::ranking {

using packbound::logic::pvp_hero::ranking_data;

/// The duel ranking as it has arrived so far: one record for each player, lowest rank first. Answers only add or
/// update records.
class ranking_list {
public:
    /// Merges a ranking answer: after a first element that is not read, groups of uid, wins, losses, rank and db index.
    /// Groups without a uid or with a negative db index are skipped. Then asks for the names of the uids read.
    bool set_info_from_server(const std::vector<std::string>* in_array);
    /// Merges a names answer: after a first element that is not read, pairs of uid and name.
    bool set_name_from_server(const std::vector<std::string>* in_array);

    const std::vector<ranking_data>& item_vec() const { return item_vec_; }
    int size() const { return static_cast<int>(item_vec_.size()); }
    /// The rank of the last record, -1 without one.
    int last_rank() const { return item_vec_.empty() ? -1 : item_vec_.back().rank; }

private:
    std::vector<ranking_data> item_vec_;
};

} // namespace packbound::contents::pvp_hero::logic::ranking
