#pragma once

#include <concepts>

#include <string>
#include <vector>

#include "game/logic/util/timeout_obj.h"
#include "game/ui/kit.h"
#include "game/ui/popup/vexel/ipopup.h"
#include "game/ui/tween/tween_alpha.h"

namespace packbound {
namespace drive {
struct popup_lookup;
}
namespace ui::common {
class list_obj;
}
using ui::common::list_obj;
namespace ui::popup::vexel {

/// The base of every out-game screen: a dimming backdrop, a centred panel that fades in and out, and closing by a touch
/// outside it. The manager makes it; then `init` loads, `init_contents` builds, and the screen's `show` draws at every
/// show, after the base's steps.
/// See docs/screens.md.
class popup : public engine::sprite, public Ipopup {
public:
    static constexpr double TWEEN_DURATION = 0.5;

    popup(bool in_need_bg, bool in_use_tween, double in_bg_alpha = 0.6, theme::color in_bg_color = theme::BLACK);

protected:
    /// Listen for touches on the backdrop, and stop; nothing without one. Every show listens.
    virtual void add_click_event();
    virtual void remove_click_event();
    /// Makes the panel's fade, once, for a screen that fades; true when made.
    virtual bool init_tween();
    /// Runs when the screen joins its layer; the screen starts loading here: the circle, then `make_atlas` for an
    /// atlas of its own, or `build_from_shared_atlases` for none.
    void init() override {}
    /// Loads the atlas of three paths under "images/" (frame list, picture, device picture), then calls
    /// `init_contents`; true.
    virtual bool make_atlas(const std::string& in_path_xml, const std::string& in_path_png,
                            const std::string& in_path_atf);
    virtual void onLoadedAtlas(engine::texture_atlas* in_atlas);
    /// Builds the panel, beginning with `init_group` and ending, now or later, with `complete_init`.
    virtual void init_contents() {}
    virtual void init_group();
    /// Takes the panel's size from `img_bg_`, false without one (then set `group_width_` and `group_height_`).
    virtual bool set_group_rect();
    /// Sizes and centres the panel, hides the loading circle and schedules the first show.
    virtual void complete_init();
    /// The first show, once the panel is built and the circle gone.
    virtual void onHideLoading() { show(); }

public:
    /// False until the panel is built; the screen then shows itself. A screen that takes an argument stores one
    /// given here before the base runs, and keeps the stored one when none is given. A screen's own `show` runs the
    /// base first, answers false when the base does, and then draws; false as well where it closes at once.
    bool show(popup_arg in_arg = {}) override;
    /// False while it is invisible or fading out already. A screen still opening then stays unshown.
    bool hide(bool in_use_tween = true) override;

protected:
    virtual bool set_dark_alpha(double in_alpha, bool in_is_touchable);
    virtual bool show_tween();
    /// Runs when the fade in has ended.
    virtual void onShow() {}
    virtual bool hide_tween();
    /// Runs when the fade out has ended, or within `hide` without one; makes the screen invisible. A screen that closes
    /// for good overrides it: the base's, then `remove_item` with its id.
    virtual void onHide();
    virtual bool is_inside(double in_x, double in_y) const;
    virtual void touch_outside();
    /// Centres the panel, false without one; an offset moves it by half as much the other way.
    virtual bool refresh_pos(double in_offset_x = 0, double in_offset_y = 0);
    /// Records the panel's place and size in its fade; false without either.
    virtual bool refresh_tween_pos();
    void on_dispose() override;

public:
    tween_enum::tween_state tween_state() const { return util_tween_ ? util_tween_->state() : tween_enum::STATE_STOP; }

protected:
    engine::ref<engine::texture_atlas> atlas_;
    engine::ref<engine::image> img_dark_;
    /// The panel's ground, and the panel, which holds all contents.
    engine::ref<engine::display_object> img_bg_;
    engine::ref<engine::sprite> group_;
    double group_width_ = 0;
    double group_height_ = 0;
    /// Whether the panel and the backdrop fade; the panel's fade, made on first use.
    bool use_tween_ = false;
    engine::ref<tween_alpha> util_tween_;
    bool did_click_ = false;
    double bg_alpha_ = 0;
    /// Free for a screen to mark that its own listeners are registered; cleared when the screen is disposed.
    bool did_add_event_ = false;
    /// A screen's scrolling list, if it has one; disposed with the screen, before the panel.
    engine::ref<list_obj> list_obj_;

private:
    friend class popup_manager;
    /// The tests' look at where the panel stands.
    friend struct popup_probe;
    friend struct drive::popup_lookup;

    friend bool make_named_atlas(popup& in_screen, const std::string& in_base, const std::string& in_atf);
    friend void build_from_shared_atlases(popup& in_screen);
    friend void fail_load(popup& in_screen);
    friend bool claim_click(popup& in_screen);
    friend bool takes_clicks(const engine::display_object* in_part);
    friend bool is_opening(const popup& in_screen);

    // Made, it waits to join its layer before `init` starts it.
    void made() override {}
    /// Hides it and starts its loading, once, when it first joins a shown layer.
    void on_added_to_stage();
    void make_dark_bg(theme::color in_bg_color);
    void on_backdrop_touch(const engine::touch_event& in_touch);
    bool is_hiding() const { return tween_state() == tween_enum::STATE_PLAYING_HIDE; }
    void stop_tween();
    void clear_list_obj();
    void clear_tween();
    void clear_dark_bg();
    void clear_bg();
    void clear_group();
    void clear_atlas();
};

/// Loads the three files of one name through `make_atlas`: `in_base` with ".xml" and ".png", and "atf/" + its last
/// part + ".atf" unless `in_atf` names another.
bool make_named_atlas(popup& in_screen, const std::string& in_base, const std::string& in_atf = {});
/// Calls the screen's `init_contents` a millisecond later, for a screen drawn from the shared atlases only.
void build_from_shared_atlases(popup& in_screen);
/// Shows the loading circle, which `complete_init` hides. A screen put away before it is built takes its own with it,
/// or the circle would take every touch for good.
void show_loading_circle(popup& in_screen);
/// Gives up a screen that cannot be built, and tells the player. One that a battle waits on offers a retry instead.
void fail_load(popup& in_screen);
/// The one-click guard of a button that ends the screen: false if one has been pressed since the last show.
bool claim_click(popup& in_screen);
/// Whether a press on this part of a screen may still act: no button has ended the screen since its last show, and it
/// is not fading out; true outside any screen. The kit's buttons ask it before they click, so a press that the screen
/// ignores is silent.
bool takes_clicks(const engine::display_object* in_part);
/// The id that the manager made the screen for, which a screen that closes for good hands back to `remove_item`.
unsigned id_of(const popup& in_screen);
/// Set by the manager as it makes the screen; none for a screen that it has not made.
void set_popup_id(popup& in_screen, unsigned in_id);
/// It has been asked for, and its first show is still to come.
bool is_opening(const popup& in_screen);

} // namespace ui::popup::vexel

using popup_base = ui::popup::vexel::popup;

/// A screen that takes an argument. A show without one keeps the last.
template <class Arg, class Base = popup_base> class popup_with : public Base {
public:
    using arg_type = Arg;
    using Base::Base;
    /// On the plain base, a screen with the backdrop and the fade.
    popup_with() requires std::same_as<Base, popup_base> : Base(true, true) {}
    popup_with() requires(!std::same_as<Base, popup_base>) = default;

    bool show(popup_arg in_arg = {}) override {
        if (const Arg* const given = in_arg.as<Arg>()) set_arg(*given);
        return Base::show(in_arg);
    }

protected:
    /// Keeps the argument that a show hands the screen, before the base shows it.
    virtual void set_arg(const Arg& in_arg) { arg_ = in_arg; }

    Arg arg_{};
};

} // namespace packbound
