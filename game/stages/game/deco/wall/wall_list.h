#pragma once

#include "game/stages/game/deco/side_pieces.h"
#include "game/stages/game/deco/wall/item/wall_abstract.h"

namespace packbound::stages {

/// Builds a wall piece of a type and puts it on its side: the first type on the left, every other on the right.
class wall_factory {
public:
    engine::ref<wall_abstract> make(unsigned in_type) const;
};

/// One column of wall pieces.
class wall_vec : public engine::sprite {
public:
    explicit wall_vec(unsigned in_type) : type_(in_type) {}

    /// False once disposed.
    bool update(double in_step, bool in_need_make_new_item);
    /// Moves every piece down; false when the column is empty.
    bool move(double in_step);
    bool reset();
    /// Switching off also drops the pieces that have not come into view yet.
    bool set_enable_make_new_item(bool in_is_enable);

private:
    side_piece::pieces vec_;
    const unsigned type_;
    bool is_enable_make_new_item_ = true;
    /// The scrolling gathered towards the next try.
    double total_internval_make_ = 0;
    /// What must be gathered.
    double interval_ = 0;
    wall_factory factory_;
};

/// Broken walls with burning torches.
class wall_list : public engine::sprite {
public:
    // Each passes to the left column, then the right; false once the list is gone.
    bool update(double in_move_elapsed, bool in_need_make_new_item);
    bool reset();
    bool set_enable_make_new_item(bool in_is_enable);

protected:
    void init() override;

private:
    engine::ref<wall_vec> left_;
    engine::ref<wall_vec> right_;
};

} // namespace packbound::stages
