#pragma once

#include "engine/runtime/timer.h"
#include "game/logic/util/timeout_obj.h"
#include "game/ui/popups/card_manage/pick_panels.h"

// The select offer, whose cards and clock would come from a server. The card shop places neither panel.
namespace packbound::ui::popups::card_manage {

/// The offer's refresh button: a price button with the time left above its price.
using btn_refresh = buy_cooltime_btn;

/// The cards on offer, of which the player may buy the choice of one, and the time until they change.
class pick_select : public engine::sprite {
public:
    explicit pick_select(const engine::texture_atlas* in_atlas);

    void refresh();
    /// Counts down to that second of the game's clock; below 1 it only stops.
    void set_cooltime(double in_end_sec);
    void clear_timer() {
        engine::clear_timer(tick_);
        tick_ = 0;
    }

private:
    void ask_refresh();
    /// Shows the time left; once it has run out, stops the clock, asks for the next offer and answers false.
    bool show_cooltime(double in_end_sec);

    engine::weak<engine::display_object> img_bg_;
    engine::weak<engine::text_field> txt_title_;
    engine::ref<engine::text_field> txt_time_;
    engine::weak<engine::text_field> txt_desc_;
    engine::rect cards_box_;
    engine::ref<engine::sprite> cards_;
    engine::ref<btn_refresh> btn_refresh_;
    engine::ref<buy_btn> btn_buy_;
    /// The clock's repeating tick; 0 while it stands.
    engine::timer_id tick_ = 0;
};

/// Stands in for the select offer while the game is offline.
class pick_offline : public engine::sprite {
public:
    explicit pick_offline(const engine::texture_atlas* in_atlas);

private:
    engine::weak<engine::display_object> img_bg_;
    engine::weak<engine::text_field> txt_title_;
    engine::weak<engine::text_field> txt_desc_;
    timeout_obj hero_later_;
};

} // namespace packbound::ui::popups::card_manage
