#pragma once

#include "game/common_lib/stage/stage_abstract.h"

namespace packbound::stages::story {

/// Shows the scene that story_manager has reserved in the picture book, records it as seen, and moves on behind the
/// curtain.
class stage_story : public stage_abstract {
public:
    void show() override;
    void hide() override;

protected:
    void init() override;

private:
    void init_internal();
    void onPlayBgm();
    void onStoryEnd();
    void next_stage();

    bool did_add_event_ = false;
    bool did_action_ = false;
};

} // namespace packbound::stages::story
