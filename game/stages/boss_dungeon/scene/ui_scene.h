#pragma once

#include "game/stages/boss_dungeon/game_ui/words.h"
#include "game/stages/game/scene/hud_layer.h"

namespace packbound::stages::boss_dungeon::scene {

/// The HUD of a ten-act mode, which each mode's own is: the battle's widgets with the boss's, and the mode's title and
/// act words.
class act_ui_scene : public hud_layer_with_boss_stage {
public:
    /// Makes the widgets up to the clear word; the title and act words are drawn from the mode's atlas.
    void init(const engine::texture_atlas* in_atlas);
    void set_visible_ui(bool in_is_visible) override;
    bool reset() override;

    game_ui::word::act* act() const { return act_; }
    game_ui::word::title* title() const { return title_; }

protected:
    /// A mode's own words that lie right over the bottom HUD.
    virtual void add_over_bottom_bar(const engine::texture_atlas* /*in_atlas*/) {}
    /// Lets those words go in the same place of the disposal, right after the bottom HUD.
    virtual void release_over_bottom_bar() {}
    /// A reset hides the words: the act word, then the title word.
    virtual void hide_words();
    /// The words hear the HUD's showing or hiding in the same order; they show only when their states show them.
    virtual void follow_words(bool in_is_visible);
    /// Takes down every piece and forgets it before the layer goes.
    void on_dispose() override;
    /// The banner and the panel are let go as every piece is.
    bool takes_down_boss_words() const override { return true; }

private:
    engine::ref<game_ui::word::title> title_;
    engine::ref<game_ui::word::act> act_;
};

/// The boss dungeon's HUD.
class ui_scene : public act_ui_scene {};

} // namespace packbound::stages::boss_dungeon::scene
