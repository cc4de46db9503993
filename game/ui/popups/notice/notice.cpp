/*
 * Shows a short message in a strip and takes it away again after a given time. init_contents
 * builds the strip and its text once; each show then puts in the new words and colour, places the
 * strip by the requested position, fades it in and restarts the timer.
 */
#include "game/ui/popups/notice/notice.h"

#include <cmath>

#include "game/logic/enums.h"
#include "game/logic/lang/lang_manager.h"

namespace packbound {
namespace {

constexpr double EDGE_DISTANCE = 70;
constexpr double BOTTOM_LINE_SHARE = 0.9;
constexpr double HIDE_STEP_MS = 10;
constexpr double TEXT_SIZE = 24;

} // namespace

notice::notice() : popup_with(false, true) { set_touchable(false); }

void notice::init_contents() {
    init_group();
    // A toast lies over whatever is there for its moment.
    group_->set_fleeting(true);
    // The strip is the picture at its own size, and the words fill the whole of it.
    strip_ = atlas_ ? ui_util::init_img(group_, atlas_, "bg") : nullptr;
    img_bg_ = strip_.get();
    const engine::rect whole = strip_ ? engine::rect{0, 0, strip_->width(), strip_->height()} : engine::rect{};
    txt_ = kit::add_text(group_, whole, "", theme::text_style{TEXT_SIZE, theme::WHITE});
    complete_init();
}

bool notice::show(popup_arg in_arg) {
    if (!popup_with::show(in_arg)) return false;
    // The base has already shown the popup by now, so an empty message has to be undone. The
    // base's hide is called directly, past the refusal in notice::hide.
    if (arg_.msg.empty()) {
        popup_with::hide(false);
        return false;
    }
    txt_->set_text(arg_.msg);
    txt_->set_color(arg_.txt_color);
    group_->set_y(top_edge());
    show_tween();
    // A timer left from an earlier show would cut the new message short.
    timed_hide_.clear();
    // A duration of 2 gives 2 * 1000 + 10 = 2010 ms. With 0 or less no timer is set, and the
    // notice stays until something else hides it.
    if (arg_.duration > 0)
        timed_hide_.set_timeout({this, [this] { popup_with::hide(); }}, arg_.duration * 1000 + HIDE_STEP_MS);
    return true;
}

bool notice::hide(bool in_use_tween) {
    return tween_state() != tween_enum::STATE_PLAYING_SHOW && popup_with::hide(in_use_tween);
}

double notice::top_edge() const {
    if (arg_.position == POSITION_TOP) return EDGE_DISTANCE;
    // Centres the strip on a line nine tenths of the way down: with a screen height of 1000 and a
    // strip of 80, the top is 900 - 40 = 860.
    if (arg_.position == POSITION_BTM) return std::trunc(enums::HEIGHT() * BOTTOM_LINE_SHARE - group_height_ / 2);
    return std::trunc(enums::HEIGHT() - group_height_ - EDGE_DISTANCE);
}

} // namespace packbound
