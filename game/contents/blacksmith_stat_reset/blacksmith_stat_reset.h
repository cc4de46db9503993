/*
 * Declares the screen that leads a piece through its stat reset, with four panels taking turns.
 * The picker's choice goes to the overview, its confirmation opens the controls, a paid reset
 * brings in the result page, and after a pause the picker returns with the same piece.
 */
#pragma once

#include <optional>

#include "game/logic/util/timeout_obj.h"
#include "game/ui/common/panel_popup.h"

namespace packbound {
class decoration;
}
namespace packbound::logic::equipment::info {
class equipment_info;
}

namespace packbound::contents::blacksmith_stat_reset {

namespace overview {
class overview;
}
namespace equipment {
class equipment;
}
namespace control {
class control;
}
namespace result {
class result;
}

/// Stat reset: pick a piece, pay Starstones to roll its stats again, and watch the new ones come in.
class blacksmith_stat_reset : public panel_popup {
public:
    blacksmith_stat_reset();
    ~blacksmith_stat_reset() override;

    bool show(popup_arg in_arg = {}) override;
    bool hide(bool in_use_tween = true) override;

private:
    using equipment_info = logic::equipment::info::equipment_info;

    void onHide() override;
    void on_dispose() override;

    void init() override {
        show_loading_circle(*this);
        ui_util::set_origin_scale3(this);
        make_named_atlas(*this, "popups/blacksmith_stat_reset/blacksmith_stat_reset");
    }
    void init_contents() override;

    void show_picker(equipment_info* in_current);
    void on_select(equipment_info* in_piece);
    void on_select_ok(equipment_info* in_piece);
    // Turns off touches on the group; on_return or the next show turns them on again.
    void on_show_result();
    void on_continue();
    // Reads the piece back from the controls after hiding them, so hiding must not clear it.
    void on_return();

    engine::ref<engine::image> img_bg_top_;
    engine::ref<engine::image> img_bg_btm_;
    engine::ref<engine::image> img_icon_;
    engine::ref<decoration> deco_doll_;
    engine::ref<engine::button> btn_close_;
    // Null until the contents are built; onHide takes it as the sign that the panels have
    // listeners to remove.
    engine::ref<equipment::equipment> equipment_;
    engine::ref<overview::overview> overview_;
    engine::ref<control::control> control_;
    engine::ref<result::result> result_;
    /// Made last in the build, after the close button.
    std::optional<timeout_obj> continue_;
};

} // namespace packbound::contents::blacksmith_stat_reset
