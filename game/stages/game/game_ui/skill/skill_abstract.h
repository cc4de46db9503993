#pragma once

#include "game/stages/game/game_ui/ui_sprite.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class button;
class gauge;
class text_field;
class texture;
} // namespace engine

namespace packbound::stages::game_ui {

/// One skill's button: its icon, and its cooltime on top. A subclass says when it may be used.
class skill_item_abstract : public engine::sprite {
public:
    static constexpr double NORMAL_ALPHA = 1;
    static constexpr double DISABLED_ALPHA = 0.5;
    static constexpr double WIDTH = 117;
    static constexpr double HEIGHT = 111;

    /// Asks for the icon, then makes the cooltime's shade and seconds; the cooltime starts stopped.
    skill_item_abstract(int in_index, std::string in_icon_path);

    /// Runs the cooltime; false while none runs.
    virtual bool update(double in_elapsed_time);
    /// A subclass starts the skill's cooltime, or half of it; false in the base.
    virtual bool start_cooltime(bool /*in_is_half*/) { return false; }
    /// The flag says whether the battle allows skills now; false in the base.
    virtual bool refresh(bool /*in_is_skill_enable_state*/) { return false; }

protected:
    virtual void onClick() {}
    /// Redraws the shade and the seconds; false without the shade.
    bool refresh_gauge();

public:
    /// False once the seconds are gone.
    bool stop_cooltime(bool in_need_refresh);
    virtual bool reset(bool in_is_skill_enable_state);

protected:
    void on_dispose() override;

public:
    int index() const { return index_; }

protected:
    /// Without a button yet, the state is kept for the icon when it arrives.
    void enabled(bool in_enabled);

    void init() override;

private:
    int index_;

protected:
    engine::ref<engine::button> btn_;
    engine::ref<engine::gauge> gauge_cooltime_;
    engine::ref<engine::text_field> txt_cooltime_;
    /// Seconds elapsed in the running cooltime.
    double total_time_ = 0;
    /// Length of the running cooltime in seconds; 0 while none runs.
    double cooltime_ = 0;

private:
    friend bool run_cooltime(skill_item_abstract& in_item, int in_seconds, bool in_is_half);

    void make_btn(const std::string& in_path, engine::texture* in_icon);

    std::string icon_path_;
    /// What the row last asked of the button; an icon that arrives late is made so.
    bool is_enabled_ = true;
};

/// The steps every button's `start_cooltime` ends with, once it knows the cooltime's seconds: the clock from 0, the
/// seconds (or half of them), the shade and seconds shown only for a cooltime of some length, the shade redrawn, and
/// the button disabled. Always true.
bool run_cooltime(skill_item_abstract& in_item, int in_seconds, bool in_is_half);

/// A column of skill buttons. It is empty until its first `reset`, and its cooltimes stand still while it is hidden.
class skill_abstract : public ui_sprite {
protected:
    /// A subclass makes the buttons of its skills; the base adds none.
    virtual void init_item_vec() {}
    skill_item_abstract* get_item(int in_skill_index) const;

public:
    /// Makes the buttons anew.
    bool reset(bool in_is_skill_enable_state);
    // These are false for a row without buttons.
    bool reset_item(bool in_is_skill_enable_state);
    bool stop_cooltime();
    bool update(double in_elapsed_time);
    bool refresh(bool in_is_skill_enable_state);
    /// False for a skill without a button.
    bool start_cooltime(int in_skill_index);
    /// Every skill begins a duel half-way through its cooltime.
    bool start_cooltime_when_pvp_start();

protected:
    void on_dispose() override;
    /// Disposes the buttons, then drops the list or empties it; false without a list.
    bool clear_item_vec(bool in_is_null);

    /// Absent until the first reset.
    std::optional<std::vector<engine::ref<skill_item_abstract>>> item_vec_;
};

} // namespace packbound::stages::game_ui
