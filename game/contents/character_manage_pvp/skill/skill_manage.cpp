#include "game/contents/character_manage_pvp/skill/skill_manage.h"

#include "game/contents/character_manage/layout.h"

namespace packbound::contents::character_manage_pvp::skill {

skill_manage::skill_manage(engine::texture_atlas* in_atlas)
    : character_manage::skill::skill_manage(
          TYPE, in_atlas, {0, 0, character_manage::duel::FRAME.x, character_manage::duel::FRAME.y}, true) {}

} // namespace packbound::contents::character_manage_pvp::skill
