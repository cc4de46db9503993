#pragma once

#include "engine/runtime/timer.h"
#include "engine/vexel/container.h"
#include "game/common_lib/image/image_manager.h"
#include "game/loading/loading_manager.h"
#include "game/logic/enums.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages {

/// The few gravestones past which the team walks into a stage. The first wave comes once they have scrolled away.
class intro_list : public engine::sprite {
public:
    static constexpr engine::event<> EVENT_COMPLETE_LOAD{"event_complete_load"};
    static constexpr double TOTAL_Y = 600;
    /// The stage hears of the stones this long after they stand.
    static constexpr double REPORT_DELAY_MS = 200;

    /// Hides the strip and answers whether it is ready. The first call builds it and answers false;
    /// EVENT_COMPLETE_LOAD follows once it may be asked again.
    bool set_type(int in_world_level) {
        if (in_world_level < 0 || is_loading_) return false;
        if (is_made_) {
            set_visible(false);
            return true;
        }
        is_loading_ = true;
        loading_manager::getInstance().show_circle();
        constexpr engine::point TOMBS[] = {{150, 320}, {660, 40}, {610, 500}};
        for (const engine::point place : TOMBS)
            ui_util::init_img(this, ingame_atlas(), "game/obj/tomb", place.x, place.y);
        is_made_ = true;
        loading_manager::getInstance().hide_circle();
        set_visible(false);
        engine::set_timeout({this,
                             [this] {
                                 is_loading_ = false;
                                 dispatch_event(EVENT_COMPLETE_LOAD);
                             }},
                            REPORT_DELAY_MS);
        return false;
    }
    void show(double in_y) {
        set_y(in_y);
        set_visible(true);
    }
    void move(double in_step) {
        if (!is_stop()) set_y(y() + in_step);
    }
    bool is_stop() const { return y() >= enums::HEIGHT(); }

private:
    void init() override { set_visible(false); }

    bool is_made_ = false;
    bool is_loading_ = false;
};

} // namespace packbound::stages
