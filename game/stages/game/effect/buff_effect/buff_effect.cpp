/*
 * Shows rising plus numbers: make() places each one with a small random offset, and the number's
 * own tweens fade it in, lift it away and dispose of it.
 */
#include "game/stages/game/effect/buff_effect/buff_effect.h"

#include "engine/runtime/numbers.h"

#include <cmath>

namespace packbound::stages {
namespace {

using floating_text::add_number;
using floating_text::HOLD_SECONDS;
using floating_text::jitter;
using floating_text::linear;
using floating_text::removal;

} // namespace

buff_effect_data::buff_effect_data(double in_value, unsigned in_color, int in_size) {
    // Rounded down, so 12.7 reads +12.
    txt_ = add_number(this, WIDTH, HEIGHT, "+" + std::to_string(engine::to_int(std::floor(in_value))),
                      static_cast<double>(in_size), in_color);
    set_alpha(0);
    // y() is read when the fade-in ends, not in the constructor, so the rise starts from where
    // make() has since placed the number.
    const auto rise = [this] { linear(this, 0.5).delay(HOLD_SECONDS).y(y() - 30).alpha(0).on_complete(removal(this)); };
    linear(this, 0.3).alpha(1).on_complete({this, rise});
}

bool buff_effect::make(position in_target, const buff_string_request& in_info) {
    // Placed right after it is made, then added over the older ones.
    const engine::ref<buff_effect_data> number =
        engine::make<buff_effect_data>(in_info.value, in_info.color, in_info.size);
    const double across = jitter();
    number->set_pos(in_target.x() - buff_effect_data::WIDTH / 2 + across, in_target.y() - 30 + jitter());
    add_child(number.get());
    return true;
}

} // namespace packbound::stages
