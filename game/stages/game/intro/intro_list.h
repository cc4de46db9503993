#pragma once

#include "engine/vexel/container.h"
#include "game/common_lib/image/image_manager.h"
#include "game/logic/enums.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages {

/// The few gravestones past which the team walks into a stage. The first wave comes once they have scrolled away.
class intro_list : public engine::sprite {
public:
    static constexpr double TOTAL_Y = 600;

    void show(double in_y) {
        set_y(in_y);
        set_visible(true);
    }
    void move(double in_step) {
        if (!is_stop()) set_y(y() + in_step);
    }
    bool is_stop() const { return y() >= enums::HEIGHT(); }

private:
    void init() override {
        constexpr engine::point TOMBS[] = {{150, 320}, {660, 40}, {610, 500}};
        for (const engine::point place : TOMBS)
            ui_util::init_img(this, ingame_atlas(), "game/obj/tomb", place.x, place.y);
        set_visible(false);
    }
};

} // namespace packbound::stages
