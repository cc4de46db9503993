#include "game/stages/game/deco/side_pieces.h"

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

class wall_vec : public side_column {
    using side_column::side_column;

    double draw_interval() const override { return game_util::rand_number(1000, 0); }
    bool wants_piece() const override { return children().empty() || children().back()->y() >= WALL_CLEARANCE; }

    engine::display_object* add_piece() override {
        engine::sprite* const wall = ui_util::init_sprite(this);
        ui_util::init_img(wall, ingame_atlas(), is_left_ ? "deco/wall/type1" : "deco/wall/type2");
        if (!is_left_) wall->set_x(enums::WIDTH - wall->width());
        for (const engine::point place : is_left_ ? std::span<const engine::point>(&LEFT_TORCH, 1) : RIGHT_TORCHES)
            deco_util::init_deco(wall, "kinemo/game_ui/torch", place.x, place.y);
        return wall;
    }

    // Walls that have not come into view yet would stand in the middle of whatever comes next.
    bool set_enable_make_new_item(bool in_is_enable) override {
        side_column::set_enable_make_new_item(in_is_enable);
        while (!in_is_enable && !children().empty() && children().back()->y() + children().back()->height() <= 0)
            children().back()->dispose();
        return true;
    }
};

class shadow_vec : public side_column {
    using side_column::side_column;

    double draw_interval() const override { return game_util::rand_number(600, 300); }
    bool is_gathering() const override { return children().empty(); }
    bool wants_piece() const override { return engine::random() <= 0.5; }
    engine::display_object* add_piece() override {
        return add_side_shadow(this, "deco/shadow/type2", is_left_, SHADOW_ALPHA);
    }
};

} // namespace

engine::image* add_side_shadow(engine::container* in_parent, std::string_view in_frame, bool in_is_left,
                               double in_alpha) {
    engine::image* const shadow = ui_util::init_img(in_parent, ingame_atlas(), in_frame);
    if (!shadow) return nullptr;
    shadow->set_alpha(in_alpha);
    shadow->set_scale(SOFT_FRAME_SCALE);
    shadow->set_x(in_is_left ? shadow->width() : enums::WIDTH - shadow->width());
    shadow->set_scale_x(in_is_left ? -SOFT_FRAME_SCALE : SOFT_FRAME_SCALE);
    return shadow;
}

bool side_column::move(double in_step) {
    if (children().empty()) return false;
    for (engine::display_object* const piece : children()) piece->set_y(piece->y() + in_step);
    return true;
}

bool side_column::update(double in_step, bool in_need_make_new_item) {
    if (disposed()) return false;
    move(in_step);
    if (!children().empty() && children().front()->y() >= enums::HEIGHT() + OFF_SCREEN) children().front()->dispose();
    if (!in_need_make_new_item || !is_gathering() || (gathered_ += in_step) < interval_) return true;

    gathered_ = 0;
    interval_ = draw_interval();
    if (!wants_piece() || !is_enable_make_new_item_) return true;
    if (engine::display_object* const piece = add_piece()) piece->set_y(-OFF_SCREEN - piece->height());
    return true;
}

bool side_column::reset() {
    remove_children(true);
    gathered_ = 0;
    interval_ = draw_interval();
    is_enable_make_new_item_ = true;
    return true;
}

bool side_list::update(double in_step, bool in_need_make_new_item) {
    if (disposed()) return false;
    for (side_column* const column : columns_) column->update(in_step, in_need_make_new_item);
    return true;
}

bool side_list::reset() {
    if (disposed()) return false;
    for (side_column* const column : columns_) column->reset();
    return true;
}

bool side_list::set_enable_make_new_item(bool in_is_enable) {
    if (disposed()) return false;
    for (side_column* const column : columns_) column->set_enable_make_new_item(in_is_enable);
    return true;
}

void wall_list::init() { add_columns<wall_vec>(); }

void shadow_list::init() { add_columns<shadow_vec>(); }

} // namespace packbound::stages
