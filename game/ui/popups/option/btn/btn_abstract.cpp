#include "game/ui/popups/option/btn/btn_abstract.h"

namespace packbound::ui::popups::option::btn {
namespace {

// The caption is centred under the icon, which stands in the middle of the face, 120 wide.
constexpr double FACE_WIDTH = 120;
constexpr double CAPTION_WIDTH = 130;
constexpr engine::rect CAPTION_BOX{(FACE_WIDTH - CAPTION_WIDTH) / 2, 137, CAPTION_WIDTH, 32};
constexpr engine::point X_PLACE{25, 18};
constexpr theme::text_style CAPTION_STYLE{theme::SIZE_BODY, theme::BLACK};

} // namespace

bool btn_abstract::set_visible_x(bool in_visible) {
    if (!img_x_) return false;
    img_x_->set_visible(in_visible);
    return true;
}

void btn_abstract::on_dispose() {
    btn_ = nullptr;
    img_icon_ = nullptr;
    img_x_ = nullptr;
    txt_ = nullptr;
    engine::sprite::on_dispose();
}

void btn_abstract::init_btn(const engine::texture_atlas* in_atlas) {
    btn_ = ui_util::init_btn(this, in_atlas, "btn_buy", "", {this, [this] { onClick(); }}, 0, 0, true);
}

// The icon and the mark lie on the face, so that they press with it.
void btn_abstract::init_img_icon(const engine::texture_atlas* in_atlas, const char* in_frame, double in_x,
                                 double in_y) {
    img_icon_ = ui_util::init_img(btn_ ? btn_->contents() : this, in_atlas, in_frame, in_x, in_y);
}

void btn_abstract::init_img_x(const engine::texture_atlas* in_atlas) {
    img_x_ = ui_util::init_img(btn_ ? btn_->contents() : this, in_atlas, "x", X_PLACE.x, X_PLACE.y);
}

void btn_abstract::init_text(const std::string& in_text) {
    txt_ = kit::add_text(this, CAPTION_BOX, in_text, CAPTION_STYLE.titled());
}

} // namespace packbound::ui::popups::option::btn
