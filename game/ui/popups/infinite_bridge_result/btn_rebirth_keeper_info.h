#pragma once

#include "game/ui/kit.h"

namespace packbound {

/// Leads to the view of the bridge keeper of one floor; a result's countdown stops first. Its round picture comes from
/// the atlas of the screen it stands on.
class btn_rebirth_keeper_info : public engine::sprite {
public:
    btn_rebirth_keeper_info(const engine::texture_atlas* in_atlas, int in_floor);

    void show() { set_visible(true); }
    void hide() { set_visible(false); }

private:
    void on_click();

    engine::ref<engine::button> btn_;
    int floor_ = -1;
};

} // namespace packbound
