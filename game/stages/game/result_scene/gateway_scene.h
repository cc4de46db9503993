#pragma once

#include "game/logic/util/position.h"
#include "game/stages/game/bg/picture_stack.h"

namespace packbound {
class decoration;
}

namespace packbound::stages {

/// The torch-lit arch between two stages, and the angel who sometimes waits beside it.
class gateway_scene : public picture_stack {
public:
    void show(double in_y);
    /// Hides the angel too.
    void hide();
    /// False before the angel is made.
    bool show_gabriel();
    bool hide_gabriel();
    /// Where its picture begins on the screen.
    position get_gateway_pos() const;

private:
    void init() override { load({"full_img/result/gateway.png"}); }
    void arrange(const std::vector<engine::image*>& in_pictures) override;

    engine::ref<decoration> torch_left_;
    engine::ref<decoration> torch_right_;
    engine::ref<decoration> gabriel_;
};

} // namespace packbound::stages
