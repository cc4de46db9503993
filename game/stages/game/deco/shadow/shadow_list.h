#pragma once

#include "game/stages/game/deco/side_pieces.h"

namespace packbound::stages {

/// One column of shadows, one at a time.
class shadow_vec : public engine::sprite {
public:
    explicit shadow_vec(bool in_is_left_side) : is_left_side_(in_is_left_side) {}

    /// False once disposed.
    bool update(double in_step, bool in_need_make_new_item);
    /// Moves every shadow down; false when the column is empty.
    bool move(double in_step);
    bool reset();
    bool set_enable_make_new_item(bool in_is_enable);

private:
    side_piece::pieces vec_;
    const bool is_left_side_;
    bool is_enable_make_new_item_ = true;
    /// The scrolling gathered towards the next try.
    double total_internval_make_ = 0;
    /// What must be gathered.
    double interval_ = 0;
};

/// Soft shadows, one on each side at a time.
class shadow_list : public engine::sprite {
public:
    // Each passes to the left column, then the right; false once the list is gone.
    bool update(double in_move_elapsed, bool in_need_make_new_item);
    bool reset();
    bool set_enable_make_new_item(bool in_is_enable);

protected:
    void init() override;

private:
    engine::ref<shadow_vec> shadow_left_;
    engine::ref<shadow_vec> shadow_right_;
};

} // namespace packbound::stages
