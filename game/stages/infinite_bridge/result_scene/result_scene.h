#pragma once

#include "game/stages/game/bg/picture_stack.h"

#include <vector>

namespace packbound::stages::infinite_bridge {

namespace result_scene {

/// The room at the end of each floor, where the rebirth battle is fought too. It holds its pictures, the paths still
/// to come and the rebirth's pictures, and nothing more.
class result_scene : public picture_stack_of<picture_fields::pictures_then_paths> {
public:
    bool show(double in_y);
    bool hide();
    bool reset(double in_y);
    /// Wears the rebirth's hall, and then says so game-wide; at once where it has worn it before.
    bool set_rebirth();

private:
    void init() override;
    void arrange(const std::vector<engine::image*>& in_pictures) override;
    /// The rebirth's pictures go before the room's own.
    void free_extras() override;

    /// In loading order; none before the first rebirth.
    std::vector<engine::ref<engine::texture>> rebirth_faces_;
};
} // namespace result_scene

} // namespace packbound::stages::infinite_bridge
