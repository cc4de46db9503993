/*
 * Shows one picture with a close button and notes in the save data that it has been shown. init
 * asks for the atlas, init_contents lays out the picture and the button, and a tap on the button
 * runs onClose, which hides the popup; onHide then removes it from the manager.
 */
#include "game/ui/popups/update_notice/update_notice.h"

#include "game/common_lib/image/embed_image_names.h"
#include "game/logic/game/save_data.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups {
namespace {

constexpr engine::point CLOSE_BUTTON{581, -39};

} // namespace

void update_notice::init() {
    show_loading_circle(*this);
    ui_util::set_origin_scale3(this);
    make_named_atlas(*this, "popups/update_notice/update_notice");
}

void update_notice::init_contents() {
    init_group();
    img_bg_ = ui_util::init_img(group_, atlas_, "bg");
    ui_util::init_btn(group_, common_atlas(), embed_image_common_name::btn_close3, "", {this, &update_notice::onClose},
                      CLOSE_BUTTON.x, CLOSE_BUTTON.y, true);
    complete_init();
}

bool update_notice::show(popup_arg in_arg) {
    if (!panel_popup::show(in_arg)) return false;
    remove_click_event();
    // Marked on showing, not on closing, and skipped when the base refuses to show.
    logic::game::save_data::getInstance().did_show_update_notice(true);
    return true;
}

void update_notice::onClose() {
    // A second tap while the popup is closing does nothing.
    if (did_click_) return;
    play_click();
    did_click_ = true;
    hide();
}

void update_notice::onHide() {
    panel_popup::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

} // namespace packbound::ui::popups
