#pragma once

#include "engine/runtime/timer.h"
#include "game/logic/util/timeout_obj.h"
#include "game/stages/game/game_ui/names.h"
#include "game/ui/popup/args/infinite_bridge_result_arg.h"
#include "game/ui/popups/result/countdown_text.h"
#include "game/ui/popups/result/run_end_screen.h"

namespace packbound {
class btn_rebirth;
class btn_rebirth_keeper_info;
} // namespace packbound

namespace packbound::ui::popups {

/// Closes a cleared floor of the bridge. Up leads to the next floor, by itself after a countdown unless that floor is
/// the reserved one; from the hundredth floor the rebirth sign leads to the keeper's duel.
class infinite_bridge_result : public clear_fields_of<clear_screen, clear_fields> {
public:
    using arg_type = infinite_bridge_result_arg;

    infinite_bridge_result()
        : clear_fields_of(true, 0,
                          {.has_down = false,
                           .has_buff_dolls = false,
                           .has_card_btn = false,
                           .pop_interval = 0.1,
                           .stops_hidden_arrows = false}) {}
    bool show(popup_arg in_arg = {}) override;
    bool hide(bool in_use_tween = true) override;

protected:
    /// Its `init` is the loading circle and the atlas alone.
    bool rescales_on_init() const override { return false; }
    /// Stops hearing the game, drops the wait and the countdown's timer, then frees every part.
    void on_dispose() override;
    void build_parts() override;
    void hide_parts() override;
    void pop_choices() override;
    void on_popped(engine::display_object* in_part) override;
    void on_up() override;
    void on_down() override {}
    void on_world() override;
    void on_screen_opened(unsigned in_popup_id) override;
    void on_tutorial_state(int) override {}
    void on_unit_faced() override { stop_timer(); }
    void on_takes_done() override;
    void onHide() override;
    const std::vector<obj::reward_data>& take_rewards() const override { return arg_.reward_vec; }
    int counted_gold() const override { return arg_.gold; }

private:
    static constexpr int AUTO_START_READY_SEC = 2;

    void set_arg(const infinite_bridge_result_arg& in_arg) { arg_ = in_arg; }
    bool offers_rebirth() const;
    void start_ready_timer();
    void start_auto_timer();
    void on_timer_tick();
    /// Once stopped, the countdown never starts again in this popup.
    void stop_timer();
    void go_next_stage();
    void on_rebirth();
    void start_rebirth();

    infinite_bridge_result_arg arg_;
    /// The countdown: whether it may still run, the seconds left, the wait before it (asked again, it starts over)
    /// and its 1000 ms timer.
    bool need_auto_timer_ = true;
    int remain_sec_ = 0;
    timeout_obj ready_wait_;
    engine::timer_id timer_ = 0;
    engine::ref<countdown_text> txt_timer_;
    engine::ref<btn_rebirth> rebirth_;
    engine::ref<btn_rebirth_keeper_info> keeper_;
    engine::ref<engine::button> btn_pause_;
    engine::ref<stages::game_ui::btn_abstract> btn_speed_;
    engine::ref<stages::game_ui::btn_abstract> btn_control_;
    engine::ref<engine::display_object> menu_platform_;
    engine::ref<engine::display_object> menu_sync_;
};

} // namespace packbound::ui::popups
