/*
 * Gives the display name of a skill type and the resource path of a skill's skeleton; "fire"
 * becomes "kinemo/skill/fire". Neither keeps any state.
 */
#include "game/logic/skill/skill_enum.h"

#include "game/logic/lang/lang_manager.h"

namespace packbound::logic::skill {

std::string skill_enum::get_type_str(int in_type) {
    switch (in_type) {
    case TYPE_ATTACK: return lang_text(lang_enum::TXT_SKILL_ATTACK);
    case TYPE_SUB: return lang_text(lang_enum::TXT_SKILL_SUB);
    case TYPE_CHARACTER_UNIQUE: return lang_text(lang_enum::TXT_SKILL_ETC);
    default: return "";
    }
}

std::string skill_enum::make_db_path(std::string_view in_filename) {
    return "kinemo/skill/" + std::string(in_filename);
}

} // namespace packbound::logic::skill
