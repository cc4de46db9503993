#pragma once

#include "game/stages/game/game_ui/ui_sprite.h"

namespace engine {
class texture_atlas;
}

namespace packbound::stages::infinite_bridge {

namespace game_ui::word {

/// The mode's name, shown once as the party first sets foot on the bridge.
class title : public ui_sprite {
public:
    explicit title(const engine::texture_atlas* in_atlas) : atlas_(in_atlas) {}
    /// Only hides; the title state alone shows it.
    void set_visible(bool in_shown) override;

private:
    void init() override;

    const engine::texture_atlas* atlas_;
};
} // namespace game_ui::word
using namespace game_ui::word;

} // namespace packbound::stages::infinite_bridge
