#pragma once

#include "engine/runtime/timer.h"
#include "game/ui/popup/args/result_arg.h"
#include "game/ui/popups/result/countdown_text.h"
#include "game/ui/popups/result/run_end_screen.h"

namespace packbound::ui::popups {
class exp_list;
} // namespace packbound::ui::popups

namespace packbound::ui::popups::result {

/// The clear's parts of its own, then its state in the order it keeps it: the run's values, whether the difficulty is
/// done, the reward queue, the countdown, and the one turned to the front.
struct result_fields {
    engine::ref<countdown_text> txt_timer_;
    engine::ref<exp_list> exp_list_;
    result_arg arg_;
    /// Whether the cleared stage was the difficulty's last; set as the screen shows.
    bool did_clear_final_stage_ = false;
    /// The places in the run's rewards of those still waiting for their popup, served from the end.
    std::vector<int> reward_take_popup_index_vec_;
    /// The countdown: the seconds left, its 1000 ms timer, and whether it may still start (set at every show).
    int remain_sec_ = 0;
    engine::timer_id timer_ = 0;
    bool need_auto_timer_ = false;
    /// The one whom a touch has turned to face the player.
    engine::weak<obj::unit::unit> select_unit_;
};

/// Closes a cleared stage of the campaign, over the field on which the team stands. It presents the rewards, starts
/// what the clear has unlocked, and goes on to the next run by itself unless the player does something.
class result : public clear_fields_of<clear_screen, result_fields> {
public:
    using arg_type = result_arg;
    static constexpr int AUTO_START_READY_SEC = 2;
    static constexpr double TIMER_POS_Y_NEXT = 207;
    static constexpr double TIMER_POS_Y_RETRY = 617;
    static constexpr const char* PATH = clear_screen::PATH;
    static constexpr const char* ANI_NAME_NORMAL = clear_screen::ANI_NAME_NORMAL;

    result() : clear_fields_of(true, 0) {}
    bool show(popup_arg in_arg = {}) override;

protected:
    /// Its load is the loading circle and the atlas alone.
    bool rescales_on_init() const override { return false; }
    /// The title and the panel, the texts of the two ways on and the countdown, the gold, the buff dolls, the
    /// buttons, the two arrows and the experience gauges.
    void build_parts() override;
    void init_own_contents() override;
    void pop_choices() override;
    void on_popped(engine::display_object* in_part) override;
    /// The parts in the clear's own order; the arrows are only hidden, not stopped.
    void hide_parts() override;
    void on_up() override {
        stop_timer();
        go_next_stage();
    }
    void on_down() override {
        stop_timer();
        retry_stage();
    }
    void on_world() override;
    void on_screen_opened(unsigned in_popup_id) override;
    void on_tutorial_state(int in_state) override;
    void on_unit_faced() override { stop_timer(); }
    void on_takes_done() override { set_action_enable_state(); }
    void onHide() override;
    void on_dispose() override;
    const std::vector<obj::reward_data>& take_rewards() const override { return arg_.reward_vec; }
    int counted_gold() const override { return arg_.gold; }

private:
    void set_action_enable_state();
    bool check_tuto_start(int in_type);
    void start_ready_timer();
    /// Counts down from two seconds beside the text of the coming action.
    void start_auto_timer();
    /// Once stopped, the countdown never starts again in this popup.
    void stop_timer();
    void go_next_stage();
    void retry_stage();
};

} // namespace packbound::ui::popups::result
