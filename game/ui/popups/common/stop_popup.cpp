#include "game/ui/popups/common/stop_popup.h"

#include "game/logic/Session.h"
#include "game/ui/screen.h"

namespace packbound {
namespace {

constexpr engine::rect MESSAGE_BOX{8, 25, 354, 335};
constexpr double TEXT_SIZE = 30;
constexpr double BUTTON_Y = 377;
constexpr double BUTTON_GAP = 10;

} // namespace

void stop_popup::setup() { make_atlas("common_popup/common_popup", "common_popup/common_popup.atf"); }

void stop_popup::init_contents() {
    init_group();
    img_bg_ = ui_util::init_img(group_, atlas_, "bg");
    kit::add_text(group_, MESSAGE_BOX, lang_text(text_id_), {TEXT_SIZE, theme::BLACK});
    add_buttons();
    complete_init();
}

void stop_popup::add_button(place in_place, const char* in_frame, int in_caption_id, engine::callback<> in_action) {
    const engine::callback<> on_press{this, [this, in_action] {
                                          if (claim_click()) in_action();
                                      }};
    text_button* const button = ui_util::init_text_btn(group_, atlas_->get_texture(in_frame), on_press,
                                                       lang_text(in_caption_id), 0, BUTTON_Y, {.size = TEXT_SIZE});
    const double side = static_cast<int>(in_place) - static_cast<int>(place::middle);
    button->set_x((img_bg_->width() - button->width() + side * (button->width() + BUTTON_GAP)) / 2);
}

void stop_popup::refresh() {
    logic::Session::getInstance().set_network_disable(false);
    remove_click_event();
}

} // namespace packbound
