#pragma once

#include "engine/vexel/container.h"
#include "game/logic/game/game_event_data.h"

#include <string>

namespace packbound::stages::game_ui {

/// Asks who drinks a potion: a portrait of each living member of the team, over a backdrop that cancels.
class potion_select : public engine::sprite {
public:
    /// Opens it with the portraits of the moment; true.
    bool refresh();
    /// True.
    bool hide() {
        engine::sprite::set_visible(false);
        return true;
    }
    /// Follows the HUD out of sight; only `refresh` shows it.
    void set_visible(bool in_is_visible) {
        if (!in_is_visible) hide();
    }

protected:
    void init() override;

private:
    void add_item(unit_id in_unit, const std::string& in_picture);

    engine::ref<engine::sprite> items_;
};

} // namespace packbound::stages::game_ui
