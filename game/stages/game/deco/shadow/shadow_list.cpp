/*
 * Scrolls faint shadows down both edges of the screen, with one independent column for each side.
 * The list passes every call to both columns, and each column moves its shadow, drops it below the
 * screen, then gathers scrolled distance towards its next try. Chance decides whether a try gives
 * a shadow, so the two sides drift apart.
 */
#include "game/stages/game/deco/shadow/shadow_list.h"

#include "engine/runtime/random.h"
#include "game/common_lib/image/embed_image_names.h"
#include "game/logic/util/util.h"

namespace packbound::stages {
namespace {

constexpr double SHADOW_ALPHA = 0.3;
constexpr double MIN_INTERVAL = 300;
constexpr double MAX_INTERVAL = 600;

} // namespace

bool shadow_vec::update(double in_step, bool in_need_make_new_item) {
    if (disposed()) return false;
    move(in_step);
    side_piece::drop_oldest_below(vec_);
    // One shadow a side at a time: nothing is gathered while one passes.
    if (!in_need_make_new_item || !vec_.empty() || (total_internval_make_ += in_step) < interval_) return true;

    interval_ = game_util::rand_number(MAX_INTERVAL, MIN_INTERVAL);
    total_internval_make_ = 0;
    // About half the tries give nothing, and a whole new interval must then be gathered.
    if (engine::random() > 0.5) return true;
    // Tested after the counters restart, so tries are used up even while making is switched off.
    if (is_enable_make_new_item_)
        side_piece::add_above(this, vec_,
                              make_side_shadow(embed_image_ingame_name::shadow_type2, is_left_side_, SHADOW_ALPHA));
    return true;
}

bool shadow_vec::move(double in_step) { return side_piece::move(vec_, in_step); }

bool shadow_vec::reset() {
    // The old shadows go before the counters restart, leaving the column empty and able to gather
    // at once.
    side_piece::dispose_all(vec_);
    interval_ = game_util::rand_number(MAX_INTERVAL, MIN_INTERVAL);
    total_internval_make_ = 0;
    is_enable_make_new_item_ = true;
    return true;
}

bool shadow_vec::set_enable_make_new_item(bool in_is_enable) {
    is_enable_make_new_item_ = in_is_enable;
    return true;
}

void shadow_list::init() {
    shadow_left_ = add_child(engine::make<shadow_vec>(true).get());
    shadow_right_ = add_child(engine::make<shadow_vec>(false).get());
}

bool shadow_list::update(double in_move_elapsed, bool in_need_make_new_item) {
    if (disposed()) return false;
    shadow_left_->update(in_move_elapsed, in_need_make_new_item);
    shadow_right_->update(in_move_elapsed, in_need_make_new_item);
    return true;
}

bool shadow_list::reset() {
    if (disposed()) return false;
    shadow_left_->reset();
    shadow_right_->reset();
    return true;
}

bool shadow_list::set_enable_make_new_item(bool in_is_enable) {
    if (disposed()) return false;
    shadow_left_->set_enable_make_new_item(in_is_enable);
    shadow_right_->set_enable_make_new_item(in_is_enable);
    return true;
}

} // namespace packbound::stages
