/*
 * Draws the icon of a piece of equipment or a cube, with badges for level, grade and symbol laid
 * over it. The `init` of each kind makes the picture and its hidden badges and must run before
 * `set_info`, which looks up the data, sets the picture and decides which badges show. The level
 * comes separately through `set_lv`, except that `set_info_using_info` sets it too. `reset` clears
 * the picture and hides the badges, and the two functions at the end turn grades into hues.
 */
#include "game/ui/common/pic/stat_obj_pic.h"

#include <algorithm>
#include <iterator>

#include "game/common_lib/image/embed_image_names.h"
#include "game/common_lib/image/image_manager.h"
#include "game/logic/cube/cube_enum.h"
#include "game/logic/cube/data/local_data.h"
#include "game/logic/cube/info/cube_info.h"
#include "game/logic/enums.h"
#include "game/logic/equipment/base_data/local_data.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/equipment_enum.h"

namespace packbound {
namespace {

using logic::equipment::equipment_enum;

using logic::equipment::equipment_kind;
using cube_enum = logic::cube::cube_enum;

constexpr position LV_POS{-12, 60};
constexpr double LV_SCALE = 0.71;
constexpr position SYMBOL_POS{55, -25};
constexpr int FIRST_PLUS_LV = 2;
constexpr int LAST_PLUS_LV = 5;

// Ties a base index to the name used in its symbol's picture path and to the place of that symbol
// on the widget.
struct set_symbol {
    unsigned base_index;
    const char* name;
    position offset;
};

// Several bases may share one picture, as the two wood rows do. The look-up takes the first row
// with a matching index, and a base without a row has no set symbol.
constexpr set_symbol SET_SYMBOLS[] = {
    {equipment_enum::BASE_INDEX_ARMOR_WOOD, "wood", {-15, -14}},
    {equipment_enum::BASE_INDEX_ARMOR_WOOD_HIGH, "wood", {-15, -14}},
    {equipment_enum::BASE_INDEX_ARMOR_BLOOD, "blood", {-35, -31}},
    {equipment_enum::BASE_INDEX_ARMOR_BLOOD_HIGH, "blood", {-35, -31}},
    {equipment_enum::BASE_INDEX_ARMOR_DRAGON, "dragon", {-21, -11}},
    {equipment_enum::BASE_INDEX_ARMOR_DRAGON_OLD, "dragon", {-21, -11}},
    {equipment_enum::BASE_INDEX_ARMOR_DRAGON_HIGH, "dragon", {-21, -11}},
    {equipment_enum::BASE_INDEX_ARMOR_MARTIN, "martin", {-25, -25}},
    {equipment_enum::BASE_INDEX_ARMOR_MARTIN_OLD, "martin_old", {-25, -25}},
    {equipment_enum::BASE_INDEX_ARMOR_EXP, "exp", {-25, -25}},
    {equipment_enum::BASE_INDEX_ARMOR_RICH, "rich", {-25, -25}},
    {equipment_enum::BASE_INDEX_ARMOR_LAVA, "lava", {-30, -25}},
    {equipment_enum::BASE_INDEX_ARMOR_LAVA_HIGH, "lava", {-30, -25}},
};

/// The picture fills the widget and tells it each time a picture has been set.
engine::ref<user_pic> add_picture(stat_obj_pic* in_widget, engine::point in_size) {
    const engine::ref<user_pic> made = kit::add_pic(in_widget, {0, 0, in_size.x, in_size.y});
    // Takes over the widget's present setting, false from the constructor unless changed since;
    // `stat_obj_pic::set_touchable` keeps the two in step afterwards.
    made->set_touchable(in_widget->touchable());
    // Sent on from the widget, so that its listeners need not know the picture inside.
    made->add_event_listener(user_pic::EVENT_LOAD_COMPLETE, in_widget,
                             [in_widget] { in_widget->dispatch_event(user_pic::EVENT_LOAD_COMPLETE); });
    return made;
}

/// A badge of the shared atlas, hidden until a rule shows it.
engine::ref<engine::image> add_badge(engine::container* in_parent, std::string_view in_frame, position in_at = {0, 0},
                                     double in_scale = 1) {
    const engine::ref<engine::image> made =
        ui_util::init_img(in_parent, common_atlas(), in_frame, in_at.x(), in_at.y());
    if (!made) return made;
    if (in_scale != 1) made->set_scale(in_scale);
    made->set_visible(false);
    return made;
}

// False when the widget holds no such badge, as before `init`.
bool place(engine::image* in_badge, double in_x, double in_y) {
    if (!in_badge) return false;
    in_badge->set_position(in_x, in_y);
    return true;
}

} // namespace

stat_obj_pic::stat_obj_pic(std::string in_category, double in_width, double in_height)
    : category_(std::move(in_category)), size_{in_width, in_height} {
    sprite::set_touchable(false);
}

// Makes no badges, so on this plain kind `set_lv` does nothing and the three position setters
// answer false.
void stat_obj_pic::init() { pic_ = add_picture(this, size_); }

void stat_obj_pic::set_lv(int in_lv) {
    if (!img_lv_) return;
    img_lv_->set_visible(in_lv >= FIRST_PLUS_LV && in_lv <= LAST_PLUS_LV);
    // The texture changes only for a level in range: 3 takes "equipment/plus3", while 1 or 6 just
    // hides the badge.
    if (img_lv_->visible()) img_lv_->set_texture(common_texture("equipment/plus" + std::to_string(in_lv)));
}

bool stat_obj_pic::set_lv_pos(double in_x, double in_y) { return place(img_lv_, in_x, in_y); }
bool stat_obj_pic::set_grade_lv_pos(double in_x, double in_y) { return place(img_grade_lv_, in_x, in_y); }
bool stat_obj_pic::set_symbol_pos(double in_x, double in_y) { return place(img_symbol_, in_x, in_y); }

bool stat_obj_pic::reset() {
    if (!pic_) return false;
    pic_->reset();
    for (engine::image* const badge : {img_lv_.get(), img_grade_lv_.get(), img_symbol_.get()}) {
        if (badge) badge->set_visible(false);
    }
    return true;
}

void stat_obj_pic::set_touchable(bool in_touchable) {
    sprite::set_touchable(in_touchable);
    if (pic_) pic_->set_touchable(in_touchable);
}

void equipment_pic::init() {
    pic_ = add_picture(this, size_);
    img_grade_lv_ = add_badge(this, embed_image_common_name::lv51);
    img_symbol_ = add_badge(this, embed_image_common_name::symbol_legend, SYMBOL_POS);
    // A loaded picture rather than an atlas badge, since its image changes with the base;
    // `stat_obj_pic::reset` does not reach it, hence the override of `reset`.
    pic_set_symbol_ = add_child(engine::make<user_pic>());
    img_lv_ = add_badge(this, embed_image_common_name::reinforcement_lv_5, LV_POS, LV_SCALE);
}

// Goes from the index to its row, and from the row's base index to the base, which holds the icon
// path. If either is missing it answers false before touching the picture or a badge, though
// `index_` is already set. The level badge is left to `set_lv`.
bool equipment_pic::set_info(int in_equipment_index, bool in_is_direct) {
    index_ = in_equipment_index;
    const auto* const row = logic::equipment::data::local_data::getInstance().get_data_using_index(index_);
    const auto* const base =
        row ? logic::equipment::base_data::local_data::getInstance().get_data_using_index(row->base_index()) : nullptr;
    if (!base) return false;

    pic_->set_pic_using_url(category_, base->icon_file_path(), in_is_direct);
    // Judged by the total grade, into which `get_total_grade` folds the row's grade; the badge
    // below asks about the row's own grade.
    if (img_symbol_)
        img_symbol_->set_visible(equipment_enum::get_total_grade(row->grade()) == equipment_enum::GRADE_A &&
                                 !equipment_enum::is_billy_short_sword(index_));
    if (img_grade_lv_) img_grade_lv_->set_visible(equipment_kind::is_grade_61(row->grade()));
    const auto symbol = std::ranges::find(SET_SYMBOLS, base->index(), &set_symbol::base_index);
    if (symbol == std::end(SET_SYMBOLS)) {
        // Drops the symbol that an earlier piece may have left when the widget is used again.
        pic_set_symbol_->reset();
        return true;
    }
    pic_set_symbol_->set_position(symbol->offset.x(), symbol->offset.y());
    // A blood armour, for one, takes "symbol_blood.png" and stands at -35, -31.
    pic_set_symbol_->set_pic_using_url(
        {}, img_path(std::string("overview_img/equipment/symbol/symbol_") + symbol->name + ".png"));
    return true;
}

bool equipment_pic::reset() {
    // The base's answer is kept, so this is false before `init`, as in the base.
    const bool done = stat_obj_pic::reset();
    if (pic_set_symbol_) pic_set_symbol_->reset();
    return done;
}

void cube_pic::init() {
    pic_ = add_picture(this, size_);
    img_grade_lv_ = add_badge(this, embed_image_common_name::lv51);
    img_symbol_ = add_badge(this, embed_image_common_name::symbol_legend, SYMBOL_POS);
    img_lv_ = add_badge(this, embed_image_common_name::reinforcement_lv_5, LV_POS, LV_SCALE);
}

bool cube_pic::set_info(int in_cube_index, bool in_is_direct) {
    index_ = in_cube_index;
    // An index without data arrives as null and is turned down there.
    return set_info_using_data(logic::cube::data::local_data::getInstance().get_data_using_index(index_), in_is_direct);
}

bool cube_pic::set_info_using_data(const logic::cube::data::cube_data* in_data, bool in_is_direct) {
    if (!in_data) return false;
    // Set here as well, because callers may come with the data and no index.
    index_ = in_data->index();
    // `GRADE_A_51` lights both badges, `GRADE_NORMAL_51` only the grade badge, and other grades
    // neither.
    const bool is_legend = in_data->grade() == cube_enum::GRADE_A_51;
    pic_->set_pic_using_url(category_, in_data->icon_file_path(), in_is_direct);
    if (img_symbol_) img_symbol_->set_visible(is_legend);
    if (img_grade_lv_) img_grade_lv_->set_visible(is_legend || in_data->grade() == cube_enum::GRADE_NORMAL_51);
    return true;
}

// Must set the symbol after `set_info_using_data`, which has just set it by grade. Here the
// abilities decide instead: a `GRADE_A_51` cube with none loses the symbol, and a cube of another
// grade with one ability gains it.
bool cube_pic::set_info_using_info(const logic::cube::info::cube_info* in_cube, bool in_is_direct) {
    if (!in_cube || !set_info_using_data(in_cube->data(), in_is_direct)) return false;
    set_lv(in_cube->lv());
    if (img_symbol_) img_symbol_->set_visible(in_cube->ability_size() > 0);
    return true;
}

// Grades are folded into their total grade first, so those that share one share a hue; what is not
// A, B or C falls to slate.
kit::hue equipment_grade_hue(int in_grade) {
    switch (equipment_enum::get_total_grade(in_grade)) {
    case equipment_enum::GRADE_A: return kit::hue::gold;
    case equipment_enum::GRADE_B: return kit::hue::blue;
    case equipment_enum::GRADE_C: return kit::hue::green;
    default: return kit::hue::slate;
    }
}

// Compares the grade as it stands, without folding: only the two grades named here leave slate.
kit::hue cube_grade_hue(int in_grade) {
    if (in_grade == cube_enum::GRADE_A_51) return kit::hue::gold;
    return in_grade == cube_enum::GRADE_NORMAL_51 ? kit::hue::blue : kit::hue::slate;
}

} // namespace packbound
