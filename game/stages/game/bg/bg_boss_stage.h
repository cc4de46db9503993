#pragma once

#include "game/stages/game/bg/picture_stack.h"

namespace packbound {
class decoration;
}

namespace packbound::stages {

/// The boss's room, which slides in from above. Its two torches flare up as it comes into view.
class bg_boss_stage : public picture_stack {
public:
    void show(double in_pos_y);
    void hide();
    /// False until the pictures and the torches are in.
    bool set_visible_torch(bool in_is_visible);

private:
    // Its owners hear "event_complete_load" rather than ask.
    using picture_stack::is_loaded;

    void init() override;
    // The paths are listed top picture last and taken from the end.
    bool takes_paths_from_end() const override { return true; }
    void arrange(const std::vector<engine::image*>& in_pictures) override;
    void on_dispose() override;

    std::vector<engine::ref<decoration>> torch_vec_;
};

} // namespace packbound::stages
