#pragma once

#include "engine/vexel/gauge.h"
#include "engine/vexel/sprite.h"

namespace packbound::obj {

/// A fighter's bar of hit points or mana.
class stat_gauge : public engine::sprite {
public:
    stat_gauge(engine::texture* in_background, engine::texture* in_bar);

    /// The bar shows value / max, within 0 and 1; with no max it is full for any value above 0.
    bool set_info(int in_value, int in_max);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

private:
    engine::ref<engine::gauge> bar_;
};

} // namespace packbound::obj
