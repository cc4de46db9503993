#pragma once

#include "game/contents/blacksmith_reinforcement/overview/stat/stat.h"

namespace packbound::contents::blacksmith_reinforcement {

namespace overview {

/// The piece in focus: its name and level change, and its stats before and after.
class overview : public engine::sprite {
public:
    overview() = default;

    /// Null empties it. The main slot's view compares with the next level; the material's shows it as it is.
    /// Always true.
    bool set_info(const equipment_info* in_piece, int in_select_type);
    bool reset();
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

protected:
    /// The title, the arrow and both columns go with the panel.
    void on_dispose() override;

private:
    void init() override;

    engine::ref<engine::text_field> txt_title_;
    engine::ref<engine::text_field> txt_arrow_;
    engine::ref<stat::stat_before> before_;
    engine::ref<stat::stat_after> after_;
};

} // namespace overview

} // namespace packbound::contents::blacksmith_reinforcement
