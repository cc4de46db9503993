#pragma once

#include "game/contents/character_manage/character_manage.h"
#include "game/contents/character_manage/skill/skill_manage.h"

namespace packbound::contents::character_manage_pvp::skill {

/// The duel loadout editor's skill part: the one skill the hero takes into a duel.
class skill_manage : public character_manage::skill_manage {
public:
    static constexpr int TYPE = character_manage::character_manage::TYPE_SKILL_MANAGE;

    /// Fills the editor's frame.
    explicit skill_manage(engine::texture_atlas* in_atlas);
};

} // namespace packbound::contents::character_manage_pvp::skill
