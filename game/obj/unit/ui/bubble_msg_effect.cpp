/*
 * Plays one "surprise" animation with a question or a point icon, and uses its completion event to
 * decide what follows. show sets the type and starts the first round; on_complete then switches
 * the icon, repeats or hides.
 */
#include "game/obj/unit/ui/bubble_msg_effect.h"

#include "game/ui/util/kinemo/util.h"

namespace packbound::obj {
namespace {

constexpr const char* ANI_NAME = "surprise";

} // namespace

void bubble_msg_effect::init() {
    deco_options options;
    options.is_enable_touch_ani = true;
    options.play_after_init = false;
    deco_ =
        deco_util::init_deco(this, "kinemo/game_ui/bubble_msg", 0, 0, options, {this, &bubble_msg_effect::on_loaded});
    if (deco_) deco_->add_event_listener(decoration::EVENT_ANI_COMPLETE, this, &bubble_msg_effect::on_complete);
}

// May run before deco_ is assigned, which hide allows for by testing it.
void bubble_msg_effect::on_loaded(decoration*) { hide(); }

bool bubble_msg_effect::show(int in_type) {
    if (!deco_) return false;
    type_ = in_type;
    is_loop_ = in_type == TYPE_QUESTION;
    step_ = 0;
    // TYPE_ALL opens with the question icon, as step 0.
    play(in_type == TYPE_SURPRISE);
    set_visible(true);
    return true;
}

void bubble_msg_effect::play(bool in_is_point) {
    deco_->set_texture("icon", in_is_point ? "icon_point" : "icon_question");
    deco_->show(ANI_NAME);
}

bool bubble_msg_effect::hide() {
    if (deco_) deco_->hide();
    set_visible(false);
    return true;
}

void bubble_msg_effect::on_complete(decoration*, const std::string&) {
    // TYPE_ALL runs question, step 1, point, then hides, since step_ is no longer 0 the second
    // time.
    if (type_ == TYPE_ALL && step_ == 0) {
        step_ = 1;
        return play(true);
    }
    if (is_loop_) return play(false);
    hide();
}

void bubble_msg_effect::on_dispose() {
    deco_ = deco_util::clear_deco(deco_);
    type_ = TYPE_ALL;
    step_ = 0;
    is_loop_ = false;
    sprite::on_dispose();
}

} // namespace packbound::obj
