#include "game/stages/game/game_ui/potion/potion.h"
#include "game/common_lib/image/embed_image_names.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/common_lib/file_loader/file_loader.h"
#include "game/obj/item/logic/data/local_data.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/stages/game/game_ui/hud_kit.h"

#include <algorithm>
#include <cmath>

namespace packbound::stages::game_ui {

namespace {

constexpr int POTIONS[] = {obj::item_enum::TYPE_HP_POTION, obj::item_enum::TYPE_MP_POTION,
                           obj::item_enum::TYPE_RECOVER_STATUS, obj::item_enum::TYPE_INVINCIBLE};
constexpr double COLUMN_X = 660;
constexpr double FIRST_ABOVE_BOTTOM = 240;
constexpr double STEP = 114;
/// The cooltime's seconds, over the icon.
constexpr engine::rect SECONDS_BOX{0, 0, 94, 89};
constexpr engine::rect COUNT_BOX{30, 9, 68, 27};
constexpr double COUNT_SIZE = 20;
/// The touch area is there only to take touches.
constexpr double TOUCH_ALPHA = 0.01;
constexpr double SHADE_ALPHA = 0.6;

/// The shade and the seconds go, then the times.
void stop_shade(engine::gauge* in_gauge, engine::text_field* in_text, double& io_total_time, double& io_cooltime) {
    if (in_gauge) in_gauge->set_visible(false);
    if (in_text) in_text->set_visible(false);
    io_total_time = 0;
    io_cooltime = 0;
}

/// The shade covers what is left of the cooltime, and the seconds count it, rounded up.
void draw_shade(engine::gauge* in_gauge, engine::text_field* in_text, double in_total_time, double in_cooltime) {
    if (in_gauge) in_gauge->set_ratio(1 - std::clamp(in_total_time / in_cooltime, 0.0, 1.0));
    if (in_text) in_text->set_text(to_text(engine::to_int(std::ceil(in_cooltime - in_total_time))));
}

} // namespace

/// One potion: its icon, how many are left and its cooltime.
class potion_item : public engine::sprite {
public:
    static constexpr double NORMAL_ALPHA = 1;
    static constexpr double DISABLED_ALPHA = 0.5;

    potion_item(int in_index, potion* in_owner) : index_(in_index), owner_(in_owner) {
        const auto on_touch = [this] {
            if (potion* const row = owner_.get()) row->select(this);
        };
        btn_ = ui_util::init_btn_using_texture(this, common_texture(embed_image_common_name::slot_bg), nullptr,
                                               {this, on_touch}, 0, 0, true);
        btn_->set_alpha(TOUCH_ALPHA);
        btn_->mAlphaWhenDisabled = 1;
        // The cooltime's shade and seconds lie over the count.
        txt_count_ = ui_util::init_text(this, COUNT_BOX.x, COUNT_BOX.y, COUNT_BOX.width, COUNT_BOX.height, COUNT_SIZE,
                                        theme::WHITE, font_finder::title_font_vexel(), text_align_enum::RIGHT,
                                        text_align_enum::CENTER);
        gauge_cooltime_ = add_frame_gauge(this, frames::skill_cooltime_gauge, {}, engine::gauge_axis::vertical);
        gauge_cooltime_->set_alpha(SHADE_ALPHA);
        // A shade: what lies under it still reads through it.
        gauge_cooltime_->set_dimming(true);
        txt_cooltime_ = add_seconds_text(this, SECONDS_BOX);
        // A picture in memory comes inside this call, so the first refresh already sets the look.
        if (const obj::item_data* const row = obj::item_table::getInstance().get_data_using_index(index_))
            file_loader::getInstance().load_img(row->icon_file_path, {this, &potion_item::on_icon}, nullptr, true);
        stop_shade(gauge_cooltime_, txt_cooltime_, total_time_, cooltime_);
        refresh(false);
    }

    bool refresh(bool in_is_enable_state) {
        const int count = obj::item_manager::getInstance().get_count(index_);
        txt_count_->set_text(to_text(count));
        // Until its icon has come the slot keeps the state it has.
        if (img_icon_) enabled(in_is_enable_state && count > 0 && cooltime_ <= 0);
        return true;
    }
    /// False while no cooltime runs.
    bool update(double in_elapsed_time) {
        if (cooltime_ <= 0) return false;
        total_time_ += in_elapsed_time;
        if (total_time_ > cooltime_) {
            stop_shade(gauge_cooltime_, txt_cooltime_, total_time_, cooltime_);
            refresh(true);
        } else {
            draw_shade(gauge_cooltime_, txt_cooltime_, total_time_, cooltime_);
        }
        return true;
    }
    /// False, and nothing changes, for an item without a cooltime.
    bool start_cooltime(double in_reduce_ratio) {
        const int seconds = engine::to_int(obj::item_manager::getInstance().get_cooltime(index_, in_reduce_ratio));
        if (seconds == -1) return false;
        total_time_ = 0;
        cooltime_ = seconds;
        // A cooltime of no length shows nothing: it would never run down, and its shade would stay for good.
        if (gauge_cooltime_) gauge_cooltime_->set_visible(cooltime_ > 0);
        if (txt_cooltime_) txt_cooltime_->set_visible(cooltime_ > 0);
        if (cooltime_ > 0) draw_shade(gauge_cooltime_, txt_cooltime_, total_time_, cooltime_);
        enabled(false);
        return true;
    }
    bool reset(bool in_is_enable_state) {
        stop_shade(gauge_cooltime_, txt_cooltime_, total_time_, cooltime_);
        return refresh(in_is_enable_state);
    }
    int index() const { return index_; }
    void enabled(bool in_enabled) {
        if (!btn_) return;
        btn_->set_enabled(in_enabled);
        if (img_icon_) img_icon_->set_alpha(in_enabled ? NORMAL_ALPHA : DISABLED_ALPHA);
    }

protected:
    void on_dispose() override {
        file_loader::getInstance().reset_callback(file_loader::img_callback{this, &potion_item::on_icon});
        btn_ = ui_util::clear_btn(btn_.get());
        img_icon_ = ui_util::clear_img(img_icon_.get());
        txt_count_ = ui_util::clear_text(txt_count_.get());
        gauge_cooltime_ = kit::clear(gauge_cooltime_);
        txt_cooltime_ = ui_util::clear_text(txt_cooltime_.get());
        index_ = 0;
        cooltime_ = 0;
        total_time_ = 0;
        owner_.reset();
        engine::sprite::on_dispose();
    }

private:
    void on_icon(const std::string&, engine::texture* in_icon) {
        if (!in_icon || img_icon_) return;
        // Just above the touch area, under the count and the cooltime.
        img_icon_ = ui_util::init_img_using_texture(this, in_icon, 0, 0, child_index(btn_) + 1);
    }

    int index_;
    /// The row, which hears the slot's touch.
    engine::weak<potion> owner_;
    engine::ref<engine::button> btn_;
    /// Absent until the icon has come.
    engine::ref<engine::image> img_icon_;
    engine::ref<engine::text_field> txt_count_;
    engine::ref<engine::gauge> gauge_cooltime_;
    engine::ref<engine::text_field> txt_cooltime_;
    /// Seconds elapsed in the running cooltime.
    double total_time_ = 0;
    /// Length of the running cooltime in seconds; 0 while none runs.
    double cooltime_ = 0;
};

namespace {

/// The slot of that item, or null.
potion_item* slot_of(const std::vector<engine::ref<potion_item>>& in_slots, int in_item_index) {
    for (potion_item* item : in_slots) {
        if (item->index() == in_item_index) return item;
    }
    return nullptr;
}

} // namespace

bool potion::update(double in_elapsed_time) {
    if (!visible() || item_vec_.empty()) return false;
    for (potion_item* item : item_vec_) item->update(in_elapsed_time);
    return true;
}

bool potion::reset(bool in_is_enable_state) {
    remove_children(true);
    item_vec_.clear();
    for (const int index : POTIONS) {
        if (obj::item_manager::getInstance().get_count(index) == 0) continue;
        potion_item* const item = add_child(engine::make<potion_item>(index, this));
        item->set_position(COLUMN_X, enums::HEIGHT() - FIRST_ABOVE_BOTTOM - STEP * std::ssize(item_vec_));
        item_vec_.emplace_back(item);
    }
    for (potion_item* item : item_vec_) item->reset(in_is_enable_state);
    return true;
}

bool potion::refresh(bool in_is_enable_state) {
    for (potion_item* item : item_vec_) item->refresh(in_is_enable_state);
    return !item_vec_.empty();
}

// An item without a cooltime has its slot still: the answer says only whether there is one.
bool potion::start_cooltime(int in_item_index, double in_reduce_ratio) {
    potion_item* const item = slot_of(item_vec_, in_item_index);
    if (item) item->start_cooltime(in_reduce_ratio);
    return item != nullptr;
}

bool potion::refresh_item(int in_item_index, bool in_is_enable_state) {
    potion_item* const item = slot_of(item_vec_, in_item_index);
    if (item) item->refresh(in_is_enable_state);
    return item != nullptr;
}

// The touched slot stays enabled, so that a second touch can cancel the choice.
bool potion::select(potion_item* in_item) {
    if (!in_item || item_vec_.empty()) return false;
    for (potion_item* item : item_vec_) {
        if (item != in_item) item->enabled(false);
    }
    obj::item_manager::getInstance().dispatch_touch_item(in_item->index());
    return true;
}

} // namespace packbound::stages::game_ui
