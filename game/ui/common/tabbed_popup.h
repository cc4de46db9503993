#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/ui/common/panel_popup.h"
#include "game/ui/common/part_abstract.h"
#include "game/ui/common/tab/icon_tab.h"
#include "game/ui/common/tab/tab_list.h"

namespace packbound {

/// How tall the large panels are drawn: centred on the screen, they keep clear of the currency bar above them.
namespace under_stat_bar {
inline constexpr double ROOM_ABOVE = 120;
double panel_height(double in_max_height);
} // namespace under_stat_bar

/// A face tab of a bar: its type, its box in the bar, where it draws its face, its caption and its look.
struct face_tab_place {
    int type;
    engine::rect box;
    std::string caption;
    icon_tab::look look;
};
/// Makes a face tab for its bar, which adds it.
using face_tab_maker = std::function<engine::ref<tab_btn_abstract>(const face_tab_place&)>;

/// A bar of the class `Bar` that makes its face tabs, left to right, as soon as it is made.
template <class Bar> class face_tab_list : public Bar {
public:
    face_tab_list(const engine::texture_atlas* in_atlas, std::vector<face_tab_place> in_places, face_tab_maker in_make)
        : Bar(in_atlas), places_(std::move(in_places)), make_(std::move(in_make)) {}

protected:
    void init(const engine::texture_atlas* in_atlas) override {
        Bar::init(in_atlas);
        for (const face_tab_place& place : std::exchange(places_, {})) {
            if (const engine::ref<tab_btn_abstract> tab = make_(place)) {
                tab->set_position(place.box.x, place.box.y);
                add_tab(this, tab.get());
            }
        }
        make_ = nullptr;
    }

private:
    std::vector<face_tab_place> places_;
    face_tab_maker make_;
};

/// What a tabbed screen holds besides the popup's own: its close button, its bar, the parts by tab, the part shown, and
/// whether it brought the currency bar. A screen that holds them in another order, or holds its parts itself, gives
/// its own set: it needs `btn_close_` and `tab_`; the parts and the currency bar's flag are the base's only where the
/// set has them.
struct tabbed_popup_fields {
    engine::ref<engine::button> btn_close_;
    engine::ref<tab_list_abstract> tab_;
    std::vector<engine::ref<ui::common::part_base>> part_vec_;
    engine::ref<ui::common::part_base> select_part_;
    bool brought_stat_ = false;
};

/// Whether a set of fields holds the parts by tab, which the base then shows, and the currency bar's flag.
template <class Fields>
concept holds_tab_parts = requires(Fields& in_fields) {
    in_fields.part_vec_;
    in_fields.select_part_;
};
template <class Fields>
concept brings_stat_bar = requires(Fields& in_fields) {
    in_fields.brought_stat_;
};

/// A large panel, centred on the screen, that shows one part for each of its tabs. Outside touches leave it open.
/// It holds its fields in the order of `Fields`.
template <class Fields> class tabbed_popup_of : public panel_popup, protected Fields {
public:
    using panel_popup::panel_popup;
    tabbed_popup_of() = default;

    bool hide(bool in_use_tween = true) override;

protected:
    /// Makes a panel as tall as the screen allows, up to `in_max_height`, and its tabs. Answers the room for the parts.
    engine::rect init_tabbed_panel(std::string_view in_title, double in_max_height,
                                   const std::vector<std::string>& in_labels, kit::tab_colors in_colors);
    /// The same with a bar of the screen's own, as tall as given, whose tabs are numbered 0, 1, 2...
    engine::rect init_tabbed_panel(std::string_view in_title, double in_max_height, tab_list_abstract* in_bar,
                                   double in_bar_height);
    /// A tab drawn from the screen's own atlas: its face picture and its caption.
    struct face_tab {
        std::string_view face;
        std::string caption;
    };
    /// The same with tabs of those faces, side by side from the top left with their check marks, numbered 0, 1, 2...
    engine::rect init_tabbed_panel(std::string_view in_title, double in_max_height,
                                   const std::vector<face_tab>& in_tabs, icon_tab::look in_look);
    /// Puts a bar of the screen's own at its place on a panel that the screen drew itself; a screen that hears its bar
    /// only while it is shown turns the listener on and off itself.
    void init_tab_bar(tab_list_abstract* in_bar, engine::point in_place, bool in_hears_now = true);
    /// Turns the bar's listener on or off; the bar holds it once however often it is turned on.
    void hear_tabs(bool in_hears);
    /// Face tabs on the frame "bg" of the screen's own atlas, which keeps its size on every screen, from that place.
    /// Answers the panel's room below the tabs. A screen that hears its bar only while shown passes `in_hears_now`
    /// false.
    engine::rect init_tabbed_bg(std::string_view in_title, const std::vector<face_tab>& in_tabs, icon_tab::look in_look,
                                engine::point in_bar_place, bool in_has_close = true, bool in_hears_now = true);
    /// Appends the part of the next tab.
    void add_part(ui::common::part_base* in_part) requires holds_tab_parts<Fields>;
    /// Puts the part of that tab, for a screen that builds its parts in another order than its tabs'.
    void add_part(ui::common::part_base* in_part, int in_tab) requires holds_tab_parts<Fields>;
    /// Puts a part into the panel, out of sight, for a screen that keeps its parts itself.
    ui::common::part_base* join_part(ui::common::part_base* in_part);
    /// The bar that makes those face tabs; a screen whose bar is of a class of its own makes it here.
    virtual engine::ref<tab_list_abstract> make_face_tab_list(std::vector<face_tab_place> in_places,
                                                              face_tab_maker in_make) const {
        return engine::make<face_tab_list<atlas_tab_list>>(atlas_.get(), std::move(in_places), std::move(in_make));
    }
    /// A face tab of that bar; a screen whose tabs are of a class of their own makes them here.
    virtual engine::ref<tab_btn_abstract> make_face_tab(int in_type, const engine::rect& in_box,
                                                        std::string_view in_caption,
                                                        const icon_tab::look& in_look) const {
        return engine::make<icon_tab>(in_type, atlas_.get(), in_box, "", in_caption, in_look);
    }
    /// The tab on which every show starts.
    virtual int first_tab() const { return 0; }
    /// Whether the screen shows that tab's part itself on a show, its bar's reset marking the tab without its event.
    virtual bool opens_silently() const { return false; }
    /// Whether the screen brings the currency bar with it, and takes away again the bar that it brought; only a
    /// screen whose fields keep that flag can.
    virtual bool shows_stat() const { return brings_stat_bar<Fields>; }
    /// Whether the tabs are still heard while the screen fades out, until it is gone.
    virtual bool hears_tabs_while_hiding() const { return false; }
    /// Whether each show turns the bar's listener on, between stopping outside touches and marking the first tab.
    virtual bool hears_tabs_from_show() const { return false; }
    /// Whether that listener comes on before outside touches are stopped, rather than after.
    virtual bool hears_tabs_before_click_off() const { return false; }
    tab_list_abstract* tab_list() const { return this->tab_; }
    ui::common::part_base* shown_part() const requires holds_tab_parts<Fields> { return this->select_part_; }

public:
    /// After the base's show: the first tab marked, and the currency bar for a screen that brings it.
    bool show(popup_arg in_arg = {}) override;

protected:
    /// Stops hearing the bar, frees the close button, the parts and the bar, and forgets the part shown.
    void on_dispose() override;
    /// Each frees once what it names; a screen that frees them in another order calls them before the base's
    /// disposal.
    void dispose_close();
    void dispose_parts() requires holds_tab_parts<Fields>;
    void dispose_tab();
    /// Shows the part of a chosen tab; a screen that keeps its parts itself shows them here.
    virtual void choose_part(int in_tab);
    /// A bar of face tabs side by side, and its height, for a screen that builds more between its ground and its bar.
    std::pair<tab_list_abstract*, double> make_face_bar(const std::vector<face_tab>& in_tabs, icon_tab::look in_look);

private:
    void keep_close(engine::button* in_close) override { this->btn_close_ = in_close; }
    void show_part(int in_tab);
};

extern template class tabbed_popup_of<tabbed_popup_fields>;
/// The tabbed screen of most screens: close button, bar, parts by tab and the part shown, in that order.
using tabbed_popup = tabbed_popup_of<tabbed_popup_fields>;

} // namespace packbound
