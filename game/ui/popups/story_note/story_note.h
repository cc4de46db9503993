#pragma once

#include "game/ui/popup/args/story_note_arg.h"
#include "game/ui/popup/vexel/popup.h"
#include "game/ui/popup/vexel/popup_taking.h"

namespace packbound {
class user_pic;
}

namespace packbound {
class txt_multiline;
}

namespace packbound::ui::popups::story_note {

/// One note about the game's world: an old sheet with the words laid over it. Any touch closes it.
class story_note : public popup_taking<story_note_arg, popup_base> {
public:
    static constexpr double WIDTH = 654;
    static constexpr double HEIGHT = 822;

    story_note();

protected:
    /// Only a given argument names the note; a showing without one keeps the note, or none.
    void set_arg(const story_note_arg& in_arg) override;

private:
    void init() override;
    void init_contents() override;

public:
    bool show(popup_arg in_arg = {}) override;
    bool hide(bool in_use_tween = true) override;

private:
    void onHide() override;
    void on_dispose() override;

    engine::ref<user_pic> pic_;
    std::vector<engine::ref<engine::text_field>> txt_vec_;
    std::vector<engine::ref<txt_multiline>> txt_multiline_vec_;
    int note_index_ = -1;
    int note_index_last_ = -1;
    /// Kept, though a note never leads to another.
    bool need_show_arrow_ = false;
};

} // namespace packbound::ui::popups::story_note
