#pragma once

#include "game/stages/game/bg/picture_stack.h"

#include <string>

namespace packbound::stages::boss_dungeon {

/// The bridge of the ten-act modes: three pictures in a closed loop that scrolls down under the team. Each time the
/// first picture's top edge comes down across the top of the screen, a walk over the bridge has ended,
/// and game_enum::EVENT_MOVE_BRIDGE_END goes out game-wide inside that `move`.
class bridge : public picture_stack {
public:
    /// Loads "1.jpg" to "3.jpg" of a folder below "images/". A picture that does not come is left out.
    explicit bridge(std::string in_folder) : folder_(std::move(in_folder)) {}

    /// Stacks the pictures upward, the first one's bottom edge `in_start_y` below the screen. False without pictures.
    bool reset_pos(double in_start_y);
    /// Scrolls down; a picture far below the screen comes round to the top. Without any picture the walk still ends,
    /// after a screen's height, so that a missing picture cannot hold the run.
    bool move(double in_step);

protected:
    void init() override;
    void arrange(const std::vector<engine::image*>& in_pictures) override;

private:
    double bottom_line() const;

    std::string folder_;
    std::vector<engine::image*> pictures_;
    double bare_distance_ = 0;
};

} // namespace packbound::stages::boss_dungeon
