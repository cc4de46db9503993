#pragma once

#include "game/stages/game/deco/side_pieces.h"

namespace packbound::stages {

/// One column of shadows, one at a time.
class shadow_vec : public side_column {
public:
    explicit shadow_vec(bool in_is_left_side) : is_left_side_(in_is_left_side) {}

protected:
    double draw_interval() const override;
    bool is_gathering() const override { return vec_.empty(); }
    bool wants_piece() override;
    engine::ref<engine::display_object> make_piece() override;

private:
    const bool is_left_side_;
};

/// Soft shadows, one on each side at a time.
class shadow_list : public side_list {
protected:
    void init() override;
    std::array<side_column*, 2> columns() const override { return {shadow_left_.get(), shadow_right_.get()}; }

private:
    engine::ref<shadow_vec> shadow_left_;
    engine::ref<shadow_vec> shadow_right_;
};

} // namespace packbound::stages
