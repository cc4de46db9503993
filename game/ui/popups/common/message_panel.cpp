#include "game/ui/popups/common/message_panel.h"

namespace packbound {
namespace {

constexpr engine::rect MESSAGE_BOX{10, 25, 350, 335};
constexpr theme::text_style MESSAGE_STYLE{28, theme::BLACK};
constexpr engine::point HERALD_POSITION{20, 10};
constexpr engine::point FLOURISH_POSITION{20, 290};
constexpr double ROOM_BETWEEN_ORNAMENTS = 132;
constexpr double BUTTON_ROW_Y = 377;
constexpr double BUTTON_HALF_GAP = 5;
constexpr double CAPTION_SIZE = 30;
constexpr engine::point CLOSE_POSITION{324, -35};
/// The message runs nearly to the panel's edge, so the wooden frame lies around the panel.
constexpr double FRAME_WIDTH = 28;

} // namespace

void message_panel::setup() { make_atlas("common_popup/common_popup", "common_popup/common_popup.atf"); }

void message_panel::init_contents() {
    init_group();
    img_bg_ = ui_util::init_img(group_, atlas_, "bg");
    // This panel also reports that the shared atlas is missing, so its frame is its own.
    ui_util::init_img(group_, atlas_, "frame", -FRAME_WIDTH, -FRAME_WIDTH, 0);
    ornaments_ = ui_util::init_sprite(group_);
    ui_util::init_img(ornaments_, atlas_, "herald", HERALD_POSITION.x, HERALD_POSITION.y);
    ui_util::init_img(ornaments_, atlas_, "flourish", FLOURISH_POSITION.x, FLOURISH_POSITION.y);
    txt_desc_ = kit::add_text(group_, MESSAGE_BOX, "", MESSAGE_STYLE);
}

void message_panel::set_message(std::string_view in_text) {
    txt_desc_->set_text(in_text);
    ornaments_->set_visible(txt_desc_->text_bounds().height <= ROOM_BETWEEN_ORNAMENTS);
}

bool message_panel::is_inside(double in_x, double in_y) const {
    return engine::rect{group_->x(), group_->y(), group_width_, group_height_}
        .grown(FRAME_WIDTH)
        .contains({in_x, in_y});
}

text_button* message_panel::add_button(const char* in_frame, std::string_view in_caption,
                                       engine::callback<> in_callback, button_place in_place) {
    text_button* const added = ui_util::init_text_btn(group_, atlas_->get_texture(in_frame), std::move(in_callback),
                                                      in_caption, 0, BUTTON_ROW_Y, {.size = CAPTION_SIZE});
    place_button(added, in_place);
    return added;
}

void message_panel::place_button(text_button* in_button, button_place in_place) const {
    const double middle = img_bg_->width() / 2;
    switch (in_place) {
    case button_place::center: return in_button->set_x(middle - in_button->width() / 2);
    case button_place::left: return in_button->set_x(middle - in_button->width() - BUTTON_HALF_GAP);
    case button_place::right: return in_button->set_x(middle + BUTTON_HALF_GAP);
    }
}

void message_panel::add_close_button(engine::callback<> in_callback) {
    btn_close_ =
        ui_util::init_btn(group_, atlas_, "btn_close", std::move(in_callback), CLOSE_POSITION.x, CLOSE_POSITION.y);
}

} // namespace packbound
