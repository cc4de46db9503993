#pragma once

#include "engine/vexel/sprite.h"
#include "game/ui/tween/tween_alpha.h"

namespace packbound::ui::popup {

/// What the older popup manager asks of a popup.
class Ipopup {
public:
    virtual ~Ipopup() = default;
    virtual bool show(engine::object* in_arg = nullptr) = 0;
    virtual bool hide(bool in_use_tween = true, bool in_need_change_touch_state = true) = 0;
};

/// The base of the older popups, which turn the game's own touch off while they show and close on a click outside
/// their content. This edition's screens all derive from ui::popup::vexel::popup instead.
class popup : public engine::sprite, public Ipopup {
public:
    popup(bool in_need_bg, bool in_use_tween, bool in_is_add_showing_count = true);

protected:
    // Made, it waits to join the display before `init` starts it.
    void made() override {}
    /// Runs when the popup first joins the display; a subclass makes its content here.
    void init() override {}

public:
    /// False without content.
    bool show(engine::object* in_arg = nullptr) override;

private:
    void on_touch(const engine::touch_event& in_touch);

public:
    /// False while it is invisible or fading out already.
    bool hide(bool in_use_tween = true, bool in_need_change_touch_state = true) override;

protected:
    virtual void onHide(bool in_need_change_touch_state);

    /// Takes the content's size, plus the offset and less the overhang of a close button. The subclass places the
    /// content itself.
    bool set_mc_rect(engine::display_object* in_clip, bool in_use_btn, double in_offset_x = 0, double in_offset_y = 0);
    /// Centres the content.
    void refresh_pos();

public:
    /// Lets go of the backdrop and the content.
    bool clear();
    /// Whether it keeps the game untouchable for as long as it is visible.
    bool is_add_showing_count() const { return is_add_showing_count_; }

private:
    engine::ref<engine::display_object> bg_;
    engine::ref<tween_alpha> fade_;
    engine::ref<engine::display_object> clip_;
    engine::point size_;

protected:
    bool did_click_ = false;

private:
    bool is_add_showing_count_;
};

} // namespace packbound::ui::popup
