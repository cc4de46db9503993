#pragma once

#include "game/stages/story/stage_story.h"

namespace packbound::stages::prologue {

/// The opening scene of a new game.
class stage_prologue : public stages::stage_picture_book {
protected:
    int scene_index() const override;
    void enter_next() override;
};

} // namespace packbound::stages::prologue
