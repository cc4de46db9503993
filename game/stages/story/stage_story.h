#pragma once

#include "game/common_lib/stage/stage_abstract.h"
#include "game/logic/util/timeout_obj.h"

namespace packbound::stages {

/// Shows one scene of the story in the picture book, records it as seen, and moves on behind the curtain.
class stage_picture_book : public stage_abstract {
public:
    void show() override;
    void hide() override;

protected:
    virtual int scene_index() const = 0;
    /// Runs once the curtain has closed.
    virtual void next_stage() = 0;
    void setup() override;

private:
    void init_internal();
    void onPlayBgm();
    void onStoryEnd();

    timeout_obj opening_;
    bool did_add_event_ = false;
    bool did_action_ = false;
};

/// The scene that story_manager has reserved.
class stage_story : public stage_picture_book {
public:
    void show() override;
    void hide() override;

protected:
    int scene_index() const override;
    void next_stage() override;
};

} // namespace packbound::stages
