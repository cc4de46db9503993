#include "game/stages/game/game_ui/boss_info/boss_info.h"
#include "game/ui/util/vexel/text_align_enum.h"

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
constexpr double TITLE_SIZE = 25;
constexpr double SINGLE_GAUGE_Y = 97;
constexpr boss_gauge::look SINGLE_GAUGE{
    frames::boss_gauge_type1_bg, frames::boss_gauge_type1_blue, frames::boss_gauge_type1_red, {8, 8}};

constexpr engine::point MULTI_PLACE{111, 39};
constexpr double ROW_STEP = 50;
constexpr engine::rect ROW_NAME_BOX{-3, 0, 498, 22};
constexpr double ROW_NAME_SIZE = 16;
constexpr theme::color ROW_NAME_COLOR = 0xFF0000;
constexpr double ROW_GAUGE_Y = 22;
constexpr boss_gauge::look ROW_GAUGE{
    frames::boss_gauge_type2_bg, frames::boss_gauge_type2_blue, frames::boss_gauge_type2_red, {0, 0}};

void center_at(engine::display_object* in_obj, double in_y) {
    in_obj->set_position((enums::WIDTH() - in_obj->width()) / 2, in_y);
}

} // namespace

/// The plate with the boss's name.
class boss_title : public engine::sprite {
public:
    boss_title() {
        img_title_ = add_frame(this, frames::boss_title);
        txt_title_ = add_title_text(this, TITLE_BOX, TITLE_SIZE, theme::BLACK);
    }
    /// False without the text.
    bool set_info(const std::string& in_text) {
        if (!txt_title_) return false;
        txt_title_->set_text(in_text);
        return true;
    }
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

private:
    engine::ref<engine::image> img_title_;
    engine::ref<engine::text_field> txt_title_;
};

/// One row of the several-boss view: the boss's name over its own bar.
class multi_item : public engine::sprite {
public:
    explicit multi_item(int in_id) : id_(in_id) {
        txt_name_ = add_title_text(this, ROW_NAME_BOX, ROW_NAME_SIZE, ROW_NAME_COLOR, text_align_enum::LEFT);
        gauge_ = add_child(engine::make<boss_gauge>(ROW_GAUGE));
        gauge_->set_y(ROW_GAUGE_Y);
    }
    int id() const { return id_; }
    bool set_name(const std::string& in_name) {
        if (!txt_name_) return false;
        txt_name_->set_text(in_name);
        return true;
    }
    /// False without a bar.
    bool set_gauge_ratio(double in_ratio) { return gauge_ && gauge_->set_ratio(in_ratio); }

protected:
    void on_dispose() override {
        id_ = -1;
        sprite::on_dispose();
    }

private:
    int id_;
    engine::ref<engine::text_field> txt_name_;
    engine::ref<boss_gauge> gauge_;
};

namespace {

/// One boss: its name on a plate, over a large bar.
class type_normal : public type_abstract {
public:
    type_normal() {
        set_y(SINGLE_Y);
        title_ = add_child(engine::make<boss_title>());
        center_at(title_, 0);
        gauge_ = add_child(engine::make<boss_gauge>(SINGLE_GAUGE));
        center_at(gauge_, SINGLE_GAUGE_Y);
    }

    bool refresh(const obj::unit* in_boss) {
        if (!in_boss) return false;
        set_gauge_ratio(in_boss->id(), in_boss->hp_ratio());
        title_->set_info(in_boss->name());
        show();
        return true;
    }

    /// False without a bar, which is all the view has when its pictures are missing.
    bool set_gauge_ratio(int /*in_id*/, double in_ratio) override {
        if (!gauge_ || !gauge_->set_ratio(in_ratio)) return false;
        if (in_ratio > 0) return true;
        hide();
        return false;
    }
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

private:
    engine::ref<boss_title> title_;
    engine::ref<boss_gauge> gauge_;
};

/// Several bosses, a row each.
class type_multi : public type_abstract {
public:
    type_multi() { set_position(MULTI_PLACE.x, MULTI_PLACE.y); }

    bool reset() {
        for (const auto& item : item_vec_) item->dispose();
        item_vec_.clear();
        return true;
    }

    bool push(const obj::unit* in_boss) {
        if (!in_boss) return false;
        multi_item* const row = add_child(engine::make<multi_item>(in_boss->id()));
        row->set_y(ROW_STEP * static_cast<double>(item_vec_.size()));
        row->set_name(in_boss->name());
        item_vec_.emplace_back(row);
        return true;
    }

    bool remove_item(int in_id) {
        if (in_id < 0) return false;
        const auto found = find(in_id);
        if (found == item_vec_.end()) return false;
        (*found)->dispose();
        item_vec_.erase(found);
        for (std::size_t row = 0; row < item_vec_.size(); ++row)
            item_vec_[row]->set_y(ROW_STEP * static_cast<double>(row));
        return true;
    }

    bool set_gauge_ratio(int in_id, double in_ratio) override {
        const auto found = find(in_id);
        return found != item_vec_.end() && (*found)->set_gauge_ratio(in_ratio);
    }

private:
    std::vector<engine::ref<multi_item>>::iterator find(int in_id) {
        return std::find_if(item_vec_.begin(), item_vec_.end(),
                            [in_id](const engine::ref<multi_item>& in_item) { return in_item->id() == in_id; });
    }

    std::vector<engine::ref<multi_item>> item_vec_;
};

} // namespace

void boss_info::show() { engine::sprite::set_visible(true); }

template <class View> View* boss_info::use_view() {
    if (auto* const present = dynamic_cast<View*>(current_type_.get())) return present;
    current_type_.dispose_and_reset();
    View* const made = add_child(engine::make<View>());
    current_type_ = made;
    return made;
}

bool boss_info::refresh(obj::unit* in_unit) {
    if (!in_unit) return false;
    use_view<type_normal>()->refresh(in_unit);
    return true;
}

bool boss_info::refresh_using_vec(const std::vector<obj::unit*>& in_units) {
    if (in_units.empty()) return false;
    if (in_units.size() == 1) return refresh(in_units.front());
    type_multi* const view = use_view<type_multi>();
    view->reset();
    for (const obj::unit* boss : in_units) view->push(boss);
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
