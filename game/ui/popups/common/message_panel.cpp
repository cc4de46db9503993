/*
 * Builds a popup with one centred message over a row of buttons. The atlas is requested in init,
 * and init_contents then makes the background and the text field. Subclasses add their buttons
 * after that, because the buttons need the group and the atlas, and their places are reckoned from
 * the background's width.
 */
#include "game/ui/popups/common/message_panel.h"

#include "game/common_lib/font/font_finder.h"
#include "game/ui/util/vexel/text_align_enum.h"

namespace packbound {
namespace {

constexpr std::uint32_t MESSAGE_COLOR = 0x000000;
constexpr double BUTTON_ROW_Y = 377;
constexpr double BUTTON_HALF_GAP = 5;
constexpr double CAPTION_SIZE = 30;
constexpr engine::point CLOSE_POSITION{324, -35};

} // namespace

void message_panel::init() {
    show_loading_circle(*this);
    if (rescales_on_init()) ui_util::set_origin_scale3(this);
    make_atlas("common_popup/common_popup.xml", "common_popup/common_popup.png", "common_popup/common_popup.atf");
}

void message_panel::init_contents() {
    init_group();
    img_bg_ = ui_util::init_img(group_, atlas_, "bg");
    txt_desc_ = ui_util::init_text(group_, message_box_.x, message_box_.y, message_box_.width, message_box_.height,
                                   message_size_, MESSAGE_COLOR, font_finder::string_font_vexel(),
                                   text_align_enum::CENTER, text_align_enum::CENTER);
}

// Needs the text field from init_contents, so it must not be called before the panel is built.
void message_panel::set_message(std::string_view in_text) { txt_desc_->set_text(in_text); }

text_button* message_panel::add_button(const char* in_frame, std::string_view in_caption,
                                       engine::callback<> in_callback, std::optional<button_place> in_place) {
    text_button* const added = kit::init_text_btn(group_, atlas_->get_texture(in_frame), std::move(in_callback),
                                                  in_caption, 0, BUTTON_ROW_Y, {.size = CAPTION_SIZE});
    // Placing comes after making, since it reads the button's own width.
    if (in_place) place_button(added, *in_place);
    return added;
}

void message_panel::place_button(text_button* in_button, button_place in_place) const {
    // With a background 370 wide and a button 150 wide, the middle is 185: a centred button starts
    // at 110, a left one at 30 and a right one at 190. The left one ends at 180, which leaves
    // twice the half gap between the two.
    const double middle = img_bg_->width() / 2;
    switch (in_place) {
    case button_place::center: return in_button->set_x(middle - in_button->width() / 2);
    case button_place::left: return in_button->set_x(middle - in_button->width() - BUTTON_HALF_GAP);
    case button_place::right: return in_button->set_x(middle + BUTTON_HALF_GAP);
    }
}

engine::button* message_panel::add_close_button(engine::callback<> in_callback) {
    return ui_util::init_btn(group_, atlas_, "btn_close", "", std::move(in_callback), CLOSE_POSITION.x,
                             CLOSE_POSITION.y, true);
}

} // namespace packbound
