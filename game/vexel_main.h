#pragma once

#include "engine/vexel/sprite.h"

namespace packbound {

/// The game's root on the display list. Once the fonts are in, it starts the game manager and drives its frame clock.
class vexel_main : public engine::sprite {
public:
    void set_touchable(bool in_touchable) override;

protected:
    void init() override;

private:
    void load_fonts();
    void on_fonts_loaded();
};

} // namespace packbound
