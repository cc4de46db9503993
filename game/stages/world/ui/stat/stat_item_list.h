#pragma once

#include "engine/vexel/container.h"

#include <array>

namespace engine {
class text_field;
}

namespace packbound::stages::world {

/// The five battle items with their counts, in a grid of six slots. Each slot leads to the shop.
class stat_item_list : public engine::sprite {
public:
    /// The counts follow the player's stock only while it shows.
    void show();
    void hide();

protected:
    void init() override;
    void on_dispose() override;

private:
    /// The sixth stays empty.
    std::array<engine::ref<engine::sprite>, 6> cells_;
    bool did_add_event_ = false;
};

} // namespace packbound::stages::world
