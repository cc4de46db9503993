#pragma once

#include <optional>

#include "engine/vexel/container.h"
#include "game/logic/util/position.h"
#include "game/ui/util/kinemo/util.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages::game::deco {

/// The double door in a gateway, which swings open as the team walks up to it.
class door : public engine::sprite {
public:
    static constexpr const char* ANI_IDLE = "idle";
    static constexpr const char* ANI_OPEN = "open";
    static constexpr const char* ANI_OPEN_FAST = "open_fast";
    static constexpr const char* ANI_CLOSE = "close";

    /// The field's door takes no atlas; a mode's door hangs pictures of its own from the one it is given.
    explicit door(const engine::texture_atlas* in_atlas) : atlas_(in_atlas) {}

    // False without its skeleton. One asked for before the skeleton has loaded plays when it loads.
    bool ani_open() {
        if (!deco_) return false;
        deco_->show(ANI_OPEN);
        return true;
    }
    bool ani_open_fast() {
        if (!deco_) return false;
        deco_->show(ANI_OPEN_FAST);
        return true;
    }
    bool ani_close() {
        if (!deco_) return false;
        deco_->show(ANI_CLOSE);
        return true;
    }
    /// Stands it in the arch of a gateway whose picture begins at that place; false without one.
    bool set_pos_using_gate(std::optional<position> in_gate_pos) {
        if (!in_gate_pos) return false;
        set_position(in_gate_pos->x() + 205, in_gate_pos->y() + 82);
        return true;
    }

    /// Shows it closed.
    bool show() {
        deco_->show(ANI_IDLE);
        set_visible(true);
        return true;
    }
    bool hide() {
        deco_->hide();
        set_visible(false);
        return true;
    }

protected:
    /// The field's door ignores the atlas; a mode's door adds its pictures after calling this first.
    virtual void init(const engine::texture_atlas* /*in_atlas*/) {
        deco_ = deco_util::init_deco(this, "kinemo/game_ui/door", "door", 0, 0, false, 1, 1, "", "", {}, -1, false);
    }
    /// Its skeleton's data leaves the cache with it.
    void on_dispose() override {
        deco_ = deco_util::clear_deco(deco_);
        sprite::on_dispose();
    }

    void init() final { init(atlas_); }

private:
    engine::ref<decoration> deco_;
    /// What its pictures come from, once it is built.
    const engine::texture_atlas* const atlas_;
};

} // namespace packbound::stages::game::deco

namespace packbound::stages {
using game::deco::door;
} // namespace packbound::stages
