/*
 * Builds and runs a line with a turning coin and an amount that counts towards its value.
 * build_gold_line must come first: it makes the text and the count, which the counting, writing
 * and resetting use without a test, while the coin may be missing. A new amount goes to the count,
 * whose callback writes the text through write_gold_line. Once free_gold_line has let the parts
 * go, gold_line_counts tells false.
 */
#include "game/ui/widgets/gold_line.h"

#include "game/stages/game/game_ui/ui_sprite.h"
#include "game/ui/util/vexel/text_align_enum.h"

namespace packbound {

namespace {

// The digits' middle comes to 15 + 43 / 2 + 1 = 37.5, so the coin's top lies at 17.5. Its right
// edge is at 3 + 46 = 49, which leaves 4 before the text at 53.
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

template <class Base> void build_gold_line(gold_line_of<Base>& io_line, double in_seconds) {
    const engine::texture_atlas* const effects =
        image_manager::getInstance().get_atlas(image_manager::TEXTURE_ATLAS_EFFECT);
    // Without the atlas the list is empty and the line is built with no coin, which is why the
    // spinning and freeing test for one.
    const std::vector<engine::texture*> frames =
        effects ? effects->get_textures("coin") : std::vector<engine::texture*>();
    if (!frames.empty()) {
        io_line.coin_ = io_line.add_child(engine::make<engine::movie_clip>(frames, enums::FPS_NORMAL));
        io_line.coin_->set_position(COIN_PLACE.x, COIN_PLACE.y);
    }
    const engine::rect text_box{TEXT_PLACE.x, TEXT_PLACE.y, TEXT_WIDTH, TEXT_HEIGHT};
    io_line.txt_gold_ = kit::add_text(&io_line, text_box, {}, TEXT_STYLE, text_align_enum::LEFT);
    io_line.count_ = engine::make<tween_number>(in_seconds);
    // The callback holds the line by reference, so the line must stay where it is until the count
    // is stopped.
    io_line.count_->set_callback({&io_line, [&io_line](double in_gold) { write_gold_line(io_line, in_gold); }});
}

// The text goes first, then the coin, stopped before it is freed, and last the count.
template <class Base> void free_gold_line(gold_line_of<Base>& io_line) {
    io_line.txt_gold_.dispose_and_reset();
    if (io_line.coin_) io_line.coin_->stop();
    io_line.coin_.dispose_and_reset();
    if (io_line.count_) io_line.count_->stop();
    io_line.count_.dispose_and_reset();
}

template <class Base> void count_gold_line(gold_line_of<Base>& io_line, int in_gold, bool in_is_emptied) {
    // Emptying the text hides the old amount until the count writes its first step; otherwise the
    // old one stays in view until then.
    if (in_is_emptied) io_line.txt_gold_->set_text("");
    io_line.count_->set_value(in_gold);
}

template <class Base> void reset_gold_line(gold_line_of<Base>& io_line) {
    io_line.count_->stop();
    io_line.count_->reset();
    // The zero is written directly, so the line reads x0 without waiting for the count to report.
    write_gold_line(io_line, 0);
}

template <class Base> void spin_gold_line(gold_line_of<Base>& io_line, bool in_is_spinning) {
    if (!io_line.coin_) return;
    if (in_is_spinning)
        io_line.coin_->play();
    else
        io_line.coin_->stop();
}

template <class Base> bool gold_line_counts(const gold_line_of<Base>& in_line) { return in_line.count_ != nullptr; }

template <class Base> void write_gold_line(gold_line_of<Base>& io_line, double in_gold) {
    // The count passes a double, and the line shows it as a whole number.
    io_line.txt_gold_->set_text(fill_text("x{0}", engine::to_int(in_gold)));
}

#define PACKBOUND_GOLD_LINE_OF(BASE)                                                                                   \
    template void build_gold_line(gold_line_of<BASE>&, double);                                                        \
    template void count_gold_line(gold_line_of<BASE>&, int, bool);                                                     \
    template void write_gold_line(gold_line_of<BASE>&, double);                                                        \
    template void reset_gold_line(gold_line_of<BASE>&);                                                                \
    template void spin_gold_line(gold_line_of<BASE>&, bool);                                                           \
    template bool gold_line_counts(const gold_line_of<BASE>&);                                                         \
    template void free_gold_line(gold_line_of<BASE>&);
// One line for each base a gold line stands on: the bodies are in this file, so another base needs
// its own line here to link.
PACKBOUND_GOLD_LINE_OF(engine::sprite)
PACKBOUND_GOLD_LINE_OF(stages::game::game_ui::ui_sprite)
#undef PACKBOUND_GOLD_LINE_OF

} // namespace packbound
