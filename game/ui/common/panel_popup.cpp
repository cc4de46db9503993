/*
 * Builds popups on a framed panel. Each `init_panel` makes the group and its ground, then leaves
 * the rest to `dress_panel`, which adds the ribbon and the close button and answers the room left
 * for content. Close buttons made here share `on_close_press`, where two virtual questions settle
 * the order of click sound, guard and hiding.
 */
#include "game/ui/common/panel_popup.h"

#include <algorithm>
#include <utility>

#include "game/common_lib/image/image_manager.h"
#include "game/sound/sound_manager.h"

namespace packbound {
namespace {

// The dress of a framed panel.
constexpr double PANEL_PADDING = 36;
constexpr double SHADOW_HEIGHT = 6;
constexpr double PADDING_UNDER_RIBBON = 64;
constexpr double RIBBON_MAX_WIDTH = 500;
constexpr double RIBBON_SIDE_ROOM = 72;
constexpr double RIBBON_CENTER_Y = 4;
constexpr double CLOSE_INSET = 26;
constexpr double CLOSE_CENTER_Y = 10;

} // namespace

engine::rect panel_popup::init_panel(double in_width, double in_height, std::string_view in_title, bool in_has_close) {
    init_group();
    img_bg_ = kit::add_surface(group_, kit::surface::panel, {0, 0, in_width, in_height});
    return dress_panel(in_title, in_has_close);
}

engine::rect panel_popup::init_panel(std::string_view in_title, bool in_has_close) {
    init_group();
    img_bg_ = ui_util::init_img(group_, atlas_, "bg");
    return dress_panel(in_title, in_has_close);
}

engine::rect panel_popup::init_panel(const kit::face& in_ground, const kit::face& in_ribbon, double in_width,
                                     double in_height, std::string_view in_title, bool in_has_close) {
    init_group();
    img_bg_ = kit::add_face(group_, in_ground, {0, 0, in_width, in_height});
    return dress_panel(in_title, in_has_close, &in_ribbon);
}

engine::rect panel_popup::dress_panel(std::string_view in_title, bool in_has_close, const kit::face* in_ribbon) {
    popup_base::set_group_rect();
    if (!in_title.empty()) {
        // A group 800 wide gets the full 500; one 600 wide gets 600 - 2 * 72 = 456.
        const double width = std::min(RIBBON_MAX_WIDTH, group_width_ - 2 * RIBBON_SIDE_ROOM);
        keep_title(in_ribbon ? kit::add_ribbon(group_, *in_ribbon, group_width_ / 2, RIBBON_CENTER_Y, width, in_title)
                             : kit::add_ribbon(group_, group_width_ / 2, RIBBON_CENTER_Y, width, in_title));
    }
    // Raised before the call, since `add_panel_close` makes nothing unless it finds the flag set.
    is_panel_close_due_ = in_has_close;
    if (in_has_close && !builds_close_later_) add_panel_close();
    // A title or a close button alone is enough to lower the content. A group of 800 by 600 with a
    // title leaves {36, 64, 728, 494}; with neither it leaves {36, 36, 728, 522}.
    const double top = in_title.empty() && !in_has_close ? PANEL_PADDING : PADDING_UNDER_RIBBON;
    return {PANEL_PADDING, top, group_width_ - 2 * PANEL_PADDING, group_height_ - top - PANEL_PADDING - SHADOW_HEIGHT};
}

void panel_popup::onClose() {
    if (claim_click(*this)) hide();
}

engine::button* panel_popup::add_close_button(std::string_view in_frame, engine::point in_place) {
    engine::button* const close = ui_util::init_btn(group_, common_atlas(), in_frame, "",
                                                    {this, &panel_popup::on_close_press}, in_place.x, in_place.y, true);
    keep_close(close);
    return close;
}

engine::button* panel_popup::add_panel_close() {
    // The exchange spends the flag, so a second call answers null instead of adding another
    // button. Without a group the test stops short and the flag stays as it was.
    if (!group_ || !std::exchange(is_panel_close_due_, false)) return nullptr;
    engine::button* const close = kit::add_close_button(group_, group_width_ - CLOSE_INSET, CLOSE_CENTER_Y,
                                                        {this, &panel_popup::on_close_press}, false);
    keep_close(close);
    return close;
}

// By default the sound comes first and `onClose` takes the guard. The other two orders call `hide`
// directly, so an override of `onClose` does not run there.
void panel_popup::on_close_press() {
    if (!claims_close_before_sound()) {
        if (close_clicks_ && takes_clicks(this)) play_click();
        return onClose();
    }
    // Asked before the guard is taken or the press marked, so it tells how things stood at the
    // press.
    const bool clicks = close_clicks_ && takes_clicks(this);
    if (marks_close_after_sound()) {
        if (did_click_) return;
        if (clicks) play_click();
        did_click_ = true;
    } else {
        if (!claim_click(*this)) return;
        if (clicks) play_click();
    }
    hide();
}

} // namespace packbound
