#pragma once

#include "game/contents/blacksmith_stat_reset/overview/stat/stat.h"

namespace packbound::contents::blacksmith_stat_reset {

namespace overview {

/// A piece's name and level over its stats and options.
class overview : public engine::sprite {
public:
    /// None empties it; true.
    bool set_info(const equipment_info* in_piece);
    /// False once the panel is gone.
    bool reset();
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

private:
    void init() override;
    void on_dispose() override;
    void set_name(const equipment_info& in_piece);

    engine::ref<engine::text_field> txt_name_;
    engine::ref<stat::stat> stat_;
};

} // namespace overview

} // namespace packbound::contents::blacksmith_stat_reset
