/*
 * Builds the two views of the bosses' lives: a name plate over one large centred bar, or a column
 * of small rows found by boss id. Both take their bars from make_gauge and read name and id from
 * the unit when they are filled. After that the unit is not kept, and new ratios have to be handed
 * in through set_gauge_ratio. A view or row whose bar could not be made still shows its name.
 */
#include "game/stages/game/game_ui/boss_info/type/type.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include <algorithm>

#include "game/common_lib/image/image_manager.h"
#include "game/obj/unit/unit.h"
#include "game/stages/game/game_ui/boss_info/boss_gauge.h"

namespace packbound::stages::game_ui {

namespace {

constexpr double SINGLE_Y = 50;
constexpr engine::rect TITLE_BOX{65, 8, 332, 33};
constexpr double TITLE_SIZE = 25;
constexpr double SINGLE_GAUGE_Y = 97;
constexpr engine::point SINGLE_FILL{8, 8};

constexpr engine::point MULTI_PLACE{111, 39};
// Rows stand at 0, 50, 100 and so on. Within a row the bar starts at 22, right under the name box,
// which leaves 28 for the bar and the gap to the next name.
constexpr double ROW_STEP = 50;
constexpr engine::rect ROW_NAME_BOX{-3, 0, 498, 22};
constexpr double ROW_NAME_SIZE = 16;
constexpr theme::color ROW_NAME_COLOR = 0xFF0000;
constexpr double ROW_GAUGE_Y = 22;
constexpr engine::point ROW_FILL{0, 0};

/// A bar of three frames of the "ingame" atlas; none while that atlas is out.
engine::ref<boss_gauge> make_gauge(const char* in_bg, const char* in_blue, const char* in_red, engine::point in_fill) {
    if (!ingame_atlas()) return nullptr;
    return engine::make<boss_gauge>(ingame_texture(in_bg), ingame_texture(in_blue), ingame_texture(in_red), in_fill.x,
                                    in_fill.y);
}

/// The first row of that boss.
std::vector<engine::ref<multi_item>>::iterator find_row(std::vector<engine::ref<multi_item>>& in_rows, int in_id) {
    return std::find_if(in_rows.begin(), in_rows.end(),
                        [in_id](const engine::ref<multi_item>& in_item) { return in_item->id() == in_id; });
}

// Uses the object's present width, so its pictures must be in place before this is called.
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

type_normal::type_normal() {
    set_y(SINGLE_Y);
    title_ = add_child(engine::make<boss_title>());
    center_at(title_, 0);
    gauge_ = make_gauge(frames::boss_gauge_type1_bg, frames::boss_gauge_type1_blue, frames::boss_gauge_type1_red,
                        SINGLE_FILL);
    if (!gauge_) return;
    add_child(gauge_);
    center_at(gauge_, SINGLE_GAUGE_Y);
}

// The ratio is set before show, because a ratio of 0 hides the view. Showing last also brings back
// a view that the previous boss's death had hidden.
bool type_normal::refresh(const obj::unit::unit* in_boss) {
    if (!in_boss) return false;
    set_gauge_ratio(in_boss->id(), hp_ratio(*in_boss));
    title_->set_info(in_boss->name());
    show();
    return true;
}

// False has two meanings here: there is no bar to move, or the life has run out and the whole
// view, name plate included, has just been hidden. The id is ignored, as there is only one boss.
bool type_normal::set_gauge_ratio(int /*in_id*/, double in_ratio) {
    if (!gauge_ || !gauge_->set_ratio(in_ratio)) return false;
    if (in_ratio > 0) return true;
    hide();
    return false;
}

multi_item::multi_item(int in_id) : id_(in_id) {
    txt_name_ = add_title_text(this, ROW_NAME_BOX, ROW_NAME_SIZE, ROW_NAME_COLOR, text_align_enum::LEFT);
    gauge_ =
        make_gauge(frames::boss_gauge_type2_bg, frames::boss_gauge_type2_blue, frames::boss_gauge_type2_red, ROW_FILL);
    if (!gauge_) return;
    add_child(gauge_);
    gauge_->set_y(ROW_GAUGE_Y);
}

bool multi_item::set_name(const std::string& in_name) {
    if (!txt_name_) return false;
    txt_name_->set_text(in_name);
    return true;
}

bool multi_item::set_gauge_ratio(double in_ratio) { return gauge_ && gauge_->set_ratio(in_ratio); }

// With -1 a disposed row no longer answers to its boss's id, and remove_item turns negative ids
// away.
void multi_item::on_dispose() {
    id_ = -1;
    sprite::on_dispose();
}

type_multi::type_multi() { set_position(MULTI_PLACE.x, MULTI_PLACE.y); }

// Disposing ends the rows themselves; clearing then drops the references, so that find_row cannot
// meet them and the next push starts again at the top.
bool type_multi::reset() {
    for (const auto& item : item_vec_) item->dispose();
    item_vec_.clear();
    return true;
}

// The row's place comes from the count before it is added: with two rows present the third goes to
// 100. No ratio is set here, so the bar waits for set_gauge_ratio.
bool type_multi::push(const obj::unit::unit* in_boss) {
    if (!in_boss) return false;
    const engine::ref<multi_item> row = engine::make<multi_item>(in_boss->id());
    row->set_y(ROW_STEP * static_cast<double>(item_vec_.size()));
    row->set_name(in_boss->name());
    add_child(row);
    item_vec_.push_back(row);
    return true;
}

bool type_multi::remove_item(int in_id) {
    if (in_id < 0) return false;
    const auto found = find_row(item_vec_, in_id);
    if (found == item_vec_.end()) return false;
    (*found)->dispose();
    item_vec_.erase(found);
    // Closes the gap: when the row at 50 goes, the one at 100 moves up to 50. This also keeps push
    // right, which places a new row by the count alone.
    for (std::size_t row = 0; row < item_vec_.size(); ++row) item_vec_[row]->set_y(ROW_STEP * static_cast<double>(row));
    return true;
}

// Unlike the single view, a row at 0 stays until remove_item takes it away.
bool type_multi::set_gauge_ratio(int in_id, double in_ratio) {
    const auto found = find_row(item_vec_, in_id);
    return found != item_vec_.end() && (*found)->set_gauge_ratio(in_ratio);
}

} // namespace packbound::stages::game_ui
