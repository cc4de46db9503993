#include "game/ui/popups/common_confirm/common_confirm.h"

#include "game/logic/lang/lang_manager.h"
#include "game/sound/sound_manager.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound {

void common_confirm::init_contents() {
    message_panel::init_contents();
    btn_action_ = add_button("btn_ok", "", {this, &common_confirm::on_action});
    btn_close_ = add_close_button({this, &common_confirm::onClose});
    complete_init();
}

void common_confirm::set_arg(const common_confirm_arg& in_arg) {
    btn_str_ = in_arg.btn_str;
    desc_ = in_arg.desc;
    callback_ = in_arg.callback;
}

bool common_confirm::show(popup_arg in_arg) {
    if (!popup_taking::show(in_arg)) return false;
    ++requests_shown_;
    remove_click_event();
    btn_action_->text(btn_str_);
    set_message(desc_);
    return true;
}

void common_confirm::on_action() {
    if (did_click_) return;
    const unsigned asked = requests_shown_;
    callback_();
    // An action that has asked its next question here leaves the popup open for that one, or it would fade away, and
    // takes no guard, or the new question could not be answered; the press still clicks.
    const bool asked_again = requests_shown_ != asked;
    if (!asked_again) did_click_ = true;
    play_click();
    if (!asked_again) hide();
}

void common_confirm::onClose() {
    if (!claim_click(*this)) return;
    play_click();
    hide();
}

void common_confirm::onHide() {
    popup_taking::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

} // namespace packbound
