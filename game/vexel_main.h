#pragma once

#include "engine/vexel/sprite.h"

namespace packbound {

/// The game's root on the display list. Once the fonts are in, it starts the game manager and drives its frame clock.
class vexel_main : public engine::sprite {
public:
    explicit vexel_main(int in_first_stage_id) : first_stage_id_(in_first_stage_id) {}

    void set_touchable(bool in_touchable) override;

protected:
    void init() override;

private:
    void load_fonts();
    void on_fonts_loaded();

    int first_stage_id_;
};

} // namespace packbound
