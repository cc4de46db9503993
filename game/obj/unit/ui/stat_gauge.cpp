/*
 * Stacks a bar over a background picture and sets its fill from two whole numbers.
 */
#include "game/obj/unit/ui/stat_gauge.h"

namespace packbound::obj {

stat_gauge::stat_gauge(engine::texture* in_background, engine::texture* in_bar) {
    add_child(engine::make<engine::image>(in_background));
    bar_ = add_child(engine::make<engine::gauge>(in_bar));
}

bool stat_gauge::set_info(int in_value, int in_max) {
    // The cast avoids integer division: 30 of 120 gives 0.25.
    bar_->set_ratio(in_max != 0 ? static_cast<double>(in_value) / in_max : (in_value > 0 ? 1 : 0));
    return true;
}

} // namespace packbound::obj
