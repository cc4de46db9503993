#include "game/stages/prologue/stage_prologue.h"

#include "game/common_lib/stage/stage_enum.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/logic/story/story_enum.h"

namespace packbound::stages::prologue {

int stage_prologue::scene_index() const { return logic::story::story_enum::INDEX_SCENE1; }

void stage_prologue::enter_next() { stage_manager::getInstance().change_stage(stage_enum::ID_WORLD); }

} // namespace packbound::stages::prologue
