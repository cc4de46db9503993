/*
 * Stacks the loaded pictures from the screen's foot upward and scrolls them down without end.
 * `init` asks for the files, `arrange` takes the pictures that came and stacks them for the first
 * time, and `move` then shifts the whole stack and lifts a picture that has left the screen back
 * to the top. Without pictures, `bare_distance_` adds up the steps instead.
 */
#include "game/stages/boss_dungeon/scene/bridge.h"

#include "game/loading/loading_manager.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_events.h"
#include "game/logic/game/game_manager.h"

#include <algorithm>

namespace packbound::stages::boss_dungeon {
namespace {

constexpr double BELOW_BOTTOM = 100;
/// Where two pictures meet when they are stacked, so that no seam shows.
constexpr double STACK_OVERLAP = 2;

} // namespace

void bridge::init() {
    set_touchable(false);
    load({folder_ + "1.jpg", folder_ + "2.jpg", folder_ + "3.jpg"});
}

void bridge::arrange(const std::vector<engine::image*>& in_pictures) {
    pictures_ = in_pictures;
    for (engine::image* const picture : pictures_) picture->set_x(0);
    reset_pos(0);
    loading_manager::getInstance().hide_circle();
}

double bridge::bottom_line() const { return enums::HEIGHT() + BELOW_BOTTOM; }

bool bridge::reset_pos(double in_start_y) {
    bare_distance_ = 0;
    if (pictures_.empty()) return false;
    double cursor = enums::HEIGHT() + in_start_y;
    // On a screen 800 high with a start of 0, a first picture 500 high gets y 300, and the next
    // one's bottom edge lies at 302.
    for (engine::image* const picture : pictures_) {
        cursor -= picture->height();
        picture->set_y(cursor);
        cursor += STACK_OVERLAP;
    }
    return true;
}

bool bridge::move(double in_step) {
    if (pictures_.empty()) {
        bare_distance_ += in_step;
        if (bare_distance_ < enums::HEIGHT()) return false;
        bare_distance_ = 0;
        game_manager::getInstance().dispatch_event(game_enum::EVENT_MOVE_BRIDGE_END);
        return false;
    }
    engine::image* recycled = nullptr;
    for (engine::image* const picture : pictures_) {
        const double before = picture->y();
        picture->set_y(before + in_step);
        // The front picture moves first, so listeners run while the others still stand at their
        // old places.
        if (picture == pictures_.front() && before <= 0 && picture->y() > 0)
            game_manager::getInstance().dispatch_event(game_enum::EVENT_MOVE_BRIDGE_END);
        if (picture->y() > bottom_line()) recycled = picture;
    }
    if (!recycled) return true;
    double top = 0;
    // Starting from 0 keeps the lifted picture's bottom edge at or above the top of the screen.
    for (const engine::image* const picture : pictures_) top = std::min(top, picture->y());
    recycled->set_y(top - recycled->height());
    return true;
}

} // namespace packbound::stages::boss_dungeon
