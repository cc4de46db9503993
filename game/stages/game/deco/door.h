#pragma once

#include <optional>

#include "engine/vexel/container.h"
#include "game/logic/util/position.h"
#include "game/ui/util/kinemo/util.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages {

/// The double door in a gateway, which swings open as the team walks up to it.
class door : public engine::sprite {
public:
    // False without its skeleton. One asked for before the skeleton has loaded plays when it loads.
    bool ani_open() { return play("open"); }
    bool ani_open_fast() { return play("open_fast"); }
    bool ani_close() { return play("close"); }
    /// Stands it in the arch of a gateway whose picture begins at that place; false without one.
    bool set_pos_using_gate(std::optional<position> in_gate_pos) {
        if (!in_gate_pos) return false;
        set_position(in_gate_pos->x + 205, in_gate_pos->y + 82);
        return true;
    }

    /// Hangs a light and a name plate from that atlas on it, where a mode's door has them; a missing frame is left out.
    void add_plate(const engine::texture_atlas* in_atlas) {
        ui_util::init_img(this, in_atlas, "light", LIGHT_PLACE.x, LIGHT_PLACE.y);
        ui_util::init_img(this, in_atlas, "door_title", 0, 0);
    }

    /// Shows it closed.
    bool show() {
        deco_->show("idle");
        set_visible(true);
        return true;
    }
    bool hide() {
        deco_->hide();
        set_visible(false);
        return true;
    }

protected:
    void init() override {
        set_touchable(false);
        deco_ = deco_util::init_deco(this, "kinemo/game_ui/door", 0, 0, {.play_after_init = false});
    }

private:
    static constexpr position LIGHT_PLACE{-100, 67};

    bool play(const char* in_name) {
        if (!deco_) return false;
        deco_->show(in_name);
        return true;
    }

    engine::ref<decoration> deco_;
};

} // namespace packbound::stages
