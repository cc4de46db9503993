#pragma once

#include "game/ui/popup/args/revival_arg.h"
#include "game/ui/popups/result/run_end_screen.h"
#include "game/ui/popups/revival/tomb.h"

namespace packbound::ui::popups::revival {

/// What the fail screens share: revive the team for rubies, play again, or give up what was gathered. The campaign's
/// and the bridge's screens each stand on it.
class revival_abstract : public run_end_screen {
public:
    using arg_type = revival_arg;

    bool show(popup_arg in_arg = {}) override;
    /// Stops hearing the tombstone as well.
    bool hide(bool in_use_tween = true) override;

protected:
    void set_arg(const revival_arg& in_arg) { arg_ = in_arg; }
    /// The warning stands only where the panel shows what would be lost.
    explicit revival_abstract(run_end_layout in_layout);

    /// The title and the panel, the tombstone, the revival and retry offers, the warning, the gold, the buttons and
    /// the buff dolls.
    void build_parts() override;
    void add_tomb();
    void add_warning();
    void pop_choices() override;
    void on_popped(engine::display_object* in_part) override;
    void hide_parts() override;
    void on_up() override;
    void on_down() override;
    void on_world() override;
    void on_tutorial_state(int in_state) override;
    /// A retry and the world button are claimed before they sound; the revival's arrow sounds first.
    bool plays_choice_sound_itself() const override { return true; }
    /// It hears only the tombstone and the tutorial.
    bool hears_game_events() const override { return false; }

    /// The shop's goods that price a revival where the team fell.
    virtual int shop_type() const;
    /// The stage or floor that a retry plays again.
    virtual int retry_floor() const;
    /// What a retry asks the battle for.
    virtual const engine::event<>& retry_event() const { return game_enum::EVENT_START; }
    /// What leaving records before the battle ends.
    virtual void on_leave();
    /// The campaign's screen starts the map tutorial, points it at the world button and ends it early when the
    /// player is quicker; the world button advances it on every screen that says so.
    virtual bool runs_map_tutorial() const { return true; }
    virtual bool world_advances_map_tutorial() const { return true; }
    /// The campaign's screen asks the game mode to sync before its sound; the bridge's screens do not.
    virtual bool syncs_game_mode() const { return true; }
    const revival_arg& arg() const { return arg_; }
    int counted_gold() const override { return arg_.gold; }
    engine::text_field* txt_warning() const { return txt_warning_; }

private:
    void end_early_tutorial() const;
    /// No screen that this one opens stands over it, or is still on its way.
    bool stands_on_top() const;
    void buy_revival();
    void revive();

    revival_arg arg_;
    /// The price of a revival and the goods it buys, set as the screen shows.
    int need_ruby_ = 0;
    int shop_type_ = -1;
    engine::ref<tomb> tomb_;
    engine::ref<engine::text_field> txt_warning_;
};

/// The campaign's fail screen.
class revival : public revival_abstract {
public:
    revival();

protected:
    void onHide() override;
};

} // namespace packbound::ui::popups::revival
