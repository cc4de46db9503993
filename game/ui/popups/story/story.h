#pragma once

#include "game/ui/popup/args/story_arg.h"
#include "game/ui/popup/vexel/popup.h"

namespace packbound::stages::prologue {
class action_btn;
class story_img;
} // namespace packbound::stages::prologue

namespace packbound::ui::popups::story {

/// The picture book: one scene of the story, turned page by page to its start button, or skipped.
class story : public popup_with<story_arg> {
public:
    story() : popup_with(true, true, 1) {}

protected:
    void set_arg(const story_arg& in_arg) override { story_index_ = in_arg.story_index; }

private:
    void init() override {
        show_loading_circle(*this);
        make_named_atlas(*this, "prologue/prologue");
    }
    void init_contents() override;
    void init_controls();

public:
    bool show(popup_arg in_arg = {}) override;
    /// Always fades, and announces the end of the scene at once.
    bool hide(bool in_use_tween = true) override;

private:
    void refresh_buttons();
    void onHide() override;
    void turn_page(int in_offset);
    void ask_to_skip();
    void finish();
    /// Opens once both the controls and every picture of the scene are there.
    void check_complete_load();
    void on_dispose() override;

    engine::ref<stages::prologue::story_img> story_;
    engine::ref<stages::prologue::action_btn> skip_;
    engine::ref<stages::prologue::action_btn> start_;
    engine::ref<engine::button> btn_arrow_left_;
    engine::ref<engine::button> btn_arrow_right_;
    engine::ref<engine::text_field> txt_page_;
    int story_index_ = -1;
    bool is_loaded_normal_ = false;
    bool is_loaded_story_ = false;
};

} // namespace packbound::ui::popups::story
