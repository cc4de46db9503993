#pragma once

#include "game/stages/ingame_abstract/mode_rules.h"
#include "game/stages/ingame_abstract/stage_ingame_abstract.h"

namespace packbound::stages {

/// The stage of a mode whose HUD stands on the shared HUD base: it holds that HUD as its scene's top layer and answers
/// the widgets the HUD has. Each mode's stage derives from it with its own HUD; `stage_with_hud_impl.h` holds the
/// bodies, instantiated by the mode.
template <class Hud> class stage_with_hud : public stage_ingame_abstract, public mode_rules {
public:
    using stage_ingame_abstract::stage_ingame_abstract;

    /// The mode's HUD; null outside a visit.
    Hud* ui_scene() const { return ui_scene_; }
    game_ui::pet_pic* pet_pic() const override;
    game_ui::revival_time* revival_time() const override;
    game_ui::skill* skill() const override;
    game_ui::potion* potion() const override;
    game_ui::potion_select* potion_select() const override;
    /// Null where the HUD has no gold counter.
    game_ui::gold_ui* gold_ui() const override;
    game_ui::gain_reward* gain_reward() const override;
    /// Null where the HUD has no boss panel.
    game_ui::boss_info* boss_info() const override;
    bool update_ui_scene(double in_elapsed_time, bool in_need_update_cooltime) override;

protected:
    /// Made by the mode, in its `init_contents`.
    engine::ref<Hud> ui_scene_;

private:
    // The HUD that the shared states and controllers drive, reached through the mode's rules.
    hud_layer* shared_hud() const override;
};

} // namespace packbound::stages
