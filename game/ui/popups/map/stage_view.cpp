#include "game/ui/popups/map/stage_view.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include <utility>

#include "engine/runtime/timer.h"

#include "game/common_lib/image/embed_image_names.h"
#include "game/logic/stage_data/info/stage_data_info_manager.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/logic/util/util_time.h"

namespace packbound::ui::popups::map {

namespace {

using logic::stage_data::stage_data_manager;
using logic::stage_data::stage_data_enum::MAX_STAGE_IN_FLOOR;

/// The label's colour, the open stages' too.
constexpr theme::color LABEL_COLOR = 0x00FFCC;

constexpr engine::rect LABEL_BOX{20, 8, 200, 36};
constexpr engine::point FIRST_BUTTON{50, 56};
constexpr int COLUMNS = 5;
constexpr double COLUMN_STEP = 114;
constexpr double ROW_STEP = 107;
constexpr engine::point LEFT_ARROW_PLACE{-22, 114};
constexpr engine::point RIGHT_ARROW_PLACE{614, 114};

// Within a button.
constexpr engine::rect NUMBER_BOX{0, 26, 100, 40};
constexpr engine::point BOSS_PLACE{64, -12};
constexpr engine::rect BOSS_TEXT_BOX{0, 58, 100, 26};
constexpr theme::text_style BOSS_STYLE{theme::SIZE_CAPTION, 0xFF0000};
constexpr engine::point SELECTED_PLACE{-16, -20};
constexpr engine::point LOCK_PLACE{-8, 48};
constexpr engine::rect COOLTIME_BOX{0, -6, 100, 38};
constexpr theme::text_style COOLTIME_STYLE{theme::SIZE_BUTTON, theme::WHITE};
constexpr double TICK_MS = 1000;

/// An arrow to a neighbouring floor: it tells the view, and the map moves the floor.
engine::button* add_arrow(engine::sprite* in_view, engine::point in_place, const engine::event<>& in_event) {
    const auto press = [in_view, in_event] {
        in_view->dispatch_event(in_event);
        play_click();
    };
    return ui_util::init_btn(in_view, common_atlas(), embed_image_common_name::btn_arrow_left, "", {in_view, press},
                             in_place.x, in_place.y, true);
}

/// Shows the time left of that stage's boss rest with the lock; false when none runs.
bool check_cooltime(int in_level, int in_stage, engine::text_field& in_text, engine::sprite& in_lock) {
    auto& records = logic::stage_data::info::stage_data_info_manager::getInstance();
    const std::optional<time_data> wait = util_time::time_to_str(records.get_cooltime_remain_sec(in_level, in_stage));
    if (!wait) return false;
    in_text.set_text(fill_text("{0}:{1}", wait->min(), wait->sec()));
    in_lock.set_visible(true);
    return true;
}

/// The selected stage's frame rings the button and leaves its number and marks in view.
class ring_image : public engine::image {
public:
    using engine::image::image;
    bool is_hollow() const override { return true; }
};

} // namespace

class stage_list;

/// One stage: its number, whether it is open, a boss or selected, and the time until its boss returns.
class stage_item : public engine::sprite {
    int level_ = 0;
    int stage_level_ = 0;
    /// The floor's list that holds it.
    [[maybe_unused]] stage_list* owner_;
    engine::ref<engine::button> btn_;
    engine::ref<engine::text_field> txt_stage_;
    engine::ref<engine::sprite> boss_mark_;
    engine::ref<engine::image> img_selected_;
    engine::ref<engine::sprite> cooltime_mark_;
    engine::ref<engine::text_field> txt_cooltime_;
    /// Repeats while a boss's rest is shown; 0 otherwise.
    engine::timer_id timer_ = 0;

public:
    static constexpr theme::color TXT_COLOR_CLEAR = 0x00FFCC;
    static constexpr theme::color TXT_COLOR_NOT_CLEAR = 0x666666;

    stage_item(const engine::texture_atlas* in_atlas, stage_list* in_owner) : owner_(in_owner) {
        const auto press = [this] {
            game_manager::getInstance().dispatch_event(game_enum::EVENT_SELECT_STAGE_OVERVIEW, stage_level_);
            play_click();
        };
        btn_ = ui_util::init_btn(this, in_atlas, "btn_not_clear", "", {this, press}, 0, 0, true);
        btn_->mAlphaWhenDisabled = 1;
        txt_stage_ = kit::add_text(this, NUMBER_BOX, {}, {theme::SIZE_BODY, TXT_COLOR_CLEAR});
        boss_mark_ = kit::init_sprite(this);
        ui_util::init_img(boss_mark_, in_atlas, "boss", BOSS_PLACE.x, BOSS_PLACE.y);
        kit::add_text(boss_mark_, BOSS_TEXT_BOX, "Boss", BOSS_STYLE);
        img_selected_ = add_child(engine::make<ring_image>(in_atlas->get_texture("character")));
        img_selected_->set_position(SELECTED_PLACE.x, SELECTED_PLACE.y);
        img_selected_->set_touchable(false);
        // The lock and its time stand above everything else of the button.
        cooltime_mark_ = kit::init_sprite(this);
        ui_util::init_img(cooltime_mark_, common_atlas(), embed_image_common_name::lock, LOCK_PLACE.x, LOCK_PLACE.y);
        txt_cooltime_ = kit::add_text(cooltime_mark_, COOLTIME_BOX, {}, COOLTIME_STYLE);
    }

    /// Shows the stage's number, its boss mark and its boss's rest.
    void set_info(int in_level, const logic::stage_data::data::stage_data& in_row) {
        level_ = in_level;
        stage_level_ = in_row.stage();
        txt_stage_->set_text(to_text(stage_level_));
        boss_mark_->set_visible(stage_data_manager::is_boss_stage(stage_level_));
        engine::clear_timer(std::exchange(timer_, 0));
        if (!check_cooltime(level_, stage_level_, *txt_cooltime_, *cooltime_mark_)) {
            cooltime_mark_->set_visible(false);
            return;
        }
        // The time left is read again from the clock at every tick, not counted down.
        const auto tick = [this] {
            if (check_cooltime(level_, stage_level_, *txt_cooltime_, *cooltime_mark_)) return;
            cooltime_mark_->set_visible(false);
            engine::clear_timer(std::exchange(timer_, 0));
        };
        timer_ = engine::set_interval({this, tick}, TICK_MS);
    }
    /// Open: it takes touches.
    void set_clear() {
        btn_->set_enabled(true);
        img_selected_->set_visible(false);
        txt_stage_->set_color(TXT_COLOR_CLEAR);
    }
    /// Locked: it takes none.
    void set_not_clear() {
        btn_->set_enabled(false);
        img_selected_->set_visible(false);
        txt_stage_->set_color(TXT_COLOR_NOT_CLEAR);
    }
    /// Over one of the two looks; the number keeps its colour.
    void set_select() {
        btn_->set_enabled(true);
        img_selected_->set_visible(true);
    }
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    int stage_level() const { return stage_level_; }

protected:
    void on_dispose() override {
        engine::clear_timer(std::exchange(timer_, 0));
        engine::sprite::on_dispose();
    }
};

/// The ten buttons of a floor, in two rows of five.
class stage_list : public engine::sprite {
public:
    explicit stage_list(engine::texture_atlas* in_atlas) {
        for (int at = 0; at < MAX_STAGE_IN_FLOOR; ++at) {
            const engine::ref<stage_item> item = engine::make<stage_item>(in_atlas, this);
            item->set_position(COLUMN_STEP * (at % COLUMNS), ROW_STEP * (at / COLUMNS));
            add_child(item);
            item_vec_.push_back(item);
        }
    }

    bool refresh(int in_level, int in_floor_start, int in_selected_stage) {
        const stage_data_manager& progress = stage_data_manager::getInstance();
        const int next = progress.get_last_clear_stage_using_level(in_level) + 1;
        int stage = in_floor_start;
        for (stage_item* item : item_vec_) {
            const int shown = stage++;
            const logic::stage_data::data::stage_data* const row = progress.get_data_using_level(in_level, shown);
            if (!row) {
                item->hide();
                continue;
            }
            item->show();
            item->set_info(in_level, *row);
            shown <= next ? item->set_clear() : item->set_not_clear();
            if (shown == in_selected_stage) item->set_select();
        }
        return true;
    }

private:
    std::vector<engine::ref<stage_item>> item_vec_;
};

stage_view::stage_view(engine::texture_atlas* in_atlas) {
    txt_title_ = kit::add_text(this, LABEL_BOX, "Stage", {theme::SIZE_BODY, LABEL_COLOR}, text_align_enum::LEFT);
    stage_list_ = add_child(engine::make<stage_list>(in_atlas));
    stage_list_->set_position(FIRST_BUTTON.x, FIRST_BUTTON.y);
    btn_left_ = add_arrow(this, LEFT_ARROW_PLACE, EVENT_ARROW_LEFT);
    btn_right_ = add_arrow(this, RIGHT_ARROW_PLACE, EVENT_ARROW_RIGHT);
    btn_right_->set_x(btn_right_->x() + btn_right_->width());
    btn_right_->set_scale_x(-btn_right_->scale_x());
}

bool stage_view::refresh(int in_level, int in_floor_start, int in_selected_stage) {
    stage_list_->refresh(in_level, in_floor_start, in_selected_stage);
    btn_right_->set_visible(is_exist_floor(in_level, in_floor_start + MAX_STAGE_IN_FLOOR));
    btn_left_->set_visible(is_exist_floor(in_level, in_floor_start - MAX_STAGE_IN_FLOOR));
    return true;
}

bool stage_view::is_exist_floor(int in_level, int in_stage) {
    return stage_data_manager::getInstance().get_data_using_level(in_level, in_stage) != nullptr;
}

} // namespace packbound::ui::popups::map
