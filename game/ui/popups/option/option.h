#pragma once

#include <vector>

#include "game/ui/common/panel_popup.h"

namespace packbound::ui::popups::option {

namespace btn {
class btn_abstract;
}

/// The sound settings, the cloud save and the outside links, over the player's id and the game's version.
class option : public panel_popup {
public:
    enum btn_type {
        BTN_TYPE_BGM,
        BTN_TYPE_EFFECT,
        BTN_TYPE_SAVE,
        BTN_TYPE_LEVEL_SELECT,
        BTN_TYPE_REVIEW,
        BTN_TYPE_CREDIT,
        BTN_TYPE_FACEBOOK = 8,
    };

    option();

private:
    void init() override {
        show_loading_circle(*this);
        make_named_atlas(*this, "popups/option/option");
    }
    void init_contents() override;
    bool refresh_pos(double in_offset_x, double in_offset_y) override;
    void onHide() override;

public:
    bool show(popup_arg in_arg = {}) override;

private:
    void keep_close(engine::button* in_close) override { btn_close_ = in_close; }

    engine::ref<engine::image> img_icon_;
    engine::ref<engine::text_field> txt_title_;
    engine::ref<engine::text_field> txt_maker_;
    engine::ref<engine::text_field> txt_user_id_;
    engine::ref<engine::text_field> txt_version_;
    engine::ref<engine::button> btn_close_;
    /// The grid's buttons in the order that the layout placed them.
    std::vector<engine::ref<btn::btn_abstract>> btn_vec_;
};

} // namespace packbound::ui::popups::option
