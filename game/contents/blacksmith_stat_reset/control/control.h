#pragma once

#include "game/contents/blacksmith_stat_reset/control/slot/slot.h"

namespace packbound::contents::blacksmith_stat_reset {

namespace control {

/// The two resets of the chosen piece, each with its price in Starstones. A reset is paid, reported, rolled, saved
/// and synced before the screen hears of it.
class control : public engine::sprite {
public:
    /// Built at once: the three lines, then the two slots.
    explicit control(const engine::texture_atlas* in_atlas);

    bool set_info(equipment_info* in_piece);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    equipment_info* select_equipment_info() const { return piece_; }
    /// A reset has been applied, saved and synced.
    static constexpr engine::event<> EVENT_SHOW_RESULT{"event_show_result"};

private:
    void on_dispose() override;

    /// The three lines on the resets.
    engine::ref<txt_multiline> txt_desc_;
    engine::ref<slot::slot_stat_all_reset> slot_all_;
    engine::ref<slot::slot_stat_value_reset> slot_value_;
    engine::ref<equipment_info> piece_;
};

/// Runs one reset on the panel's chosen piece, as a slot's confirmation does; false when it stopped early.
bool reset_stat(control& in_panel, bool in_is_all);

} // namespace control

} // namespace packbound::contents::blacksmith_stat_reset
