#pragma once

#include "game/common_lib/stage/stage_abstract.h"

namespace packbound::stages::prologue {

/// The opening scene of a new game in the picture book: recorded as seen, then the hub behind the curtain.
class stage_prologue : public stage_abstract {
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

} // namespace packbound::stages::prologue
