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
class wall_vec : public side_column {
public:
    explicit wall_vec(unsigned in_type) : type_(in_type) {}

    /// Switching off also drops the pieces that have not come into view yet.
    bool set_enable_make_new_item(bool in_is_enable) override;

protected:
    double draw_interval() const override;
    bool wants_piece() override;
    engine::ref<engine::display_object> make_piece() override;

private:
    const unsigned type_;
    wall_factory factory_;
};

/// Broken walls with burning torches.
class wall_list : public side_list {
protected:
    void init() override;
    std::array<side_column*, 2> columns() const override { return {left_.get(), right_.get()}; }

private:
    engine::ref<wall_vec> left_;
    engine::ref<wall_vec> right_;
};

} // namespace packbound::stages
