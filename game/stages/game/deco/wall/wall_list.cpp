/*
 * Scrolls broken walls down both edges of the screen, the first type on the left and the second on
 * the right. Each column moves its pieces, drops the oldest below the screen, and tries to add
 * another after a random stretch of scrolling. Unlike one-at-a-time columns, several walls may be
 * present, kept apart by a clearance.
 */
#include "game/stages/game/deco/wall/wall_list.h"

#include <algorithm>

#include "game/logic/enums.h"
#include "game/logic/util/util.h"

namespace packbound::stages {
namespace {

// The last wall must have come this far down before the next is made.
constexpr double WALL_CLEARANCE = 100;
constexpr double MAX_INTERVAL = 1000;

} // namespace

engine::ref<wall_abstract> wall_factory::make(unsigned in_type) const {
    if (in_type == wall_enum::TYPE1) return engine::make<wall_type1>();
    engine::ref<wall_abstract> wall = engine::make<wall_type2>();
    // The place depends on the piece's own width, so it can only be set once the piece exists.
    wall->set_x(enums::WIDTH() - wall->width());
    return wall;
}

bool wall_vec::update(double in_step, bool in_need_make_new_item) {
    if (disposed()) return false;
    move(in_step);
    side_piece::drop_oldest_below(vec_);
    // The interval is 0 until the first reset or try, so a fresh column makes a try on its first
    // wanted update.
    if (!in_need_make_new_item || (total_internval_make_ += in_step) < interval_) return true;

    interval_ = game_util::rand_number(MAX_INTERVAL, 0);
    total_internval_make_ = 0;
    if (!vec_.empty()) {
        // The newest wall was disposed from outside: its entry is removed and this try is spent on
        // that.
        if (!vec_.back()) {
            vec_.pop_back();
            return true;
        }
        // A wall 300 high enters at -330 and must scroll 430 before its top reaches 100. A try
        // made earlier is lost, and a new interval begins.
        if (vec_.back()->y() < WALL_CLEARANCE) return true;
    }
    if (is_enable_make_new_item_) side_piece::add_above(this, vec_, factory_.make(type_));
    return true;
}

bool wall_vec::move(double in_step) { return side_piece::move(vec_, in_step); }

bool wall_vec::reset() {
    side_piece::dispose_all(vec_);
    interval_ = game_util::rand_number(MAX_INTERVAL, 0);
    total_internval_make_ = 0;
    is_enable_make_new_item_ = true;
    return true;
}

// Walls that have not come into view yet would stand in the middle of whatever comes next.
bool wall_vec::set_enable_make_new_item(bool in_is_enable) {
    is_enable_make_new_item_ = in_is_enable;
    if (in_is_enable) return true;
    const auto is_out_of_view = [](const engine::weak<engine::display_object>& in_piece) {
        // The bottom edge decides: a wall 300 high is dropped at y -300 but stays at -299, where a
        // strip already shows.
        return !in_piece || in_piece->y() + in_piece->height() <= 0;
    };
    // Erasing invalidates the iterator, so the search starts again from the front after each
    // removal.
    for (auto found = std::ranges::find_if(vec_, is_out_of_view); found != vec_.end();
         found = std::ranges::find_if(vec_, is_out_of_view)) {
        if (*found) (*found)->dispose();
        vec_.erase(found);
    }
    return true;
}

void wall_list::init() {
    left_ = add_child(engine::make<wall_vec>(wall_enum::TYPE1).get());
    right_ = add_child(engine::make<wall_vec>(wall_enum::TYPE2).get());
}

bool wall_list::update(double in_move_elapsed, bool in_need_make_new_item) {
    if (disposed()) return false;
    left_->update(in_move_elapsed, in_need_make_new_item);
    right_->update(in_move_elapsed, in_need_make_new_item);
    return true;
}

bool wall_list::reset() {
    if (disposed()) return false;
    left_->reset();
    right_->reset();
    return true;
}

bool wall_list::set_enable_make_new_item(bool in_is_enable) {
    if (disposed()) return false;
    left_->set_enable_make_new_item(in_is_enable);
    right_->set_enable_make_new_item(in_is_enable);
    return true;
}

} // namespace packbound::stages
