/*
 * Drives one speech bubble skeleton. show() picks the icon and starts the animation, and each
 * finished run comes back to on_complete(), which replays it, swaps the icon or hides the bubble
 * according to type_, step_ and is_loop_.
 */
#include "game/stages/game/effect/bubble_msg_effect.h"

#include "game/ui/util/kinemo/util.h"

namespace packbound::obj {
void bubble_msg_effect::init() {
    deco_ = deco_util::init_deco(this, "kinemo/game_ui/bubble_msg", "bubble_msg", 0, 0, true, 1, 1, "", "",
                                 {this, &bubble_msg_effect::on_loaded}, -1, false);
    if (deco_) deco_->add_event_listener(decoration::EVENT_ANI_COMPLETE, this, &bubble_msg_effect::on_complete);
}

void bubble_msg_effect::on_loaded(decoration* in_deco) {
    in_deco->remove_event_listener(decoration::EVENT_LOADED, this);
    hide();
}

bool bubble_msg_effect::show(int in_type) {
    if (!deco_) return false;
    type_ = in_type;
    deco_->set_texture(BONE_ICON, in_type == TYPE_SURPRISE ? TEX_POINT : TEX_QUESTION);
    is_loop_ = in_type == TYPE_QUESTION;
    // Reset so that TYPE_ALL begins again at its first half even when the last one was cut short.
    step_ = 0;
    deco_->show(ANI_MSG_SURPRISE);
    set_visible(true);
    return true;
}

bool bubble_msg_effect::hide() {
    if (deco_) deco_->hide();
    set_visible(false);
    return true;
}

void bubble_msg_effect::on_complete(decoration*, const std::string& in_name) {
    if (in_name.empty()) return;
    // TYPE_ALL ends its first run with step_ 0, so it plays again with the point; the second run
    // ends with step_ 1 and hides.
    if (is_loop_) {
        deco_->show(ANI_MSG_SURPRISE, true);
    } else if (type_ != TYPE_ALL || step_ == 1) {
        hide();
    } else {
        step_ = 1;
        deco_->set_texture(BONE_ICON, TEX_POINT);
        deco_->show(ANI_MSG_SURPRISE, true);
    }
}

void bubble_msg_effect::on_dispose() {
    deco_ = deco_util::clear_deco(deco_);
    type_ = TYPE_ALL;
    step_ = 0;
    is_loop_ = false;
    sprite::on_dispose();
}

} // namespace packbound::obj
