#pragma once

#include "game/ui/common/panel_popup.h"
#include "game/ui/popup/args/monster_detail_arg.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups::monster_detail::list {
class list;
}

namespace packbound::ui::popups::monster_detail {

/// A whole screen on which the enemies of a stage stand side by side, each above its stats.
class monster_detail : public popup_with<monster_detail_arg, panel_popup> {
public:
    monster_detail() : popup_with(true, true, 1) {
        // The close button hides the screen without a sound.
        close_clicks_ = false;
    }

protected:
    /// Keeps the records it was last given.
    void set_arg(const monster_detail_arg& in_arg) override { info_vec_ = in_arg.monster_vec; }

private:
    /// Its loading is the circle and the atlas alone.
    void init() override {
        show_loading_circle(*this);
        make_named_atlas(*this, "popups/monster_detail/monster_detail");
    }
    void init_contents() override;

public:
    /// Once shown: the strip of the records, heard from then on.
    bool show(popup_arg in_arg = {}) override;

private:
    void make_list();
    void onHide() override;
    void keep_close(engine::button* in_close) override { btn_close_ = in_close; }

    engine::ref<engine::button> btn_close_;
    std::vector<obj::unit_index_lv_data> info_vec_;
};

} // namespace packbound::ui::popups::monster_detail
