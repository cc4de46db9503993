#include "game/ui/popups/infinite_bridge_common_popup/infinite_bridge_common_popup.h"

#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/widgets/reward_detail_face.h"

namespace packbound::ui::popups {
namespace {

// Places on the panel "bg", from its top left corner: the message fills the night ground above the button.
constexpr engine::rect DESC_BOX{40, 48, 480, 328};
constexpr double DESC_SIZE = 26;
constexpr double BUTTON_Y = 392;

} // namespace

void infinite_bridge_common_popup::init() {
    show_loading_circle(*this);
    make_named_atlas(*this, reward_detail_face::ATLAS);
}

void infinite_bridge_common_popup::init_contents() {
    init_panel({});
    txt_desc_ = kit::add_text(group_, DESC_BOX, "", theme::BODY_LIGHT.sized(DESC_SIZE));
    engine::texture* const face = atlas_->get_texture("btn");
    const double button_x = face ? std::round((group_width_ - face->width()) / 2) : 0;
    btn_action_ =
        reward_detail_face::add_button(group_, atlas_, {button_x, BUTTON_Y}, lang_text(lang_enum::TXT_CONFIRM),
                                       {this, &infinite_bridge_common_popup::on_action});
    complete_init();
}

bool infinite_bridge_common_popup::show(popup_arg in_arg) {
    if (!popup_with::show(in_arg)) return false;
    remove_click_event();
    if (btn_action_) btn_action_->text(arg_.btn_str);
    txt_desc_->set_text(arg_.desc);
    return true;
}

bool infinite_bridge_common_popup::hide(bool in_use_tween) {
    did_click_ = true;
    return popup_with::hide(in_use_tween);
}

void infinite_bridge_common_popup::on_action() {
    // Once closed, by a button or the back key, the box answers nothing more.
    if (did_click_) return;
    // The action runs while the box still shows, before its fade-out.
    if (arg_.callback) arg_.callback();
    did_click_ = true;
    play_click();
    hide();
}

// Closed for good: the message and the action go with it, and the next question builds a new box.
void infinite_bridge_common_popup::onHide() {
    popup_with::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
    arg_ = {};
}

} // namespace packbound::ui::popups
