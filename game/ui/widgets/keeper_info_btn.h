#pragma once

#include "game/ui/kit.h"

namespace packbound {

/// Leads to the view of the bridge keeper of one floor; a result's countdown stops first.
class keeper_info_btn : public engine::sprite {
public:
    explicit keeper_info_btn(const engine::rect& in_box);

    void set_floor(int in_floor) { floor_ = in_floor; }

private:
    void on_click();

    int floor_ = -1;
};

} // namespace packbound
