#pragma once

#include "engine/vexel/sprite.h"

namespace packbound {
class decoration;
}

namespace packbound::obj {

/// The slime that a slime thrower carries until she throws it. Its position is relative to her feet.
class obj_slime : public engine::sprite {
public:
    obj_slime();
    ~obj_slime() override;

    void show_back();
    void show_front();
    void hide();

protected:
    void init() override;

private:
    engine::ref<decoration> deco_back_;
    engine::ref<decoration> deco_front_;
};

} // namespace packbound::obj
