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

} // namespace

engine::ref<engine::image> make_side_shadow(std::string_view in_frame, bool in_is_left, double in_alpha,
                                            double in_scale) {
    engine::texture* const face = ingame_texture(in_frame);
    if (!face) return nullptr;
    engine::ref<engine::image> shadow = engine::make<engine::image>(face);
    shadow->set_touchable(false);
    shadow->set_alpha(in_alpha);
    shadow->set_scale(in_scale);
    shadow->set_x(in_is_left ? shadow->width() : enums::WIDTH() - shadow->width());
    shadow->set_scale_x(in_is_left ? -in_scale : in_scale);
    return shadow;
}

engine::image* add_side_shadow(engine::container* in_parent, std::string_view in_frame, bool in_is_left,
                               double in_alpha, double in_scale) {
    const engine::ref<engine::image> shadow = make_side_shadow(in_frame, in_is_left, in_alpha, in_scale);
    return shadow ? in_parent->add_child(shadow.get()) : nullptr;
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

    interval_ = draw_interval();
    total_internval_make_ = 0;
    if (!wants_piece() || !is_enable_make_new_item_) return true;
    if (const engine::ref<engine::display_object> piece = make_piece()) {
        piece->set_y(-OFF_SCREEN - piece->height());
        add_child(piece.get());
        vec_.emplace_back(piece.get());
    }
    return true;
}

bool side_column::reset() {
    for (const engine::weak<engine::display_object>& piece : vec_)
        if (piece) piece->dispose();
    vec_.clear();
    interval_ = draw_interval();
    total_internval_make_ = 0;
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

} // namespace packbound::stages
