#pragma once

#include "engine/vexel/container.h"
#include "game/logic/game/game_event_data.h"

#include <string>

namespace packbound::stages::game_ui {

/// Asks who drinks a potion: a portrait of each living member of the team, over a backdrop that cancels.
class potion_select : public engine::sprite {
public:
    /// Opens it with the portraits of the moment.
    void refresh();
    void hide() { set_visible(false); }

protected:
    void init() override;

private:
    void add_item(unit_id in_unit, const std::string& in_picture);

    engine::ref<engine::sprite> items_;
};

} // namespace packbound::stages::game_ui
