#include "game/stages/game/game_ui/boss_info/boss_info.h"

#include "game/obj/unit/unit.h"
#include "game/stages/game/game_ui/boss_info/boss_gauge.h"

namespace packbound::stages::game_ui {

/// One way of showing the bosses' lives.
class type_abstract : public engine::sprite {
public:
    virtual bool set_gauge_ratio(int in_id, double in_ratio) = 0;
};

namespace {

constexpr double SINGLE_Y = 50;
constexpr engine::rect TITLE_BOX{65, 8, 332, 33};
constexpr theme::text_style TITLE_STYLE{25, theme::BLACK};
constexpr double SINGLE_GAUGE_Y = 97;
constexpr boss_gauge::look SINGLE_GAUGE{
    frames::boss_gauge_type1_bg, frames::boss_gauge_type1_blue, frames::boss_gauge_type1_red, {8, 8}};

constexpr engine::point MULTI_PLACE{111, 39};
constexpr double ROW_STEP = 50;
constexpr engine::rect ROW_NAME_BOX{-3, 0, 498, 22};
constexpr theme::text_style ROW_NAME_STYLE{16, 0xFF0000};
constexpr double ROW_GAUGE_Y = 22;
constexpr boss_gauge::look ROW_GAUGE{
    frames::boss_gauge_type2_bg, frames::boss_gauge_type2_blue, frames::boss_gauge_type2_red, {0, 0}};

void center_at(engine::display_object* in_obj, double in_y) {
    in_obj->set_position((enums::WIDTH - in_obj->width()) / 2, in_y);
}

/// One boss: its name on a plate, over a large bar.
class type_normal : public type_abstract {
public:
    type_normal() {
        set_y(SINGLE_Y);
        engine::sprite* const title = ui_util::init_sprite(this);
        add_frame(title, frames::boss_title);
        txt_title_ = kit::add_text(title, TITLE_BOX, {}, TITLE_STYLE);
        center_at(title, 0);
        gauge_ = add_child(engine::make<boss_gauge>(SINGLE_GAUGE));
        center_at(gauge_, SINGLE_GAUGE_Y);
    }

    void refresh(const obj::unit& in_boss) {
        gauge_->set_ratio(in_boss.hp_ratio());
        txt_title_->set_text(in_boss.name());
        set_visible(true);
    }

    bool set_gauge_ratio(int /*in_id*/, double in_ratio) override {
        gauge_->set_ratio(in_ratio);
        if (in_ratio <= 0) set_visible(false);
        return in_ratio > 0;
    }

private:
    engine::ref<engine::text_field> txt_title_;
    engine::ref<boss_gauge> gauge_;
};

/// Several bosses, a row each.
class type_multi : public type_abstract {
public:
    type_multi() { set_position(MULTI_PLACE.x, MULTI_PLACE.y); }

    void reset() {
        remove_children(true);
        item_vec_.clear();
    }

    void push(const obj::unit& in_boss) {
        engine::sprite* const row = ui_util::init_sprite(this, 0, ROW_STEP * num_children());
        kit::add_text(row, ROW_NAME_BOX, in_boss.name(), ROW_NAME_STYLE, text_align::left);
        boss_gauge* const gauge = row->add_child(engine::make<boss_gauge>(ROW_GAUGE));
        gauge->set_y(ROW_GAUGE_Y);
        item_vec_.push_back({in_boss.id(), gauge});
    }

    bool remove_item(int in_id) {
        const auto found = find(in_id);
        if (found == item_vec_.end()) return false;
        found->gauge->parent()->dispose();
        item_vec_.erase(found);
        for (int row = 0; row < num_children(); ++row) child_at(row)->set_y(ROW_STEP * row);
        return true;
    }

    bool set_gauge_ratio(int in_id, double in_ratio) override {
        const auto found = find(in_id);
        if (found == item_vec_.end()) return false;
        found->gauge->set_ratio(in_ratio);
        return true;
    }

private:
    struct multi_item {
        int id;
        engine::ref<boss_gauge> gauge;
    };

    std::vector<multi_item>::iterator find(int in_id) {
        return std::find_if(item_vec_.begin(), item_vec_.end(),
                            [in_id](const multi_item& in_item) { return in_item.id == in_id; });
    }

    std::vector<multi_item> item_vec_;
};

} // namespace

void boss_info::show() { set_visible(true); }

template <class View> View* boss_info::use_view() {
    if (auto* const present = dynamic_cast<View*>(current_type_.get())) return present;
    current_type_.dispose_and_reset();
    View* const made = add_child(engine::make<View>());
    current_type_ = made;
    return made;
}

bool boss_info::refresh(obj::unit* in_unit) {
    if (in_unit) use_view<type_normal>()->refresh(*in_unit);
    return in_unit != nullptr;
}

bool boss_info::refresh_using_vec(const std::vector<obj::unit*>& in_units) {
    if (in_units.empty()) return false;
    if (in_units.size() == 1) return refresh(in_units.front());
    type_multi* const view = use_view<type_multi>();
    view->reset();
    for (const obj::unit* boss : in_units) {
        if (boss) view->push(*boss);
    }
    return true;
}

bool boss_info::remove_multi_item(int in_id) {
    auto* const view = dynamic_cast<type_multi*>(current_type_.get());
    return view && view->remove_item(in_id);
}

bool boss_info::set_gauge_ratio(int in_id, double in_ratio) {
    return current_type_ && current_type_->set_gauge_ratio(in_id, in_ratio);
}

} // namespace packbound::stages::game_ui
