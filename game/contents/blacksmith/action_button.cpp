/*
 * Puts together a button from atlas pictures, with an optional icon and a label on its contents,
 * and keeps the icon's fading in step with the button's enabled state.
 */
#include "game/contents/blacksmith/action_button.h"

namespace packbound::contents::blacksmith {
namespace {

constexpr double ICON_TOP = 10;
constexpr double LABEL_HEIGHT = 36;
constexpr double LABEL_SIZE = 24;
constexpr double DIMMED_ICON_ALPHA = 0.5;

} // namespace

// The atlas must not be null. Only the box's position and width are used; its height changes
// nothing.
action_button::action_button(const engine::texture_atlas* in_atlas, const engine::rect& in_box,
                             std::string_view in_label, theme::color in_label_color, engine::callback<> in_action) {
    set_position(in_box.x, in_box.y);
    btn_ = add_child(engine::make<engine::button>(in_atlas->get_texture("btn_action_on"), nullptr, nullptr,
                                                  in_atlas->get_texture("btn_action"))
                         .get());
    // The disabled face shows as it is drawn.
    btn_->mAlphaWhenDisabled = 1;
    // An empty action adds no listener.
    if (in_action) btn_->add_event_listener(engine::TRIGGERED, std::move(in_action));
    engine::texture* const picture = in_atlas->get_texture("icon_action");
    // A missing picture counts as height 0, so the label moves up to ICON_TOP; with one 80 high it
    // starts at 10 + 80 = 90.
    const double icon_height = picture ? picture->height() : 0;
    if (picture)
        icon_ =
            ui_util::init_img_using_texture(btn_->contents(), picture, (in_box.width - picture->width()) / 2, ICON_TOP);
    txt_ = kit::add_text(btn_->contents(),
                         {theme::GAP, ICON_TOP + icon_height, in_box.width - 2 * theme::GAP, LABEL_HEIGHT}, in_label,
                         theme::BODY.sized(LABEL_SIZE).colored(in_label_color));
}

// Joins the constructor's action rather than replacing it. Unlike there, an empty action is not
// filtered out.
void action_button::add_action(engine::callback<> in_action) {
    btn_->add_event_listener(engine::TRIGGERED, std::move(in_action));
}

void action_button::darken_when_pressed() {
    // The toolkit's darkening: the face keeps its size.
    btn_->mScaleWhenDown = 1;
    btn_->mFilterWhenDown = ui_util::make_btn_down_filter();
}

void action_button::text(std::string_view in_label) { txt_->set_text(in_label); }

// The button does not fade itself when disabled, so the icon is faded here; it may be absent.
void action_button::enabled(bool in_enabled) {
    btn_->set_enabled(in_enabled);
    if (icon_) icon_->set_alpha(in_enabled ? 1 : DIMMED_ICON_ALPHA);
}

} // namespace packbound::contents::blacksmith
