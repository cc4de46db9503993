#include "game/logic/cube/cube_fix_grade_info/cube_fix_grade_info_manager.h"

#include "game/logic/lang/lang_manager.h"

namespace packbound::logic::cube {

bool cube_fix_grade_info_manager::reset_count(int in_grade_type) {
    if (!is_enable_type(in_grade_type)) return false;
    reset();
    return true;
}

std::string cube_fix_grade_info_manager::str_desc(int in_grade_type) const {
    const int remaining = cube_enum::PICK_FIX_GRADE_A_COUNT - count_;
    return is_enable_type(in_grade_type) && remaining > 0 ? lang_text(lang_enum::TXT_CUBE_FIX, remaining)
                                                          : std::string();
}

} // namespace packbound::logic::cube
