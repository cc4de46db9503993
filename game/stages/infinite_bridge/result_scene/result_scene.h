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
    void on_rebirth_face(const std::string& in_url, engine::texture* in_face);
    void wear_rebirth_faces();
    /// No late rebirth picture reaches it, and the rebirth's pictures go before the room's own.
    void free_extras() override;
    /// Then the rebirth's paths still to come.
    void on_dispose() override;

    bool is_rebirth_ = false;
    bool has_rebirth_faces_ = false;
    std::vector<std::string> rebirth_paths_;
    std::vector<engine::ref<engine::texture>> rebirth_faces_;
};
} // namespace result_scene

} // namespace packbound::stages::infinite_bridge
