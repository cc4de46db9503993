#pragma once

#include "engine/vexel/sprite.h"

namespace packbound {

class decoration;

/// The small animation that says the game is busy. While it shows, nothing takes a touch.
class loading_circle : public engine::sprite {
    engine::ref<decoration> deco_;

public:
    static constexpr double HIDE_DURATION = 0.2;

protected:
    void init() override;

private:
    friend class loading_manager;

    void show();
    void hide();
    void finish_hiding();
};

} // namespace packbound
