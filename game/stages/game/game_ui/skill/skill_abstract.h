#pragma once

#include "game/ui/common/ui_sprite.h"

#include <string>
#include <vector>

namespace engine {
class button;
class texture;
} // namespace engine

namespace packbound::stages::game_ui {

class cooltime_overlay;

/// One skill's button: its icon, and its cooltime on top. A subclass says when it may be used.
class skill_item_abstract : public engine::sprite {
public:
    skill_item_abstract(int in_index, std::string in_icon_path);

    int index() const { return index_; }
    /// False while no cooltime runs.
    virtual bool update(double in_elapsed_time);
    /// A subclass starts the skill's cooltime, or half of it; false in the base.
    virtual bool start_cooltime(bool /*in_is_half*/) { return false; }
    /// The flag says whether the battle allows skills now. It takes effect once the icon is there: false before.
    bool refresh(bool in_is_skill_enable_state);
    virtual bool reset(bool in_is_skill_enable_state);
    /// False once the button is gone.
    bool stop_cooltime(bool in_need_refresh);

protected:
    void init() override;
    virtual bool refresh_btn(bool in_is_skill_enable_state) = 0;
    virtual void onClick() {}
    void set_enabled(bool in_enabled);

    engine::ref<cooltime_overlay> cooltime_;

private:
    void make_btn(engine::texture* in_icon);

    int index_;
    std::string icon_path_;
    engine::ref<engine::button> btn_;
    bool is_skill_enable_state_ = false;
};

/// A column of skill buttons. It is empty until its first `reset`, and its cooltimes stand still while it is hidden.
class skill_abstract : public ui_sprite {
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
    /// A subclass makes the buttons of its skills; the base adds none.
    virtual void init_item_vec() {}
    skill_item_abstract* get_item(int in_skill_index) const;
    void clear_item_vec();

    std::vector<engine::ref<skill_item_abstract>> item_vec_;
};

} // namespace packbound::stages::game_ui
