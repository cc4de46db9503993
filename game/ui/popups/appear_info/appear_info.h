#pragma once

#include "game/ui/common/panel_popup.h"
#include "game/ui/popup/args/appear_info_arg.h"
#include "game/ui/popups/appear_info/list/list.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups::appear_info {

/// The panel under the grid that names the selected drop; a touch on its ground opens the drop's detail.
class info_detail : public engine::sprite {
public:
    explicit info_detail(engine::texture_atlas* in_atlas) : atlas_(in_atlas) {}

    /// Shows the reward; false for a kind the panel has no presentation for.
    bool set_info(const obj::reward_data& in_reward);

protected:
    void init() override;

private:
    engine::texture_atlas* const atlas_;
    engine::ref<engine::image> img_bg_;
    engine::ref<engine::image> img_slot_bg_;
    engine::ref<engine::sprite> slot_;
    engine::ref<engine::text_field> txt_title_;
    std::optional<obj::reward_data> reward_;
};

/// Everything that drops on one floor, faded where the player has not had it yet, over a panel on the selected drop.
class appear_info : public popup_with<appear_info_arg, panel_popup> {
public:
    bool show(popup_arg in_arg = {}) override;

protected:
    void init() override {
        show_loading_circle(*this);
        ui_util::set_origin_scale3(this);
        make_named_atlas(*this, "popups/appear_info/appear_info");
    }
    void init_contents() override;
    void onHide() override;
    void keep_close(engine::button* in_close) override { btn_close_ = in_close; }

private:
    engine::ref<engine::text_field> txt_title_;
    engine::ref<engine::text_field> txt_desc1_;
    engine::ref<engine::text_field> txt_desc2_;
    engine::ref<engine::image> img_icon_;
    engine::ref<engine::text_field> txt_icon_;
    engine::ref<list::list> list_;
    engine::ref<info_detail> info_detail_;
    engine::ref<engine::button> btn_close_;
};

} // namespace packbound::ui::popups::appear_info
