#pragma once

#include "game/ui/widgets/figure_holder.h"

namespace packbound::contents::character_manage::view {

/// The character screen's holder: the hero follows the pieces the player touches and wears.
class character : public fitting_figure<unit_holder> {
protected:
    /// Its listeners go first, its own touch among them; the unit after them.
    void on_dispose() override {
        this->remove_event_listener(engine::TOUCH, this);
        fitting_figure<unit_holder>::on_dispose();
    }
};

} // namespace packbound::contents::character_manage::view
