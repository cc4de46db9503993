#pragma once

#include "game/logic/util/timeout_obj.h"
#include "game/ui/popup/args/act_result_arg.h"
#include "game/ui/popup/vexel/popup_taking.h"
#include "game/ui/popups/result/run_end_screen.h"

namespace packbound::ui::popups {

class exp_list;

/// What sets the results of the two ten-act modes apart.
struct act_result_rules {
    unsigned popup_id;
    /// The mode's row of the special modes' table, whose entry the arrow opens again.
    int special_row;
    theme::color retry_color;
    /// Only this boss card announces a deck that it completes; -1 for any boss card.
    int announced_card;
    /// The question before a run with a full bag; empty for the usual one.
    const char* full_bag_question;
    /// Whether the buff dolls' timers and the team's experience bars come with the result.
    bool shows_team_status = false;
    /// Whether the first deck that the card completes is the only one announced.
    bool announces_one_deck = false;
    /// Where the first pet's experience bar stands, beside the first pet of the team lined up behind the result.
    double pet_gauge_y = 0;
    /// Whether a drag scrolls the rewards; without it the list shows what fits in its frame.
    bool reward_list_scrolls = true;
    /// Whether hiding the arrow also stops its animation.
    bool stops_hidden_arrow = false;
};

/// Closes a run of the boss dungeon or the fire mountain over the field: two seconds later the board, the gold and
/// what the run granted pop in, then the arrow up to the next run, the hub, the characters and the cards, which take
/// no touch until the hub's button is in.
class act_result : public run_end_screen {
public:
    explicit act_result(const act_result_rules& in_rules)
        : run_end_screen(true, 0,
                         {.has_down = false,
                          .has_title = false,
                          .has_buff_dolls = in_rules.shows_team_status,
                          .ground_takes_touches = true}),
          rules_(in_rules) {}

    /// The base's hide, and the currency bar with it; the result hears nothing else.
    bool hide(bool in_use_tween = true) override;
    bool show(popup_arg in_arg = {}) override;

protected:
    /// The ground, the board, the arrow's label, the gold, the buff dolls and the team's bars where the mode has them,
    /// the three buttons and the arrow; the rewards come once the result is built.
    void build_parts() override;
    bool takes_choices() const override { return is_ready_; }
    /// The board, the arrow's label, the arrow, the three buttons, the gold, the rewards, then the buff dolls.
    void hide_parts() override;
    void pop_choices() override;
    void on_popped(engine::display_object* in_part) override;
    void on_up() override;
    void on_down() override {}
    void on_world() override;
    void on_tutorial_state(int) override {}

    /// Opens the confirmation that pays for the next run; by default the special row's.
    virtual void enter_next();
    /// Runs once the choices have appeared.
    virtual void on_ready() {}
    /// Starts the pop-in of the board and the gold on the result's own timer.
    virtual void reveal() = 0;
    /// For a result that keeps its own two load flags: sets one, and completes the build once the other is set too.
    void mark_loaded(bool& out_flag, bool in_other_flag);
    /// The pop-in of the board and the gold, `in_delay_ms` from now on the result's own timer.
    void reveal_after(timeout_obj& io_timer, double in_delay_ms);

    /// What the run granted, from the result's own fields.
    virtual const std::vector<obj::reward_data>& result_rewards() const = 0;

    /// The team's experience bars, where the mode has them.
    engine::ref<exp_list> exp_list_;

private:
    void announce_boss_deck();

    const act_result_rules& rules_;
    bool is_ready_ = false;
};

/// An act result opened with its own kind of argument, which holds what the run paid; the result keeps it whole.
template <class Arg> class act_result_of : public popup_taking<Arg, act_result> {
public:
    using popup_taking<Arg, act_result>::popup_taking;

protected:
    void set_arg(const Arg& in_arg) override { result_ = in_arg; }
    int counted_gold() const override { return result_.gold; }
    const std::vector<obj::reward_data>& result_rewards() const override { return result_.reward_vec; }

    /// What the run paid; the acts cleared are -1 until an argument comes.
    act_result_arg result_{.gold = 0, .reward_vec = {}, .clear_wave = -1};
};

/// Popup 78's build over its kind of argument, which the fire mountain's result shares: it completes once its atlas
/// has built the parts and its arrow has loaded, whichever comes last, and reveals on its own timer.
template <class Arg> class boss_dungeon_result_of : public act_result_of<Arg> {
public:
    using act_result_of<Arg>::act_result_of;

protected:
    engine::callback<> awaited_load() override {
        return {this, [this] { this->mark_loaded(is_loaded_arrow_, is_loaded_atlas_); }};
    }
    void on_parts_built() override { this->mark_loaded(is_loaded_atlas_, is_loaded_arrow_); }
    void reveal() override { this->reveal_after(timeout_obj_, REVEAL_MS); }
    void on_dispose() override {
        // Its parts go first; a result removed before its reveal never starts it.
        this->release_parts();
        timeout_obj_.clear();
        this->result_ = {.gold = 0, .reward_vec = {}, .clear_wave = -1};
        is_loaded_atlas_ = false;
        is_loaded_arrow_ = false;
        act_result_of<Arg>::on_dispose();
    }

private:
    /// The board and the gold pop in this long after the result's sound.
    static constexpr double REVEAL_MS = 2000;

    timeout_obj timeout_obj_;
    bool is_loaded_atlas_ = false;
    bool is_loaded_arrow_ = false;
};

/// Closes a run of the boss dungeon.
class boss_dungeon_result : public boss_dungeon_result_of<boss_dungeon_result_arg> {
public:
    boss_dungeon_result() : boss_dungeon_result_of(RULES) {}

protected:
    /// Its `init` is the loading circle and the atlas alone.
    bool rescales_on_init() const override { return false; }
    void onHide() override;

private:
    static const act_result_rules RULES;
};

} // namespace packbound::ui::popups
