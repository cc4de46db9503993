#include "game/obj/unit/ui/stat_gauge.h"

#include "game/obj/unit/ui/ingame_texture.h"

namespace packbound::obj {

engine::ref<stat_gauge> make_stat_gauge(std::string_view in_bar_frame) {
    engine::texture* background = ingame_texture(STAT_GAUGE_GROUND_FRAME);
    engine::texture* bar = ingame_texture(in_bar_frame);
    if (!background || !bar) return nullptr;
    auto made = engine::make<stat_gauge>(background, bar);
    made->set_x(-made->width() * 0.5);
    return made;
}

stat_gauge::stat_gauge(engine::texture* in_background, engine::texture* in_bar) {
    add_child(engine::make<engine::image>(in_background));
    bar_ = add_child(engine::make<engine::gauge>(in_bar));
}

bool stat_gauge::set_info(int in_value, int in_max) {
    bar_->set_ratio(in_max != 0 ? static_cast<double>(in_value) / in_max : (in_value > 0 ? 1 : 0));
    return true;
}

} // namespace packbound::obj
