#include "game/stages/game/deco/side_pieces.h"

#include <algorithm>

#include "engine/runtime/random.h"
#include "game/logic/enums.h"
#include "game/logic/util/util.h"
#include "game/ui/util/kinemo/util.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages {
namespace {

constexpr double OFF_SCREEN = 30;
constexpr double SHADOW_ALPHA = 0.3;
// The last wall must have come this far down before the next is made.
constexpr double WALL_CLEARANCE = 100;
constexpr engine::point LEFT_TORCH{0, 70};
constexpr engine::point RIGHT_TORCHES[] = {{50, -60}, {50, 160}};

} // namespace

engine::image* add_side_shadow(engine::container* in_parent, std::string_view in_frame, bool in_is_left,
                               double in_alpha) {
    engine::image* const shadow = ui_util::init_img(in_parent, ingame_atlas(), in_frame);
    if (!shadow) return nullptr;
    shadow->set_alpha(in_alpha);
    shadow->set_scale(SOFT_FRAME_SCALE);
    shadow->set_x(in_is_left ? shadow->width() : enums::WIDTH() - shadow->width());
    shadow->set_scale_x(in_is_left ? -SOFT_FRAME_SCALE : SOFT_FRAME_SCALE);
    return shadow;
}

bool side_column::move(double in_step) {
    if (vec_.empty()) return false;
    for (const engine::weak<engine::display_object>& piece : vec_)
        if (piece) piece->set_y(piece->y() + in_step);
    return true;
}

bool side_column::update(double in_step, bool in_need_make_new_item) {
    if (disposed()) return false;
    move(in_step);
    if (!vec_.empty() && (!vec_.front() || vec_.front()->y() >= enums::HEIGHT() + OFF_SCREEN)) {
        if (vec_.front()) vec_.front()->dispose();
        vec_.erase(vec_.begin());
    }
    if (!in_need_make_new_item || !is_gathering() || (total_internval_make_ += in_step) < interval_) return true;

    total_internval_make_ = 0;
    interval_ = draw_interval();
    if (!wants_piece() || !is_enable_make_new_item_) return true;
    if (engine::display_object* const piece = add_piece()) {
        piece->set_y(-OFF_SCREEN - piece->height());
        vec_.emplace_back(piece);
    }
    return true;
}

bool side_column::reset() {
    for (const engine::weak<engine::display_object>& piece : vec_)
        if (piece) piece->dispose();
    vec_.clear();
    total_internval_make_ = 0;
    interval_ = draw_interval();
    is_enable_make_new_item_ = true;
    return true;
}

bool side_list::update(double in_step, bool in_need_make_new_item) {
    if (disposed()) return false;
    for (side_column* const column : columns())
        if (column) column->update(in_step, in_need_make_new_item);
    return true;
}

bool side_list::reset() {
    if (disposed()) return false;
    for (side_column* const column : columns())
        if (column) column->reset();
    return true;
}

bool side_list::set_enable_make_new_item(bool in_is_enable) {
    if (disposed()) return false;
    for (side_column* const column : columns())
        if (column) column->set_enable_make_new_item(in_is_enable);
    return true;
}

void wall_abstract::add_torch(engine::point in_place) {
    if (decoration* const torch = deco_util::init_deco(this, "kinemo/game_ui/torch", in_place.x, in_place.y))
        torches_.emplace_back(torch);
}

void wall_abstract::on_dispose() {
    for (decoration* const torch : torches_) ui_util::clear(torch);
    torches_.clear();
    img_bg_ = ui_util::clear_img(img_bg_);
    sprite::on_dispose();
}

void wall_type1::init() {
    img_bg_ = ui_util::init_img(this, ingame_atlas(), "deco/wall/type1");
    add_torch(LEFT_TORCH);
}

void wall_type2::init() {
    img_bg_ = ui_util::init_img(this, ingame_atlas(), "deco/wall/type2");
    for (const engine::point place : RIGHT_TORCHES) add_torch(place);
}

engine::ref<wall_abstract> wall_factory::make(unsigned in_type) const {
    if (in_type == unsigned(wall_enum::TYPE1)) return engine::make<wall_type1>();
    engine::ref<wall_abstract> wall = engine::make<wall_type2>();
    wall->set_x(enums::WIDTH() - wall->width());
    return wall;
}

double wall_vec::draw_interval() const { return game_util::rand_number(1000, 0); }

bool wall_vec::wants_piece() {
    if (vec_.empty()) return true;
    if (!vec_.back()) {
        vec_.pop_back();
        return false;
    }
    return vec_.back()->y() >= WALL_CLEARANCE;
}

engine::display_object* wall_vec::add_piece() { return add_child(factory_.make(type_).get()); }

// Walls that have not come into view yet would stand in the middle of whatever comes next.
bool wall_vec::set_enable_make_new_item(bool in_is_enable) {
    side_column::set_enable_make_new_item(in_is_enable);
    if (in_is_enable) return true;
    const auto is_out_of_view = [](const engine::weak<engine::display_object>& in_piece) {
        return !in_piece || in_piece->y() + in_piece->height() <= 0;
    };
    for (auto found = std::ranges::find_if(vec_, is_out_of_view); found != vec_.end();
         found = std::ranges::find_if(vec_, is_out_of_view)) {
        if (*found) (*found)->dispose();
        vec_.erase(found);
    }
    return true;
}

double shadow_vec::draw_interval() const { return game_util::rand_number(600, 300); }

bool shadow_vec::wants_piece() { return engine::random() <= 0.5; }

engine::display_object* shadow_vec::add_piece() {
    return add_side_shadow(this, "deco/shadow/type2", is_left_side_, SHADOW_ALPHA);
}

void wall_list::init() {
    side_list::init();
    left_ = add_child(engine::make<wall_vec>(unsigned(wall_enum::TYPE1)).get());
    right_ = add_child(engine::make<wall_vec>(unsigned(wall_enum::TYPE2)).get());
}

void shadow_list::init() {
    side_list::init();
    shadow_left_ = add_child(engine::make<shadow_vec>(true).get());
    shadow_right_ = add_child(engine::make<shadow_vec>(false).get());
}

} // namespace packbound::stages
