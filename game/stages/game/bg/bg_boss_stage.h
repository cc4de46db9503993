#pragma once

#include "game/stages/game/bg/picture_stack.h"

namespace packbound {
class decoration;
}

namespace packbound::stages {

/// The boss's room, which slides in from above. Its two torches flare up as it comes into view.
class bg_boss_stage : public picture_stack_of<picture_fields::pictures_then_paths_in_load> {
public:
    void show(double in_pos_y);
    void hide();
    /// False until the pictures and the torches are in.
    bool set_visible_torch(bool in_is_visible);

private:
    void init() override;
    // The paths are listed top picture last and taken from the end.
    bool takes_paths_from_end() const override { return true; }
    void arrange(const std::vector<engine::image*>& in_pictures) override;
    void on_dispose() override;

    std::vector<engine::ref<decoration>> torch_vec_;
};

} // namespace packbound::stages
