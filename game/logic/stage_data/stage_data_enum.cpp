/*
 * Gives a difficulty level its localized name, or an empty string for a value that is no level.
 */
#include "game/logic/stage_data/stage_data_enum.h"

#include "game/logic/lang/lang_manager.h"

namespace packbound::logic::stage_data::stage_data_enum {

std::string str_lv(int in_level) {
    // Indexed by level, so the order must follow the level numbers.
    constexpr int NAMES[] = {lang_enum::TXT_LV_NORMAL, lang_enum::TXT_LV_HARD, lang_enum::TXT_LV_VERY_HARD,
                             lang_enum::TXT_LV_BLOOD};
    return is_level(in_level) ? lang_text(NAMES[in_level]) : std::string();
}

} // namespace packbound::logic::stage_data::stage_data_enum
