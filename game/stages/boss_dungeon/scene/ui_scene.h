#pragma once

#include "game/stages/boss_dungeon/game_ui/words.h"
#include "game/stages/game/scene/ui_scene.h"

namespace packbound::stages::boss_dungeon::scene {

/// The HUD of a ten-act mode: the campaign's widgets without the minimap, the repeat button or the dolls, and the
/// mode's title and act words.
class ui_scene : public stages::ui_scene {
public:
    explicit ui_scene(const engine::texture_atlas* in_atlas)
        : stages::ui_scene({.has_repeat_btn = false,
                            .has_minimap = false,
                            .has_buff_dolls = false,
                            .has_start_word = false,
                            .own_parts_first = true}),
          atlas_(in_atlas) {}

    game_ui::word::act* act() const { return act_; }
    game_ui::word::title* title() const { return title_; }

protected:
    void add_own_parts(build_step in_step) override;
    /// The words only follow the HUD out; their moments show them.
    void set_visible_own_parts(bool in_visible) override;
    /// Hides the words; the bottom HUD's repeat button goes after them, since this mode has no stage repeat.
    void reset_own_parts() override;
    /// The act word, then the title word.
    virtual void hide_words();

    const engine::texture_atlas* atlas_;

private:
    engine::ref<game_ui::word::title> title_;
    engine::ref<game_ui::word::act> act_;
};

} // namespace packbound::stages::boss_dungeon::scene
