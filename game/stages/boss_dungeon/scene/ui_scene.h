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

/// The same, with a small act word at the top made right after the bottom HUD, that keeps the act's number up through
/// the battle.
struct small_act_ui_scene_fields {
    engine::ref<stages::game_ui::gain_reward> gain_reward_;
    engine::ref<stages::game_ui::hud_btm> hud_btm_;
    engine::ref<game_ui::word::act> act_small_;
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

/// The HUD of a ten-act mode as the mode's stage and states drive it, whichever mode's it is.
class act_ui_scene : public game::scene::hud_layer, public virtual game::scene::boss_stage_holder {
public:
    /// Makes the widgets up to the clear word; the title and act words are drawn from the mode's atlas.
    virtual void init(const engine::texture_atlas* in_atlas) = 0;
    virtual void init_boss_info() = 0;
    virtual void init_gold_ui() = 0;
    virtual game_ui::word::act* act() const = 0;
    virtual game_ui::word::title* title() const = 0;
    virtual stages::game_ui::gold_ui* gold_ui() const = 0;
    virtual stages::game_ui::result_win* result_win() const = 0;
    virtual stages::game_ui::boss_info* boss_info() const = 0;
};

/// A ten-act HUD over the mode's own fields: the battle's widgets with the boss's, and the mode's title and act words,
/// with the small act word where the fields have one.
template <class Fields>
class act_ui_scene_of
    : public game::scene::with_boss_stage<game::scene::hud_layer_with_boss_panel_of<Fields, act_ui_scene>> {
public:
    void init(const engine::texture_atlas* in_atlas) override;
    void set_visible_ui(bool in_is_visible) override;
    bool reset() override;

    game_ui::word::act* act() const override { return this->act_; }
    game_ui::word::title* title() const override { return this->title_; }
    game_ui::word::act* act_small() const requires requires(const Fields& in_fields) { in_fields.act_small_; }
    { return this->act_small_; }

protected:
    /// Takes down every piece and forgets it before the layer goes.
    void on_dispose() override;
    /// The banner and the panel are let go as every piece is.
    bool takes_down_boss_words() const override { return true; }
};

/// The boss dungeon's HUD.
class ui_scene : public act_ui_scene_of<act_ui_scene_fields> {};

extern template class act_ui_scene_of<act_ui_scene_fields>;
extern template class act_ui_scene_of<small_act_ui_scene_fields>;

} // namespace packbound::stages::boss_dungeon::scene
