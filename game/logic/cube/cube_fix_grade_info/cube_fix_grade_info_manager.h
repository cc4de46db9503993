#pragma once

#include <string>

#include "engine/runtime/singleton.h"
#include "game/logic/cube/cube_connect_manager.h"
#include "game/logic/cube/cube_enum.h"

namespace packbound::logic::cube {

/// The pity counter of the paid GRADE_NORMAL_51 pick, the only kind that has one. It starts at 0 with every launch.
class cube_fix_grade_info_manager : public engine::singleton<cube_fix_grade_info_manager> {
public:
    bool is_enable_type(int in_grade_type) const { return in_grade_type == cube_enum::GRADE_NORMAL_51; }
    /// -1 for a kind without a counter.
    int get_count(int in_grade_type) const { return is_enable_type(in_grade_type) ? count_ : -1; }
    /// Answers the new count; 0 for a kind without a counter.
    int add_count(int in_grade_type) {
        if (!is_enable_type(in_grade_type)) return 0;
        ++count_;
        cube_connect_manager::getInstance().pick_count_add(in_grade_type);
        return count_;
    }
    bool reset_count(int in_grade_type);
    /// How many paid picks remain to the sure grade A; empty for a kind without a counter.
    std::string str_desc(int in_grade_type) const;

    bool is_empty() const { return count_ == 0; }
    void reset() { count_ = 0; }

private:
    int count_ = 0;
};

} // namespace packbound::logic::cube
