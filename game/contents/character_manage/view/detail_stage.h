#pragma once

#include <optional>

#include "game/contents/character_manage/layout.h"

namespace packbound::contents::character_manage::view {

/// The land of a view that only looks: its ground, the fighter's three marks and, over the hero's ring, the holder
/// of the figure. Each view makes them of its own kinds.
template <class Marks, class Holder> class detail_land : public engine::sprite {
public:
    static constexpr engine::event<int> EVENT_SELECT_MENU{"event_select_menu"};

    bool select_icon_using_type(int in_menu) { return land_obj_hero_->select_icon_using_type(in_menu); }
    using engine::sprite::dispatch_event;
    /// Sends the id of a touched mark.
    void dispatch_event(int in_menu) { dispatch_event(EVENT_SELECT_MENU, in_menu); }
    /// Shows the figure and lights the hero's ring.
    void refresh() {
        character_->show();
        land_obj_hero_->reset();
    }

protected:
    /// The ground first, with the land's filter if it has one, then the marks and the holder, each made in turn.
    template <class MakeMarks, class MakeHolder>
    void build(const engine::texture_atlas* in_atlas, const std::optional<engine::color_filter>& in_filter,
               MakeMarks in_make_marks, MakeHolder in_make_holder) {
        img_ = ui_util::init_img(this, in_atlas, "layer_btm", GROUND_CORNER.x, GROUND_CORNER.y);
        if (img_ && in_filter) img_->set_filter(in_filter);
        land_obj_hero_ = add_child(in_make_marks());
        // Over the hero's ring, so that the ring lies under the figure.
        character_ = add_child(in_make_holder());
    }

    /// The holder with its figure, the marks, then the ground.
    void on_dispose() override {
        character_.dispose_and_reset();
        land_obj_hero_.dispose_and_reset();
        img_.dispose_and_reset();
        engine::sprite::on_dispose();
    }

    engine::ref<engine::image> img_;
    engine::ref<Holder> character_;
    engine::ref<Marks> land_obj_hero_;

private:
    static constexpr engine::point GROUND_CORNER{-320, -56};
};

/// The stage of a view that only looks: its land, standing above the sheet in the middle, whose marks choose the part
/// shown below.
template <class Land> class detail_view : public engine::sprite {
public:
    static constexpr engine::event<> EVENT_SHOW_HERO_INFO{"event_show_hero_info"};
    static constexpr engine::event<int> EVENT_SELECT_MENU{"event_select_menu"};

    /// Lights that mark; any other id changes nothing.
    void select_menu(int in_menu) { layer_land_->select_icon_using_type(in_menu); }

protected:
    explicit detail_view(engine::ref<Land> in_land) : layer_land_(std::move(in_land)) {
        add_child(layer_land_);
        layer_land_->set_position(enums::CENTER_X(), layout::stage_height() - FEET_ABOVE_SHEET);
        layer_land_->add_event_listener(Land::EVENT_SELECT_MENU, this, &detail_view::on_select_menu);
    }

    /// The land with everything on it.
    void on_dispose() override {
        layer_land_.dispose_and_reset();
        engine::sprite::on_dispose();
    }

    engine::ref<Land> layer_land_;

private:
    static constexpr double FEET_ABOVE_SHEET = 60;

    void on_select_menu(int in_menu) { dispatch_event(EVENT_SELECT_MENU, in_menu); }
};

} // namespace packbound::contents::character_manage::view
