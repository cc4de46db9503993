#include "game/ui/widgets/gold_line.h"

#include "game/stages/game/game_ui/ui_sprite.h"
#include "game/ui/util/vexel/text_align_enum.h"

namespace packbound {

namespace {

constexpr engine::point TEXT_PLACE{53, 15};
constexpr double TEXT_WIDTH = 195;
constexpr double TEXT_HEIGHT = 43;
// The middle of the amount's digits, which sit a little below the middle of their box.
constexpr double MIDDLE = TEXT_PLACE.y + TEXT_HEIGHT / 2 + 1;
// The coin is drawn at its frames' own size, 46 x 42 with the coin's middle at (23, 20), and set on the digits'
// middle, clear of the amount.
constexpr engine::point COIN_PLACE{3, MIDDLE - 20};
constexpr theme::text_style TEXT_STYLE{28, 0xFED032};

} // namespace

template <class Base, int CountMilliseconds> void gold_line_of<Base, CountMilliseconds>::init() {
    const engine::texture_atlas* const effects =
        image_manager::getInstance().get_atlas(image_manager::TEXTURE_ATLAS_EFFECT);
    const std::vector<engine::texture*> frames =
        effects ? effects->get_textures("coin") : std::vector<engine::texture*>();
    if (!frames.empty()) {
        coin_ = this->add_child(engine::make<engine::movie_clip>(frames, enums::FPS_NORMAL));
        coin_->set_position(COIN_PLACE.x, COIN_PLACE.y);
    }
    const engine::rect text_box{TEXT_PLACE.x, TEXT_PLACE.y, TEXT_WIDTH, TEXT_HEIGHT};
    txt_gold_ = kit::add_text(this, text_box, {}, TEXT_STYLE, text_align_enum::LEFT);
    count_ = engine::make<tween_number>(CountMilliseconds / 1000.0);
    count_->set_callback({this, &gold_line_of::write});
}

// The text goes first, then the coin, stopped before it is freed, and last the count.
template <class Base, int CountMilliseconds> void gold_line_of<Base, CountMilliseconds>::free_line() {
    txt_gold_.dispose_and_reset();
    if (coin_) coin_->stop();
    coin_.dispose_and_reset();
    if (count_) count_->stop();
    count_.dispose_and_reset();
}

template <class Base, int CountMilliseconds> void gold_line_of<Base, CountMilliseconds>::on_dispose() {
    free_line();
    Base::on_dispose();
}

template <class Base, int CountMilliseconds>
void gold_line_of<Base, CountMilliseconds>::count_to(int in_gold, bool in_is_emptied) {
    if (in_is_emptied) txt_gold_->set_text("");
    count_->set_value(in_gold);
}

template <class Base, int CountMilliseconds> void gold_line_of<Base, CountMilliseconds>::reset() {
    count_->stop();
    count_->reset();
    write(0);
}

template <class Base, int CountMilliseconds>
void gold_line_of<Base, CountMilliseconds>::set_spinning(bool in_is_spinning) {
    if (!coin_) return;
    if (in_is_spinning)
        coin_->play();
    else
        coin_->stop();
}

template <class Base, int CountMilliseconds> void gold_line_of<Base, CountMilliseconds>::write(double in_gold) {
    txt_gold_->set_text(fill_text("x{0}", engine::to_int(in_gold)));
}

template class gold_line_of<engine::sprite, 2000>;
// The battle's counter counts for half a second.
template class gold_line_of<stages::game::game_ui::ui_sprite, 500>;

} // namespace packbound
