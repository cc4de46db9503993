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

struct set_symbol {
    unsigned base_index;
    const char* name;
    position offset;
};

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

} // namespace

stat_obj_pic::stat_obj_pic(std::string in_category, double in_width, double in_height)
    : category_(std::move(in_category)), size_{in_width, in_height} {
    sprite::set_touchable(false);
}

void stat_obj_pic::init() {
    init(size_.x, size_.y);
    hide_badges();
}

void stat_obj_pic::init_pic(double in_width, double in_height) {
    pic_ = kit::add_pic(this, {0, 0, in_width, in_height});
    pic_->set_touchable(touchable());
    pic_->add_event_listener(user_pic::EVENT_LOAD_COMPLETE, this,
                             [this] { dispatch_event(user_pic::EVENT_LOAD_COMPLETE); });
}

void stat_obj_pic::init_img_grade_lv() {
    img_grade_lv_ = ui_util::init_img(this, common_atlas(), embed_image_common_name::lv51);
}

void stat_obj_pic::init_img_symbol_legend() {
    img_symbol_ =
        ui_util::init_img(this, common_atlas(), embed_image_common_name::symbol_legend, SYMBOL_POS.x(), SYMBOL_POS.y());
}

void stat_obj_pic::init_img_lv() {
    img_lv_ =
        ui_util::init_img(this, common_atlas(), embed_image_common_name::reinforcement_lv_5, LV_POS.x(), LV_POS.y());
    if (img_lv_) img_lv_->set_scale(LV_SCALE);
}

void stat_obj_pic::set_lv(int in_lv) {
    if (!img_lv_) return;
    img_lv_->set_visible(in_lv >= FIRST_PLUS_LV && in_lv <= LAST_PLUS_LV);
    if (img_lv_->visible()) img_lv_->set_texture(common_texture("equipment/plus" + std::to_string(in_lv)));
}

bool stat_obj_pic::reset() {
    if (!pic_) return false;
    pic_->reset();
    hide_badges();
    return true;
}

void stat_obj_pic::hide_badges() {
    for (engine::image* const badge : {img_grade_lv_, img_symbol_, img_lv_}) {
        if (badge) badge->set_visible(false);
    }
}

void stat_obj_pic::set_touchable(bool in_touchable) {
    sprite::set_touchable(in_touchable);
    if (pic_) pic_->set_touchable(in_touchable);
}

void stat_obj_pic::show_obj(const std::string& in_icon, bool in_is_direct, bool in_is_legend, bool in_is_grade_51) {
    pic_->set_pic_using_url(category_, in_icon, in_is_direct);
    if (img_symbol_) img_symbol_->set_visible(in_is_legend);
    if (img_grade_lv_) img_grade_lv_->set_visible(in_is_grade_51);
}

void equipment_pic::init(double in_width, double in_height) {
    init_pic(in_width, in_height);
    init_img_grade_lv();
    init_img_symbol_legend();
    pic_set_symbol_ = add_child(engine::make<user_pic>());
    init_img_lv();
}

bool equipment_pic::set_info(int in_equipment_index, bool in_is_direct) {
    index_ = in_equipment_index;
    const auto* const row = logic::equipment::data::local_data::getInstance().get_data_using_index(index_);
    const auto* const base =
        row ? logic::equipment::base_data::local_data::getInstance().get_data_using_index(row->base_index()) : nullptr;
    if (!base) return false;

    show_obj(base->icon_file_path(), in_is_direct,
             equipment_enum::get_total_grade(row->grade()) == equipment_enum::GRADE_A &&
                 !equipment_enum::is_billy_short_sword(index_),
             equipment_kind::is_grade_61(row->grade()));
    const auto symbol = std::ranges::find(SET_SYMBOLS, base->index(), &set_symbol::base_index);
    if (symbol == std::end(SET_SYMBOLS)) {
        pic_set_symbol_->reset();
        return true;
    }
    pic_set_symbol_->set_position(symbol->offset.x(), symbol->offset.y());
    pic_set_symbol_->set_pic_using_url(
        {}, img_path(std::string("overview_img/equipment/symbol/symbol_") + symbol->name + ".png"));
    return true;
}

bool equipment_pic::reset() {
    const bool done = stat_obj_pic::reset();
    if (pic_set_symbol_) pic_set_symbol_->reset();
    return done;
}

void cube_pic::init(double in_width, double in_height) {
    init_pic(in_width, in_height);
    init_img_grade_lv();
    init_img_symbol_legend();
    init_img_lv();
}

bool cube_pic::set_info(int in_cube_index, bool in_is_direct) {
    index_ = in_cube_index;
    return set_info_using_data(logic::cube::data::local_data::getInstance().get_data_using_index(index_), in_is_direct);
}

bool cube_pic::set_info_using_data(const logic::cube::data::cube_data* in_data, bool in_is_direct) {
    if (!in_data) return false;
    index_ = in_data->index();
    const bool is_legend = in_data->grade() == cube_enum::GRADE_A_51;
    show_obj(in_data->icon_file_path(), in_is_direct, is_legend,
             is_legend || in_data->grade() == cube_enum::GRADE_NORMAL_51);
    return true;
}

bool cube_pic::set_info_using_info(const logic::cube::info::cube_info* in_cube, bool in_is_direct) {
    if (!in_cube || !set_info_using_data(in_cube->data(), in_is_direct)) return false;
    set_lv(in_cube->lv());
    if (img_symbol_) img_symbol_->set_visible(in_cube->ability_size() > 0);
    return true;
}

kit::hue equipment_grade_hue(int in_grade) {
    switch (equipment_enum::get_total_grade(in_grade)) {
    case equipment_enum::GRADE_A: return kit::hue::gold;
    case equipment_enum::GRADE_B: return kit::hue::blue;
    case equipment_enum::GRADE_C: return kit::hue::green;
    default: return kit::hue::slate;
    }
}

kit::hue cube_grade_hue(int in_grade) {
    if (in_grade == cube_enum::GRADE_A_51) return kit::hue::gold;
    return in_grade == cube_enum::GRADE_NORMAL_51 ? kit::hue::blue : kit::hue::slate;
}

} // namespace packbound
