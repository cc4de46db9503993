#pragma once

#include <string>
#include <vector>

#include "engine/runtime/singleton.h"
#include "game/logic/cube/cube_connect_manager.h"
#include "game/logic/cube/cube_enum.h"

namespace packbound::logic::cube {

/// The pity count of one pick kind.
struct cube_fix_grade_info {
    int grade_type = -1;
    int count = 0;
};

/// The pity counters of the paid picks: only GRADE_NORMAL_51 has one. They start at 0 with every launch.
class cube_fix_grade_info_manager : public engine::singleton<cube_fix_grade_info_manager> {
public:
    /// Answers the new count; 0 for a kind without a counter.
    int add_count(int in_grade_type);
    bool reset_count(int in_grade_type);
    /// -1 for a kind without a counter.
    int get_count(int in_grade_type) const;
    bool is_enable_type(int in_grade_type) const;
    /// How many paid picks remain to the sure grade A; empty for a kind without a counter.
    std::string str_desc(int in_grade_type) const;

    void reset();
    /// True when no counter is above 0; false without counters.
    bool is_empty() const;
    const std::vector<cube_fix_grade_info>& item_vec() const { return items_; }
    /// Takes a count from a server answer; false for a kind without a counter. The server keeps no counts, so
    /// nothing calls it.
    bool load_from_server(int in_grade_type, int in_count);

private:
    std::vector<cube_fix_grade_info> items_{{cube_enum::GRADE_NORMAL_51, 0}};
};

} // namespace packbound::logic::cube
