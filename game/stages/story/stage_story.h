#pragma once

#include "game/common_lib/stage/stage_abstract.h"

namespace packbound::stages {

/// Shows one scene of the story in the picture book, records it as seen, and moves on behind the curtain.
class stage_picture_book : public stage_abstract {
public:
    void show() override;
    void hide() override;

protected:
    virtual int scene_index() const = 0;
    /// Where the game goes once the curtain has closed.
    virtual void enter_next() = 0;
    /// Runs on a loaded show, after the music has started and before the stage is shown.
    virtual void on_loaded_show() {}
    /// Runs on leaving a loaded stage, before the book is taken down.
    virtual void on_clear() {}
    void init() override;

private:
    void init_internal();
    void onPlayBgm();
    void onStoryEnd();
    /// Records the scene as seen and closes the curtain before going on.
    void next_stage();

    bool did_add_event_ = false;
    bool did_action_ = false;
};

namespace story {

/// The scene that story_manager has reserved.
class stage_story : public stage_picture_book {
protected:
    int scene_index() const override;
    void enter_next() override;
    void on_loaded_show() override;
    void on_clear() override;
};

} // namespace story

} // namespace packbound::stages
