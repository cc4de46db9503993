#include "game/ui/widgets/gold_line.h"

namespace packbound {

namespace {

constexpr engine::point TEXT_PLACE{53, 15};
constexpr double TEXT_HEIGHT = 43;
// The middle of the amount's digits, which sit a little below the middle of their box.
constexpr double MIDDLE = TEXT_PLACE.y + TEXT_HEIGHT / 2 + 1;
constexpr engine::rect COIN_BOX{12, MIDDLE - 15, 30, 30};
constexpr theme::text_style TEXT_STYLE{28, 0xFED032, true};

} // namespace

void gold_line::init() {
    set_touchable(false);
    if (coin_atlas_) {
        coin_ = add_child(engine::make<engine::movie_clip>(coin_atlas_->get_textures("coin"), enums::FPS_NORMAL));
        kit::fit(coin_, COIN_BOX);
    }
    const engine::rect text_box{TEXT_PLACE.x, TEXT_PLACE.y, text_width_, TEXT_HEIGHT};
    txt_gold_ = kit::add_text(this, text_box, {}, TEXT_STYLE, text_align::left);
    count_ = engine::make<tween_number>(count_seconds_);
    count_->set_callback({this, &gold_line::write});
}

void gold_line::on_dispose() {
    count_->dispose();
    sprite::on_dispose();
}

void gold_line::reset() {
    count_->stop();
    count_->reset();
    write(0);
}

void gold_line::set_spinning(bool in_is_spinning) {
    if (!coin_) return;
    if (in_is_spinning)
        coin_->play();
    else
        coin_->stop();
}

void gold_line::write(double in_gold) { txt_gold_->set_text(fill_text("x{0}", engine::to_int(in_gold))); }

} // namespace packbound
