#pragma once

#include "game/stages/game/bg/picture_stack.h"
#include "game/stages/game/effect/skill_bg_effect.h"
#include "game/stages/game/game_ui/word/word.h"

namespace engine {
class texture_atlas;
}
namespace packbound {
class decoration;
}

namespace packbound::stages {
class scene;
}

namespace packbound::stages::cube_dungeon {

/// The vault: two large pictures, stacked from the top and centred on the screen. It never moves.
class bg : public picture_stack {
protected:
    void init() override;
    void arrange(const std::vector<engine::image*>& in_pictures) override;
};

/// The magic circle on the vault's floor, with the skills' ground effects above it.
class deco_btm_scene : public engine::sprite {
public:
    static constexpr double CIRCLE_WIDTH = 127;
    static constexpr double CIRCLE_HEIGHT = 107;

    stages::skill_bg_effect* skill_bg_effect() const { return skill_bg_effect_; }

protected:
    void init() override;

private:
    engine::ref<decoration> circle_;
    engine::ref<stages::skill_bg_effect> skill_bg_effect_;
};

/// The mode's name over the field as a run begins: one frame of the mode's atlas.
class title : public game_ui::word {
public:
    explicit title(const engine::texture_atlas* in_atlas) : atlas_(in_atlas) { is_auto_hide = false; }

protected:
    void init() override;

private:
    const engine::texture_atlas* atlas_;
};

} // namespace packbound::stages::cube_dungeon
