#pragma once

#include "game/contents/character_manage/skill/info_skill.h"

namespace packbound::contents::character_manage::pet::info {

/// A pet's skill shows on the same panel as the hero's.
using info_skill = skill::info::info_skill;

} // namespace packbound::contents::character_manage::pet::info
