#pragma once

#include "game/stages/game/bg/picture_stack.h"

#include <string>
#include <vector>

namespace packbound::stages::infinite_bridge {

namespace result_scene {

/// The room at the end of each floor, where the rebirth battle is fought too.
class result_scene : public picture_stack {
public:
    bool show(double in_y);
    bool hide();
    bool reset(double in_y);
    /// Wears the rebirth's hall, and then says so game-wide; at once where it has worn it before.
    bool set_rebirth();

private:
    void init() override;
    void arrange(const std::vector<engine::image*>& in_pictures) override;
    void load_next_rebirth_face();
    void wear_rebirth_faces();
    /// Lets go of the rebirth's pictures and of those still to come, with the room's own.
    void on_dispose() override;

    bool is_rebirth_ = false;
    bool has_rebirth_faces_ = false;
    std::vector<std::string> rebirth_paths_;
    std::vector<engine::ref<engine::texture>> rebirth_faces_;
};
} // namespace result_scene

} // namespace packbound::stages::infinite_bridge
