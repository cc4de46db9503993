#include "game/ui/widgets/gold_line.h"
#include "game/ui/util/vexel/text_align_enum.h"

namespace packbound {

namespace {

constexpr engine::point TEXT_PLACE{53, 15};
constexpr double TEXT_HEIGHT = 43;
// The middle of the amount's digits, which sit a little below the middle of their box.
constexpr double MIDDLE = TEXT_PLACE.y + TEXT_HEIGHT / 2 + 1;
// The coin is drawn at its frames' own size, 46 x 42 with the coin's middle at (23, 20), and set on the digits'
// middle, clear of the amount.
constexpr engine::point COIN_PLACE{3, MIDDLE - 20};
constexpr theme::text_style TEXT_STYLE{28, 0xFED032};

} // namespace

void gold_line::init() {
    set_touchable(false);
    const engine::texture_atlas* const effects =
        image_manager::getInstance().get_atlas(image_manager::TEXTURE_ATLAS_EFFECT);
    const std::vector<engine::texture*> frames =
        effects ? effects->get_textures("coin") : std::vector<engine::texture*>();
    if (!frames.empty()) {
        coin_ = add_child(engine::make<engine::movie_clip>(frames, enums::FPS_NORMAL));
        coin_->set_position(COIN_PLACE.x, COIN_PLACE.y);
    }
    const engine::rect text_box{TEXT_PLACE.x, TEXT_PLACE.y, text_width_, TEXT_HEIGHT};
    txt_gold_ = kit::add_text(this, text_box, {}, TEXT_STYLE, text_align_enum::LEFT);
    count_ = engine::make<tween_number>(count_seconds_);
    count_->set_callback({this, &gold_line::write});
}

void gold_line::on_dispose() {
    count_->dispose();
    sprite::on_dispose();
}

void gold_line::count_to(int in_gold, bool in_is_emptied) {
    if (in_is_emptied) txt_gold_->set_text("");
    count_->set_value(in_gold);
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
