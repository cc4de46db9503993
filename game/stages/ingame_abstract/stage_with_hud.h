#pragma once

#include "game/stages/ingame_abstract/mode_rules.h"
#include "game/stages/ingame_abstract/stage_ingame_abstract.h"

namespace packbound::stages {

/// Where the stage of a mode keeps its HUD: in the shared base below, after its bases, unless the stage says otherwise.
template <class Hud> class hud_held_by_base {
protected:
    Hud* held_hud() const { return ui_scene_; }

    /// Made by the mode, in its `init_contents`.
    engine::ref<Hud> ui_scene_;
};

/// For a stage that keeps its HUD among its own fields, where their order puts it, and answers it here.
template <class Hud> class hud_held_by_stage {
protected:
    virtual ~hud_held_by_stage() = default;
    virtual Hud* held_hud() const = 0;
};

/// The stage of a mode whose HUD stands on the shared HUD base: it has that HUD as its scene's top layer and answers
/// the widgets the HUD has. Each mode's stage derives from it with its own HUD; `stage_with_hud_impl.h` holds the
/// bodies, instantiated by the mode.
template <class Hud, class Holder = hud_held_by_base<Hud>>
class stage_with_hud : public stage_ingame_abstract, public mode_rules, public Holder {
public:
    using stage_ingame_abstract::stage_ingame_abstract;

    /// The mode's HUD; null outside a visit.
    Hud* ui_scene() const { return this->held_hud(); }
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

private:
    // The HUD that the shared states and controllers drive, reached through the mode's rules.
    hud_layer* shared_hud() const override;
    /// What the HUD's getter answers; null outside a visit.
    template <class Get> auto from_hud(Get in_get) const {
        Hud* const hud = ui_scene();
        return hud ? in_get(*hud) : decltype(in_get(*hud)){};
    }
};

} // namespace packbound::stages
