/*
 * Forwards a battle stage's widget getters and HUD update to the HUD that the mode's holder keeps.
 * The getters look the HUD up on every call and store nothing, so they answer null once the HUD is
 * gone. The bodies call into `Hud`, so the type must be complete wherever a mode instantiates
 * them.
 */
#pragma once

#include "game/stages/game/scene/hud_layer.h"
#include "game/stages/ingame_abstract/stage_with_hud.h"

#include <type_traits>

namespace packbound::stages {

template <class Hud, class Holder> game_ui::pet_pic* stage_with_hud<Hud, Holder>::pet_pic() const {
    return from_hud([](Hud& in_hud) { return in_hud.pet_pic(); });
}
template <class Hud, class Holder> game_ui::revival_time* stage_with_hud<Hud, Holder>::revival_time() const {
    return from_hud([](Hud& in_hud) { return in_hud.revival_time(); });
}
template <class Hud, class Holder> game_ui::skill* stage_with_hud<Hud, Holder>::skill() const {
    return from_hud([](Hud& in_hud) { return in_hud.skill(); });
}
template <class Hud, class Holder> game_ui::potion* stage_with_hud<Hud, Holder>::potion() const {
    return from_hud([](Hud& in_hud) { return in_hud.potion(); });
}
template <class Hud, class Holder> game_ui::potion_select* stage_with_hud<Hud, Holder>::potion_select() const {
    return from_hud([](Hud& in_hud) { return in_hud.potion_select(); });
}
template <class Hud, class Holder> game_ui::gain_reward* stage_with_hud<Hud, Holder>::gain_reward() const {
    return from_hud([](Hud& in_hud) { return in_hud.gain_reward(); });
}
template <class Hud, class Holder> game_ui::gold_ui* stage_with_hud<Hud, Holder>::gold_ui() const {
    // Tested at compile time: for a HUD type without a `gold_ui` member the branch is discarded
    // and its lambda is never instantiated, so such a mode still compiles and gets null.
    if constexpr (requires(Hud & in_hud) { in_hud.gold_ui(); }) {
        return from_hud([](Hud& in_hud) { return in_hud.gold_ui(); });
    }
    return nullptr;
}
template <class Hud, class Holder> game_ui::boss_info* stage_with_hud<Hud, Holder>::boss_info() const {
    if constexpr (requires(Hud & in_hud) { in_hud.gold_ui(); }) {
        return from_hud([](Hud& in_hud) { return in_hud.boss_info(); });
    }
    return nullptr;
}
template <class Hud, class Holder>
bool stage_with_hud<Hud, Holder>::update_ui_scene(double in_elapsed_time, bool in_need_update_cooltime) {
    // Without a HUD the frame's update is skipped, yet the answer stays true.
    if (Hud* const hud = ui_scene()) hud->update(in_elapsed_time, in_need_update_cooltime);
    return true;
}
// The implicit conversion needs `Hud` to derive from `hud_layer`; a null HUD stays null.
template <class Hud, class Holder> hud_layer* stage_with_hud<Hud, Holder>::shared_hud() const { return ui_scene(); }

} // namespace packbound::stages
