/*
 * Declares the popup that switches difficulty: a choice in the row list is applied at once, while
 * the refresh event waits for hide, which compares the current level with the one found at show.
 */
#pragma once

#include "game/ui/common/panel_popup.h"
#include "game/ui/popups/level_select/tab/tab_list.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups::level_select {

/// Chooses the campaign's difficulty. A change is announced once, when the screen closes.
class level_select : public panel_popup {
public:
    bool hide(bool in_use_tween = true) override;
    bool show(popup_arg in_arg = {}) override;

protected:
    void init() override {
        show_loading_circle(*this);
        make_named_atlas(*this, "popups/level_select/level_select");
    }
    void init_contents() override;
    void onHide() override;
    void keep_close(engine::button* in_close) override { btn_close_ = in_close; }

private:
    engine::ref<engine::text_field> txt_help_;
    engine::ref<engine::button> btn_close_;
    engine::ref<tab::tab_list> tab_list_;
    // The level in force at show; going from 0 to 2 and back to 0 therefore announces nothing.
    int origin_level_ = -1;
};

} // namespace packbound::ui::popups::level_select
