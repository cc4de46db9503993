#pragma once

#include "game/stages/boss_dungeon/game_ui/words.h"
#include "game/stages/game/scene/hud_layer.h"

namespace packbound::stages::boss_dungeon::scene {

/// The widgets of a ten-act HUD, in the order in which they are added, the later drawn over the earlier.
struct act_ui_scene_fields {
    engine::ref<stages::game_ui::gain_reward> gain_reward_;
    engine::ref<stages::game_ui::hud_btm> hud_btm_;
    engine::ref<stages::game_ui::revival_time> revival_time_;
    engine::ref<stages::game_ui::pet_pic> pet_pic_;
    engine::ref<stages::game_ui::skill> skill_;
    engine::ref<stages::game_ui::potion> potion_;
    engine::ref<stages::game_ui::potion_select> potion_select_;
    engine::ref<game_ui::word::title> title_;
    engine::ref<game_ui::word::act> act_;
    engine::ref<stages::game_ui::result_win> result_win_;
    engine::ref<stages::game_ui::result_clear> result_clear_;
    engine::ref<stages::game_ui::boss_stage> boss_stage_;
    engine::ref<stages::game_ui::boss_info> boss_info_;
    engine::ref<stages::game_ui::gold_ui> gold_ui_;
};

/// The HUD of a ten-act mode, which each mode's own is: the battle's widgets with the boss's, and the mode's title and
/// act words.
class act_ui_scene
    : public game::scene::with_boss_stage<game::scene::hud_layer_with_boss_panel_of<act_ui_scene_fields>> {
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
};

/// The boss dungeon's HUD.
class ui_scene : public act_ui_scene {};

} // namespace packbound::stages::boss_dungeon::scene
