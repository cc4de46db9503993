/*
 * Holds the HUD steps that need no knowledge of a mode's fields, and the one instantiation of the
 * shared templates that the header declares extern.
 */
#include "game/stages/game/scene/hud_layer_impl.h"

namespace packbound::stages::game::scene {

bool hud_layer::update(double in_time_elapsed, bool in_need_update_cooltime) {
    // The skills stand for the whole build; the potions are then used untested, so a layer must
    // make both together.
    if (!skill()) return false;
    if (!in_need_update_cooltime) return true;
    skill()->update(in_time_elapsed);
    potion()->update(in_time_elapsed);
    return true;
}

void hud_layer::follow(ui_sprite* in_widget, bool in_visible) {
    if (in_widget) in_widget->set_visible(in_visible);
}

// Unlike the overload above, this one needs a picker that exists.
void hud_layer::follow(game_ui::potion_select* in_picker, bool in_visible) { in_picker->set_visible(in_visible); }

void hud_layer::hide_all(std::initializer_list<ui_sprite*> in_widgets) {
    for (ui_sprite* const widget : in_widgets) widget->hide();
}

template class hud_layer_of<hud_fields>;
template class hud_layer_of<wave_hud_fields>;
template class hud_layer_with_boss_panel_of<wave_hud_fields>;
template class wave_hud_layer_of<wave_hud_fields>;

} // namespace packbound::stages::game::scene
